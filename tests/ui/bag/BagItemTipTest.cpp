/*
 * Tests the tip shown for a bag item and what its buttons do: wear, take off, use and show. The
 * fixture fills the bag with one stack or piece for each behaviour, and the tests pick items by
 * grid and press the buttons directly. Results are read from toasts, confirmation boxes, opened
 * windows and request bodies. Most tests change the character's level, energy or gold in memory
 * between presses, so the order of steps within a test matters.
 */
#include "ui/bag/BagItemTip.h"

#include "ui/arena/MarketWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "entities/ItemInfo.h"
#include "support/LogLines.h"
#include "ui/bag/BagScreen.h"
#include "ui/bag/BagWindow.h"
#include "ui/bag/ItemTip.h"
#include "ui/bag/UseWindow.h"
#include "ui/horoscope/HoroscopeWindow.h"
#include "ui/Button.h"
#include "ui/maze/ShopWindow.h"
#include "ui/novice/MaskLayer.h"
#include "ui/novice/NicknameLayer.h"
#include "ui/novice/NoviceArrow.h"
#include "ui/stonestamp/StoneStampWin.h"
#include "ui/vip/VipTurn.h"
#include "ui/vip/VipWindow.h"

namespace {

using bagtest::bodyOf;
using bagtest::countOf;
using bagtest::toasts;
using ui::bag::BagItemTip;

// A level-30 warrior holding one of each kind the tip tells apart.
class BagItemTipTest : public bagtest::BagScreenTest {
protected:
    // Energy starts at 150, 50 short of the 200 that the energy test treats as full, and rank 3 is
    // just enough for the medal.
    std::string character() const override {
        return R"({"level": 30, "profession": 1, "rank_level": 3, "gold": 20000, "energy": 150})";
    }
    // Grid 1 is worn equipment and the bag cells start at 20. The uid equals the grid up to 31,
    // but grids 40 to 44 hold uids 100 to 104.
    std::string startState() const override {
        return R"({"open_count": 30, "bag": [
            {"tplid": 1002, "grid": 1, "uid": 1},
            {"tplid": 1001, "grid": 20, "uid": 20}, {"tplid": 1003, "grid": 21, "uid": 21},
            {"tplid": 1007, "grid": 22, "uid": 22, "expires_in": 600}, {"tplid": 2001, "grid": 23, "uid": 23, "count": 3},
            {"tplid": 2101, "grid": 24, "uid": 24, "count": 1}, {"tplid": 2101, "grid": 25, "uid": 25, "count": 4},
            {"tplid": 2302, "grid": 26, "uid": 26, "count": 3}, {"tplid": 2303, "grid": 27, "uid": 27, "count": 1},
            {"tplid": 2304, "grid": 28, "uid": 28, "count": 2}, {"tplid": 2305, "grid": 29, "uid": 29, "count": 2},
            {"tplid": 2010111, "grid": 30, "uid": 30, "count": 1}, {"tplid": 2201, "grid": 31, "uid": 31, "count": 1},
            {"tplid": 100, "grid": 40, "uid": 100, "count": 9}, {"tplid": 101, "grid": 41, "uid": 101, "count": 9},
            {"tplid": 102, "grid": 42, "uid": 102, "count": 9}, {"tplid": 103, "grid": 43, "uid": 103, "count": 9},
            {"tplid": 104, "grid": 44, "uid": 104, "count": 9}]})";
    }
    void SetUp() override {
        bagtest::BagScreenTest::SetUp();
        // A fatal failure in the base set-up does not stop this function by itself, and the scene
        // below may then be missing.
        if (HasFatalFailure()) return;
        anchor = engine::Node::create();
        anchor->setContentSize(engine::Size(60, 60));
        anchor->setPosition(480, 320);
        scene->addChild(anchor);
    }
    // The tip of the item at a grid, shown in a bubble as the bag shows it.
    BagItemTip* open(std::uint16_t grid, bool worn = false) {
        const entities::ItemInfo* item = dal::gBag->findItemByGrid(grid);
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded and
        // null returned by hand.
        EXPECT_NE(item, nullptr) << grid;
        if (!item) return nullptr;
        BagItemTip* tip = BagItemTip::create(*item, worn, true, nullptr);
        ui::TipInfo::show(anchor, tip, true, true);
        frames(1);
        return tip;
    }
    bool tipOpen() const { return bagtest::findIn<BagItemTip>(scene) != nullptr; }
    // A click often closes the tip, so a tip or button pointer taken before the press should not
    // be used after it unless the test has shown the tip still open.
    void press(ui::Scale9Button* button) {
        ASSERT_NE(button, nullptr);
        button->activate(nullptr);
        frames(1);
    }
    // Writes go straight into the global character without a message, so set them before opening a
    // tip that should reflect them.
    entities::PlayerPublicInfo& self() { return dal::gCharacter->selfInfo; }

    engine::Node* anchor = nullptr;
};

