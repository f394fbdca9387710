/*
 * Runs the bag window against a scripted server: opened from the menu, opened to wear an item, and
 * opened during the tutorial. A test first sets the global bag and tutorial state, since the
 * window acts on it from the moment it opens, then uses deliver() both to push server messages and
 * to collect the requests the client sent. It then compares those requests, the bag data and the
 * cells on screen, which may differ for a while. Bag cells begin at grid 20, while low grids such
 * as 1 and 4 hold worn items.
 */
#include "ui/bag/BagWindow.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Sprite.h"
#include "entities/ItemInfo.h"
#include "support/GoldenRequests.h"
#include "ui/Button.h"
#include "ui/PageView.h"
#include "ui/bag/BagItemTip.h"
#include "ui/bag/BagNovice.h"
#include "ui/bag/BagScreen.h"
#include "ui/bag/EquipmentPanel.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemsPanel.h"
#include "ui/novice/MaskLayer.h"
#include "ui/novice/NoviceArrow.h"

namespace {

using bagtest::bodyOf;
using bagtest::countOf;
using ui::bag::BagWindow;

// A level-20 warrior with a sword in the first cell and a helmet on page 2.
class BagWindowTest : public bagtest::BagScreenTest {
protected:
    std::string character() const override { return R"({"level": 20, "profession": 1})"; }
    // Grid 20 is slot 0 and grid 33 is slot 13. With twelve slots to a page, slot 13 falls on the
    // second page, whose index is 1.
    std::string startState() const override {
        return R"({"open_count": 40, "bag": [{"tplid": 1001, "grid": 20, "uid": 50},
                   {"tplid": 1002, "grid": 33, "uid": 51}]})";
    }
    // itemId is the uid of the item to wear on opening, or 0 for none. The returned window belongs
    // to the scene and is null if none is found there.
    BagWindow* openBag(std::uint64_t itemId) {
        BagWindow::open(itemId);
        frames(1);
        return bagtest::findIn<BagWindow>(scene);
    }
    static entities::ItemInfo* at(std::uint16_t grid) { return dal::gBag->findItemByGrid(grid); }
};

TEST_F(BagWindowTest, OpeningFromTheMenuNeverWears) {
    // Set on purpose: even with the tip accepted, itemId 0 must send no wear request (opcode 54).
    dal::gBag->equipTipAccepted = true;
    BagWindow* window = openBag(0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getWindowsType(), ui::WINDOW_BAG);
    EXPECT_FALSE(window->isWearing());
    EXPECT_EQ(countOf(deliver(""), 54), 0);
    window->closeWindow(false);
    EXPECT_FALSE(dal::gBag->equipTipAccepted) << "closing forgets the accepted tip";
}

TEST_F(BagWindowTest, AWornReplyFliesTheItemAndThenRedrawsBothPanels) {
    dal::gBag->equipTipAccepted = true;
    BagWindow* window = openBag(51);
    ASSERT_TRUE(window->isWearing());
    EXPECT_EQ(window->getItemsPanel()->getPageView()->getCurrentPage(), 1) << "the helmet's page";
    const auto sent = deliver("");
    // Two little-endian 16-bit values: 2100 is 33, the helmet's grid, and 0100 is 1, the head
    // position.
    EXPECT_EQ(bodyOf(sent, 54), "21000100");
    awaitReply([] { return at(1) != nullptr; });
    ASSERT_EQ(at(1)->uid, 51u) << "the server wore it";
    // From here until the flight ends, data and picture differ: the bag already has the helmet at
    // grid 1, but slot 13 still shows it and the head slot is still empty.
    ui::bag::ItemSlot* flying = window->getFlyingSlot();
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->tplid, 1002u);
    EXPECT_EQ(window->getItemsPanel()->findSlot(13)->tplid, 1002u) << "held: the cell still shows it";
    EXPECT_EQ(window->getEquipmentPanel()->getItemSlot(entities::EQUIP_POSITION_HEAD)->itemTpl, nullptr);
    EXPECT_FALSE(dal::gBag->equipTipAccepted);
    // The extra 0.1 s carries the clock safely beyond the landing, after which both panels must
    // agree with the bag data.
    engine::testing::TestClock::advance(BagWindow::FlySeconds + 0.1f);
    frames(1);
    EXPECT_EQ(window->getFlyingSlot(), nullptr);
    EXPECT_FALSE(window->isWearing());
    EXPECT_EQ(window->getEquipmentPanel()->getItemSlot(entities::EQUIP_POSITION_HEAD)->tplid, 1002u);
    EXPECT_EQ(window->getItemsPanel()->findSlot(13)->itemTpl, nullptr);
}

