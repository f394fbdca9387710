/*
 * Tests the workshop panel that sets gemstones into the four holes of an item, takes them out and
 * opens closed holes. A test places an item by uid, reads the hole states, then inlays, removes or
 * opens and checks the request sent and the hole, toast or alert that follows. Refusals show as an
 * alert or a buy dialog, or as a request that stays unsent while an earlier one waits for its
 * answer.
 */
#include "ui/workshop/InlayPanel.h"

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "entities/ItemTpl.h"
#include "entities/MarketGoodsInfo.h"
#include "testing/NodeQueries.h"
#include "ui/market/BuyWindow.h"

#include "dal/Market.h"
#include "engine/Sprite.h"
#include "ui/Scale9Button.h"
#include "ui/workshop/InlayStoneCell.h"
#include "ui/workshop/WorkItemTip.h"
#include "ui/workshop/WorkshopScreen.h"

namespace {

using namespace workshoptest;
using bagtest::bodyOf;
using bagtest::countOf;
using ui::workshop::InlayPanel;
using ui::workshop::InlayStoneCell;

class InlayPanelTest : public WorkshopScreenTest {
protected:
    InlayPanel* panel() { return openOn(ui::workshop::WORKSHOP_TAB_INLAY)->getInlayPanel(); }
    static std::vector<int> states(InlayPanel* inlay) {
        std::vector<int> found;
        for (unsigned i = 0; i < InlayPanel::HoleCount; ++i) found.push_back(inlay->getCell(i)->getState());
        return found;
    }
    // Box() is tested first so that the label search is not run on a null box.
    bool alerted(const std::string& text) { return box() && engine::testing::findLabel(box(), text); }
};

TEST_F(InlayPanelTest, HolesShowByQualityAndAnInlaidGemstoneAlways) {
    deliver(R"({"message": "bag_update", "items": [{"tplid": 1010, "grid": 28, "uid": 70, "gems": [0, 0, 0, 2040021]}]})");
    InlayPanel* inlay = panel();
    // State 3 is a gemstone, 2 an open hole, 1 a closed one and 0 none, so the blade's {3, 2, 1,
    // 0} has one of each. Uid 0 places no item and leaves the four cells at 0.
    struct Case {
        std::uint64_t uid;
        std::vector<int> states;
    } cases[] = {{BLADE, {3, 2, 1, 0}}, {PLATE, {2, 2, 2, 1}}, {70, {2, 2, 2, 3}}, {0, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        inlay->setItem(c.uid);
        EXPECT_EQ(states(inlay), c.states) << c.uid;
    }
    inlay->setItem(70);
    EXPECT_EQ(inlay->getCell(3)->tplid, 2040021u) << "the last hole of quality 4 still shows its gemstone";
    EXPECT_FALSE(inlay->getCell(2)->getOpenButton()->isVisible());
}

TEST_F(InlayPanelTest, GemstonesGoToTheFirstFreeHoleOfAnotherKind) {
    InlayPanel* inlay = panel();
    inlay->setItem(BLADE);
    // The blade already holds a ruby, 2001, in hole 0. The refusal goes by kind and not by level,
    // so a level 3 ruby is turned down too. A hole of -1 leaves the choice to the panel.
    inlay->inlayStone(RUBY3, -1);
    EXPECT_TRUE(alerted("A gemstone of this kind is already inlaid."));
    answerBox(true);
    inlay->inlayStone(ONYX, -1);
    // Item uid 1E hex (30) and gemstone uid 22 hex (34), eight bytes each with the low byte first,
    // then one byte for hole 1, the first free one after the ruby.
    EXPECT_EQ(bodyOf(sent(), 952), "1E000000000000002200000000000000" "01");
    awaitReply([] { return item(BLADE)->toItemEquipInfo()->gemSlots[1].gem != nullptr; });
    frames(1);
    EXPECT_EQ(inlay->getCell(1)->getState(), InlayStoneCell::STATE_GEM);
    EXPECT_EQ(bagtest::toasts(), std::vector<std::string>{"Inlaid."});
    EXPECT_TRUE(played("sound/inlay_ok.mp3"));
}

TEST_F(InlayPanelTest, OnlyTheFourthHoleClosedOpensForTopGemstones) {
    // 4294967295 (0xFFFFFFFF) marks a closed hole, where 0 would mean an open one, so this plate
    // has three gemstones and a closed fourth hole.
    deliver(R"({"message": "bag_update", "items": [{"tplid": 1011, "grid": 21, "uid": 31, "bound": true,
               "gems": [2001, 2040021, 2040031, 4294967295]},
               {"tplid": 2040911, "grid": 29, "uid": 71, "count": 1}, {"tplid": 2040041, "grid": 30, "uid": 72, "count": 1}]})");
    InlayPanel* inlay = panel();
    inlay->setItem(PLATE);
    // The gemstone's quality decides the alert: quality 2 is told that the holes are taken, while
    // quality 5 is told to open the closed one.
    inlay->inlayStone(72, -1);
    EXPECT_TRUE(alerted("Every hole is taken.")) << "quality 2";
    answerBox(true);
    inlay->inlayStone(71, -1);
    EXPECT_TRUE(alerted("Open a hole first.")) << "quality 5";
    answerBox(true);
    EXPECT_EQ(countOf(sent(), 952), 0);
}