// Level and rank are set to both sides of a limit: the sword needs level 12, so 11 disables it,
// and the medal needs rank 3, so 2 does. A button that may not be used is present but disabled,
// not left out.
TEST_F(BagItemTipTest, ButtonsFollowKindLevelProfessionAndMedalRank) {
    const struct Case {
        const char* name;
        std::uint16_t grid;
        bool worn;
        std::uint16_t level;
        std::uint16_t rank;
        const char* first;  // "on", "off", "use"
        bool enabled;
    } cases[] = {
        {"a sword at its level", 20, false, 12, 1, "on", true},
        {"a sword below its level", 20, false, 11, 1, "on", false},
        {"another profession's staff", 21, false, 30, 1, "on", false},
        {"a medal at its rank", 22, false, 30, 3, "on", true},
        {"a medal below its rank", 22, false, 30, 2, "on", false},
        {"a worn helmet", 1, true, 30, 1, "off", true},
        {"a gem has no use", 23, false, 30, 1, "use", false},
        {"a box", 24, false, 30, 1, "use", true},
        {"a box below its level", 24, false, 9, 1, "use", false},
        {"a card", 26, false, 30, 1, "use", true},
        {"a token of the five", 40, false, 30, 1, "use", true},
        {"another token", 31, false, 30, 1, "use", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        self().level = c.level;
        self().rankLevel = c.rank;
        BagItemTip* tip = open(c.grid, c.worn);
        ASSERT_NE(tip, nullptr);
        const std::string first = c.first;
        ui::Scale9Button* button = first == "on" ? tip->getPutOnButton()
                                   : first == "off" ? tip->getPutOffButton() : tip->getUseButton();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), c.enabled);
        EXPECT_NE(tip->getShowButton(), nullptr);
        // The tip is exactly as tall as its description and one button row, with 10 units added.
        EXPECT_EQ(tip->getContentSize().height,
                  tip->getDescription()->getContentSize().height + button->getContentSize().height + 10);
    }
}

TEST_F(BagItemTipTest, WithoutButtonsTheTipOnlyDescribes) {
    // The third argument turns the buttons off and the fourth names the owner, here the character
    // himself.
    BagItemTip* tip = BagItemTip::create(*dal::gBag->findItemByGrid(20), false, false, &self());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getPutOnButton(), nullptr);
    EXPECT_EQ(tip->getShowButton(), nullptr);
    EXPECT_EQ(tip->getOwner(), &self());
}

TEST_F(BagItemTipTest, PutOnAndPutOffSendSwaps) {
    press(open(20)->getPutOnButton());
    // The swap body is source and target grid, two bytes each, low byte first: 20 is 1400 and the
    // weapon slot 4 is 0400.
    EXPECT_EQ(bodyOf(deliver(""), 54), "14000400") << "sword from 20 to the weapon slot";
    EXPECT_FALSE(tipOpen());
    // Cell 20 must really be empty before the next press, because the helmet goes to the first
    // free cell and 21 is still taken.
    awaitReply([] { return dal::gBag->findItemByGrid(20) == nullptr; });
    press(open(1, true)->getPutOffButton());
    EXPECT_EQ(bodyOf(deliver(""), 54), "01001400") << "into the first empty cell, 20 after the sword left";
}

TEST_F(BagItemTipTest, PutOffIntoAFullBagToasts) {
    std::string fill;
    // Thirty cells, 20 to 49, match the open count, so no free one is left for the helmet.
    for (int grid = 20; grid < 50; ++grid) {
        fill += std::string(fill.empty() ? "" : ",") + R"({"tplid": 2001, "count": 1, "grid": )" +
                std::to_string(grid) + R"(, "uid": )" + std::to_string(1000 + grid) + "}";
    }
    deliver(R"({"message": "bag_update", "items": [)" + fill + "]}");
    press(open(1, true)->getPutOffButton());
    EXPECT_EQ(toasts().back(), "The bag is full.");
    EXPECT_EQ(countOf(deliver(""), 54), 0);
}