TEST_F(BagWindowTest, ARefusedSwapNeitherFreezesTheBagNorEndsTheWait) {
    // The server now answers opcode 54 with no packets, so to the client a refusal is plain
    // silence.
    server.command(R"({"cmd": "on", "opcode": 54, "packets": []})");
    dal::gBag->equipTipAccepted = true;
    BagWindow* window = openBag(51);
    EXPECT_EQ(countOf(deliver(""), 54), 1);
    deliver(R"({"message": "bag_update", "items": [{"tplid": 2001, "grid": 22, "uid": 52, "count": 2}]})");
    EXPECT_EQ(window->getItemsPanel()->findSlot(2)->tplid, 2001u) << "an unrelated update shows";
    EXPECT_TRUE(window->isWearing()) << "and the wear keeps waiting";
    // Uid 51 turns up at grid 1 while grid 33 is cleared, just as in a real worn reply, so the
    // wait that is still open ends in a flight.
    deliver(R"({"message": "bag_update", "items": [{"tplid": 1002, "grid": 1, "uid": 51}], "clears": [33]})");
    EXPECT_NE(window->getFlyingSlot(), nullptr) << "a late worn reply still flies";
}

TEST_F(BagWindowTest, AnItemGoneFromTheBagEndsTheWear) {
    server.command(R"({"cmd": "on", "opcode": 54, "packets": []})");
    dal::gBag->equipTipAccepted = true;
    BagWindow* window = openBag(51);
    // Grid 33 is cleared and uid 51 appears nowhere else, so there is nothing left to wait for.
    // The wear ends without a flight, and later updates are drawn as usual.
    deliver(R"({"message": "bag_update", "clears": [33]})");
    EXPECT_FALSE(window->isWearing());
    EXPECT_EQ(window->getItemsPanel()->findSlot(13)->itemTpl, nullptr);
    deliver(R"({"message": "bag_update", "items": [{"tplid": 2001, "grid": 22, "uid": 52, "count": 2}]})");
    EXPECT_EQ(window->getItemsPanel()->findSlot(2)->tplid, 2001u);
    EXPECT_EQ(window->getFlyingSlot(), nullptr);
}

TEST_F(BagWindowTest, TutorialStepsBeforeAtAndAfterTheBagStep) {
    const struct {
        std::uint32_t step;
        bool itemsShown;
        bool guide;
    } cases[] = {{9, false, false}, {10, true, true}, {11, true, false}};
    // Step 10 is the bag step. At 9 the cells stay blank, at 10 they fill and the guide is
    // present, and at 11 they fill without a guide.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        dal::gNovice->step = c.step;
        BagWindow* window = openBag(0);
        EXPECT_EQ(window->getItemsPanel()->findSlot(0)->itemTpl != nullptr, c.itemsShown);
        EXPECT_EQ(bagtest::findIn<ui::bag::BagNovice>(window) != nullptr, c.guide);
        // Grid 22 is slot 2. A window opened at step 9 must keep it blank even though the bag data
        // now has the item.
        deliver(R"({"message": "bag_update", "items": [{"tplid": 2001, "grid": 22, "uid": 52, "count": 2}]})");
        EXPECT_EQ(window->getItemsPanel()->findSlot(2)->itemTpl != nullptr, c.itemsShown) << "for the window's life";
        window->closeWindow(false);
        frames(1);
    }
}