// The market's buy dialog open on one hole opener at that price, then closed.
void expectOpenerDialog(unsigned price) {
    // A failed ASSERT returns from this helper alone and the calling test goes on. The dialog is
    // closed at the end so that the next lookup finds a newly opened one.
    auto* dialog = engine::testing::findByType<ui::market::BuyWindow>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getGoods().item, nullptr);
    EXPECT_EQ(dialog->getGoods().item->tplid, 2041101u);
    EXPECT_EQ(dialog->quantity(), 1u);
    EXPECT_EQ(dialog->getGoods().price, price);
    dialog->closeWindow(false);
}

TEST_F(InlayPanelTest, NoOpenerOffersTheBuyDialogWithTheMarketsOwnRecord) {
    InlayPanel* inlay = panel();
    EXPECT_EQ(countOf(sent(), 1300), 1) << "an empty market is fetched";
    awaitReply([] { return !dal::gMarket->tabs.empty(); });
    inlay->setItem(BLADE);
    inlay->onClickHitHole(inlay->getCell(2));
    expectOpenerDialog(185);  // the fixed offer: the market sells no opener
    EXPECT_EQ(bagtest::toasts(), std::vector<std::string>{"You need a hole opener."});

    // Now the market lists the opener, 2041101, at 150, and that price replaces the fixed 185.
    deliver(R"({"message": "market_goods", "stamp": 4, "tabs": [[[2041101, 4, 9, 150]]]})");
    ASSERT_NE(dal::gMarket->getPageData(1), nullptr);
    inlay->onClickHitHole(inlay->getCell(2));
    expectOpenerDialog(150);  // what request 1400 charges
}

TEST_F(InlayPanelTest, AnOpenerOpensTheHoleAfterAskingOnce) {
    deliver(R"({"message": "bag_update", "items": [{"tplid": 2041101, "grid": 31, "uid": 73, "count": 1}]})");
    // With 954 left unanswered the panel stays pending, the state in which the second click and
    // the inlay below are tried.
    server.command(R"({"cmd": "on", "opcode": 954, "packets": []})");
    InlayPanel* inlay = panel();
    inlay->setItem(BLADE);
    inlay->onClickHitHole(inlay->getCell(2));
    ASSERT_TRUE(answerBox(true));
    EXPECT_EQ(bodyOf(sent(), 954), "1E0000000000000002");
    inlay->onClickHitHole(inlay->getCell(2));
    answerBox(true);
    inlay->inlayStone(ONYX, -1);
    EXPECT_EQ(countOf(sent(), 954) + countOf(sent(), 952), 0) << "nothing while the opening is unanswered";
    deliver(R"({"message": "workshop_open_hole"})");
    EXPECT_FALSE(inlay->isPending());
}

TEST_F(InlayPanelTest, RemovalIsRefusedIntoAFullBagAndOtherwiseToasts) {
    // With eight slots open the fixture's bag is full, and a removed gemstone needs a slot to go
    // to; with 40 open the same call sends its request.
    WorkshopScreenTest::deliver(R"({"message": "bag_open_count", "count": 8})");
    auto* window = openOn(ui::workshop::WORKSHOP_TAB_INLAY);
    InlayPanel* inlay = window->getInlayPanel();
    inlay->setItem(BLADE);
    window->takeoff(BLADE, 2001, 0);
    EXPECT_TRUE(alerted("Your bag is full."));
    answerBox(true);
    EXPECT_EQ(countOf(sent(), 956), 0);
    deliver(R"({"message": "bag_open_count", "count": 40})");
    window->takeoff(BLADE, 2001, 0);
    EXPECT_EQ(bodyOf(sent(), 956), "1E0000000000000000");
    awaitReply([] { return item(BLADE)->toItemEquipInfo()->gemSlots[0].gem == nullptr; });
    frames(1);
    EXPECT_EQ(bagtest::toasts(), std::vector<std::string>{"Removed."});
    EXPECT_EQ(inlay->getCell(0)->getState(), InlayStoneCell::STATE_OPEN);
}

TEST_F(InlayPanelTest, AHoleCellOpensAGemstoneBubbleWhosePutOffRemovesIt) {
    auto* window = openOn(ui::workshop::WORKSHOP_TAB_INLAY);
    window->getInlayPanel()->setItem(BLADE);
    tap(window->getInlayPanel()->getCell(0));
    auto* tip = bagtest::findIn<ui::workshop::WorkItemTip>(scene);
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->getPutOffButton(), nullptr);
    EXPECT_EQ(tip->getShowButton(), nullptr);
    tip->getPutOffButton()->activate(nullptr);
    // The same bytes as window->takeoff(BLADE, 2001, 0) sends: uid 30 in eight bytes, then hole 0.
    EXPECT_EQ(bodyOf(sent(), 956), "1E0000000000000000");
}

}  // namespace