// Each gate is tried one level below, where a toast names the level, and then exactly at it. The
// token on grid 42 is left to the next test, since its condition is not a level.
TEST_F(BagItemTipTest, TokensOpenTheirFeatureAtTheirGates) {
    const struct Case {
        std::uint16_t grid;
        std::uint16_t passLevel;
        bool closesBag;
    } cases[] = {
        {40, 28, true},  // the maze shop, without its back button
        {41, 21, true},  // the arena's rank shop, a window of its own
        {43, 45, false},  // the stamp window
        {44, 30, true},  // the star window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        self().level = static_cast<std::uint16_t>(c.passLevel - 1);
        press(open(c.grid)->getUseButton());
        EXPECT_EQ(toasts().back(), "Opens at level " + std::to_string(c.passLevel) + ".");
        // Opened on purpose, so the end of the pass can tell whether the token closes the bag or
        // leaves it open.
        ui::bag::BagWindow::open(0);
        frames(1);
        self().level = c.passLevel;
        engine::logcapture::clear();
        press(open(c.grid)->getUseButton());
        if (c.grid == 40) {
            auto* shop = bagtest::findIn<ui::maze::ShopWindow>(scene);
            ASSERT_NE(shop, nullptr);
            EXPECT_FALSE(shop->getBackButton()->isVisible());
            // Closed before the next pass, which opens a bag and another feature in the same
            // scene.
            shop->closeWindow(false);
        } else if (c.grid == 41) {
            EXPECT_NE(bagtest::findIn<ui::arena::MarketWindow>(scene), nullptr);
        } else if (c.grid == 43) {
            EXPECT_NE(bagtest::findIn<ui::stonestamp::StoneStampWin>(scene), nullptr);
        } else {
            EXPECT_NE(bagtest::findIn<ui::horoscope::HoroscopeWindow>(scene), nullptr);
        }
        const bool bagOpen = bagtest::findIn<ui::bag::BagWindow>(scene) != nullptr;
        EXPECT_EQ(bagOpen, !c.closesBag);
        if (bagOpen) bagtest::findIn<ui::bag::BagWindow>(scene)->closeWindow(false);
        frames(1);
    }
}

TEST_F(BagItemTipTest, TheLotteryTokenNeedsTheVipPrivilege) {
    engine::logcapture::clear();
    // Without the privilege the click only raises a question, and agreeing leads to the VIP window
    // instead of the lottery.
    press(open(42)->getUseButton());
    ASSERT_NE(box(), nullptr);
    EXPECT_TRUE(tipOpen()) << "the tip waits for the answer";
    answerBox(true);
    EXPECT_NE(bagtest::findIn<ui::vip::VipWindow>(scene), nullptr);
    EXPECT_FALSE(tipOpen());

    // With the level at 2 and the privilege active the same token goes straight to the wheel,
    // without a box.
    self().vipLevel = 2;
    self().vipActive = true;
    press(open(42)->getUseButton());
    EXPECT_EQ(box(), nullptr);
    EXPECT_NE(bagtest::findIn<ui::vip::VipTurn>(scene), nullptr);
}

TEST_F(BagItemTipTest, EnergyCardsFillUpToTheCap) {
    press(open(26)->getUseButton());
    EXPECT_EQ(toasts().back(), "You gained 50 energy.");
    // The body is the item's id in eight bytes and a count in two, low byte first: 26 is 1A and
    // the count is 1.
    EXPECT_EQ(bodyOf(deliver(""), 57), "1A000000000000000100") << "one card of the stack of three";

    // The first card's gain was announced but the stored energy is still 150, so the box again
    // finds room for 50. This larger card would lose the rest, so nothing is sent until the
    // answer.
    press(open(27)->getUseButton());
    ASSERT_NE(box(), nullptr);
    EXPECT_NE(engine::testing::findLabel(box(), "Only 50 energy fits before the cap. Use the card anyway?"), nullptr);
    EXPECT_EQ(countOf(deliver(""), 57), 0);
    answerBox(true);
    EXPECT_EQ(toasts().back(), "You gained 50 energy.");
    EXPECT_EQ(bodyOf(deliver(""), 57), "1B000000000000000100");
    EXPECT_FALSE(tipOpen());

    // At 200 there is no room at all, so the card is refused with a toast and without a question.
    dal::gCharacter->energy = 200;
    press(open(26)->getUseButton());
    EXPECT_EQ(toasts().back(), "Your energy is full.");
    EXPECT_EQ(countOf(deliver(""), 57), 0);
}