TEST_F(BagWindowTest, TheBagStepByTaps) {
    dal::gNovice->step = 10;
    BagWindow* window = openBag(0);
    engine::testing::TestClock::advance(ui::bag::BagNovice::StartDelay + 0.05f);
    ui::novice::MaskLayer* mask = ui::novice::MaskLayer::getInstance();
    EXPECT_EQ(mask->getText(), "novice_click_bag");
    EXPECT_EQ(mask->getTarget(), window->getItemsPanel()->findSlot(0));

    // Near the ring at the cell's corner: the mask lets only its square through.
    const engine::Point corner = window->getItemsPanel()->findSlot(0)->convertToWorldSpace(engine::Point());
    engine::testing::TouchInput::tap(corner + engine::Point(20, 20));
    auto* tip = bagtest::findIn<ui::bag::BagItemTip>(scene);
    ASSERT_NE(tip, nullptr);
    engine::testing::TestClock::advance(0.1f);
    EXPECT_EQ(mask->getText(), "novice_click_puton");
    tap(tip->getPutOnButton());
    std::vector<std::string> sent = deliver("");
    // 1400 is grid 20, the sword's cell, and 0400 is 4, the weapon position.
    EXPECT_EQ(bodyOf(sent, 54), "14000400");
    awaitReply([] { return dal::gBag->findEquipAtEquipPosition(entities::EQUIP_POSITION_WEAPON) != nullptr; });
    // The step request goes out on the worn reply, which may come after the first delivery has
    // ended, so the requests of both deliveries are pooled before they are counted.
    for (const std::string& request : deliver("")) sent.push_back(request);
    EXPECT_EQ(bodyOf(sent, 1201), "0B00") << "the step completes on the worn reply";
    EXPECT_EQ(countOf(sent, 1201), 1);
    EXPECT_EQ(mask->getText(), "novice_click_close");
    EXPECT_EQ(mask->getArrow()->getPositionX(), mask->getRing()->getPositionX() - 10);

    deliver(R"({"message": "bag_update", "items": [{"tplid": 2001, "grid": 22, "uid": 52, "count": 2}]})");
    EXPECT_EQ(countOf(deliver(""), 1201), 0) << "once";
    int stepEvents = 0;
    struct Count {
        int* n;
        void on() { ++*n; }
    } count{&stepEvents};
    // Attached just before the close, so the one event counted is the one that closing the window
    // raises.
    dal::gNovice->stepEvent.attach(shared::bind(&Count::on, &count));
    tap(window->getCloseButton());
    EXPECT_TRUE(mask->isBare());
    EXPECT_EQ(stepEvents, 1);
}

class WornWeaponTest : public BagWindowTest {
protected:
    // The sword is already at grid 4, the weapon position. The helmet fills the first cell, which
    // keeps this apart from the empty-cell case.
    std::string startState() const override {
        return R"({"bag": [{"tplid": 1001, "grid": 4, "uid": 50}, {"tplid": 1002, "grid": 20, "uid": 51}]})";
    }
};

TEST_F(WornWeaponTest, TheStepAsTheServerGotIt) {
    dal::gNovice->step = 10;
    // An entry holds a label, the action that triggers the request, the opcode and the expected
    // body. 0B00 is 11, the step after 10.
    support::expectGoldenRequests(server, {
        {"guide step (u16 new step)", [this] { openBag(0); engine::testing::TestClock::advance(0.2f); }, 1201, "0B00"},
    });
}

TEST_F(WornWeaponTest, AWornWeaponCompletesTheStepAtOnce) {
    dal::gNovice->step = 10;
    openBag(0);
    engine::testing::TestClock::advance(0.2f);
    // No tap was made: the worn sword alone completes the step, and the guide moves straight on to
    // the close button.
    EXPECT_EQ(bodyOf(deliver(""), 1201), "0B00");
    EXPECT_EQ(ui::novice::MaskLayer::getInstance()->getText(), "novice_click_close");
}

class EmptyFirstCellTest : public BagWindowTest {
protected:
    // The one item sits at grid 21, which is slot 1, so the guide's target, slot 0, is empty and
    // no weapon is worn.
    std::string startState() const override { return R"({"bag": [{"tplid": 1002, "grid": 21, "uid": 51}]})"; }
};

TEST_F(EmptyFirstCellTest, NothingToWearCompletesTheStepAtOnce) {
    dal::gNovice->step = 10;
    BagWindow* window = openBag(0);
    engine::testing::TestClock::advance(0.2f);
    EXPECT_EQ(bodyOf(deliver(""), 1201), "0B00");
    window->closeWindow(false);
    EXPECT_EQ(dal::gNovice->step, 11u);
}

}  // namespace