// Stack size alone does not decide: grids 28 and 29 both hold two, yet only 29 asks for a count.
// Of the two equal boxes, the single one on 24 is used at once and the four on 25 ask.
TEST_F(BagItemTipTest, BoxesAndCardsUseOneOrAskForACount) {
    const struct Case {
        std::uint16_t grid;
        bool window;
    } cases[] = {{24, false}, {25, true}, {28, false}, {29, true}, {30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        engine::logcapture::clear();
        press(open(c.grid)->getUseButton());
        ui::bag::UseWindow* window = bagtest::findIn<ui::bag::UseWindow>(scene);
        EXPECT_EQ(window != nullptr, c.window);
        // Collected once before the branches, because both of them count the same requests.
        const auto sent = deliver("");
        if (c.grid == 30) {
            auto* layer = bagtest::findIn<ui::novice::NicknameLayer>(scene);
            ASSERT_NE(layer, nullptr);
            // The card on grid 30 asks for the new name first, so using it sends no request yet.
            EXPECT_TRUE(layer->isRename());
            layer->close();
            EXPECT_EQ(countOf(sent, 57), 0);
        } else {
            EXPECT_EQ(countOf(sent, 57), c.window ? 0 : 1);
        }
        if (window) window->closeWindow(false);
        frames(1);
    }
}

TEST_F(BagItemTipTest, ShowingNeedsLevel15And10000Gold) {
    // The level is checked before the box appears, the gold only after the answer. That is why 14
    // gives no box, while 9999 gold gets one and then a toast.
    self().level = 14;
    press(open(20)->getShowButton());
    EXPECT_EQ(toasts().back(), "Showing items opens at level 15.");
    EXPECT_EQ(box(), nullptr);

    self().level = 15;
    dal::gCharacter->wallet.gold = 9999;
    press(open(20)->getShowButton());
    answerBox(true);
    EXPECT_EQ(toasts().back(), "Not enough gold.");
    EXPECT_EQ(countOf(deliver(""), 58), 0);

    dal::gCharacter->wallet.gold = 10000;
    press(open(20)->getShowButton());
    EXPECT_TRUE(tipOpen());
    answerBox(true);
    // Showing sends the item's id in eight bytes; 20 is 14 in hex.
    EXPECT_EQ(bodyOf(deliver(""), 58), "1400000000000000");
    EXPECT_FALSE(tipOpen());
}

TEST_F(BagItemTipTest, AMovedOrVanishedItemTurnsAClickIntoAClose) {
    BagItemTip* tip = open(1, true);
    // The helmet keeps id 1 but moves from grid 1 to 35, so the open tip points at an empty grid.
    // Its button must then close the tip and send no swap.
    deliver(R"({"message": "bag_update", "items": [{"tplid": 1002, "grid": 35, "uid": 1}], "clears": [1]})");
    press(tip->getPutOffButton());
    EXPECT_FALSE(tipOpen());
    EXPECT_EQ(countOf(deliver(""), 54), 0);

    tip = open(24);
    press(tip->getShowButton());
    // The box vanishes between the question and the answer, so agreeing finds no item and sends
    // nothing.
    deliver(R"({"message": "bag_update", "clears": [24]})");
    answerBox(true);
    EXPECT_EQ(countOf(deliver(""), 58), 0) << "the confirmation looks the item up by its id";
}

// Same bag and helpers under a suite name of its own for the tutorial case.
class NoviceTipTest : public BagItemTipTest {};

TEST_F(NoviceTipTest, AtStep10ThePutOnButtonLeadsTheTutorial) {
    // Set before the tip is opened, which is checked to be in tutorial mode as soon as it exists.
    dal::gNovice->step = 10;
    BagItemTip* tip = open(20);
    ASSERT_TRUE(tip->isNovice());
    // The press below activates the button directly and skips touch handling, so the priority has
    // to be checked by its value.
    EXPECT_EQ(tip->getPutOnButton()->getTouchPriority(), -129);
    // The mask is examined only after a tenth of a second and one more frame, not right after
    // opening.
    engine::testing::TestClock::advance(0.1f);
    frames(1);
    const ui::novice::MaskLayer* mask = ui::novice::MaskLayer::getInstance();
    EXPECT_EQ(mask->getText(), "novice_click_puton");
    // The arrow stands 60 units to the right of the ring around the button.
    EXPECT_EQ(mask->getArrow()->getPositionX() - mask->getRing()->getPositionX(), 60);
    EXPECT_TRUE(mask->blockAllTouches);
    press(tip->getPutOnButton());
    // The instance is asked for again, because the earlier pointer need not outlast the tip.
    EXPECT_FALSE(ui::novice::MaskLayer::getInstance()->isShown()) << "reset when the tip goes";
}

}  // namespace
