/*
 * Takes the gem-making guide through the product tab, group, category, rule and make button, then
 * to its closing, which points at the inlay tab. Unlike a closing that ends on any touch, this one
 * waits for a tab change. The helpers tab and pointsAtInlayTab read the open workshop window, so
 * they can be used only once it exists. Further cases cover a button that cannot make the gem, a
 * tab change in the middle of the walk and a gem list without the wanted cell.
 */
#include "ui/weaknovice/NoviceMakeStone.h"

#include <gtest/gtest.h>

#include <string>

#include "dal/Bag.h"
#include "dal/Workshop.h"
#include "engine/Sprite.h"
#include "engine/TableCell.h"
#include "shared/Retainer.h"
#include "ui/TipBox.h"
#include "ui/weaknovice/MakeGuideScreen.h"
#include "ui/weaknovice/WeakNoviceGuider.h"

namespace {

using engine::testing::TestClock;
using ui::weaknovice::NoviceMakeStone;
using workshopguide::requestsOf;

constexpr std::uint32_t kQuest = 1505;
constexpr std::uint32_t kOnyx2 = 2040022;

class NoviceMakeStoneTest : public makeguide::MakeGuideTest {
protected:
    std::uint64_t uid() const override { return 4309; }

    NoviceMakeStone* showDirectly() { return showWithQuest<NoviceMakeStone>(kQuest); }
    ui::TabItem* tab(unsigned index) const { return window->getTabs()->getTabByIndex(index); }
    // The closing: the inlay tab holed and ringed.
    bool pointsAtInlayTab(const NoviceMakeStone* guide) const {
        // The target, hole, ring and arrow are checked together, because the flag alone would not
        // show that the guide has moved from the make button to the tab.
        return guide->isClosingShown() && guide->getTarget() == tab(ui::workshop::WORKSHOP_TAB_INLAY) &&
               holes(guide, tab(ui::workshop::WORKSHOP_TAB_INLAY)) && guide->getRing() &&
               guide->getArrow()->getRotation() == -90;
    }
};

TEST_F(NoviceMakeStoneTest, RaisedByItsQuestItIsTappedThroughToAMadeGemThenTheInlayTabAndNeverReturns) {
    NoviceMakeStone* guide = raise<NoviceMakeStone>(kQuest);
    ASSERT_NE(guide, nullptr);
    // Keeps the guide readable after the tab change has finished it.
    shared::Retainer held(guide);
    EXPECT_TRUE(sentFlagOnce(dal::WEAK_NOVICE_STONE_MAKE)) << "the flag goes out at show";

    enterWorkshop();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(holes(guide, tab(ui::workshop::WORKSHOP_TAB_PRODUCT)));
    const float s = guide->getScaleFactor();
    const engine::Point tabAt = engine::testing::worldOrigin(tab(ui::workshop::WORKSHOP_TAB_PRODUCT));
    // The arrow is centred on the tab's width and 60 scaled units below its origin. For a tab 100
    // wide at scale 1, the offset is (50, -60).
    EXPECT_EQ(guide->getArrow()->getPosition(),
              tabAt + engine::Point(tab(ui::workshop::WORKSHOP_TAB_PRODUCT)->getContentSize().width * s / 2, -60 * s));

    tapTab(ui::workshop::WORKSHOP_TAB_PRODUCT);
    engine::TableCell* gems = menu()->getTableView()->visibleCellAt(NoviceMakeStone::GroupCell);
    EXPECT_TRUE(holes(guide, gems)) << "the group step";
    // Here the gap to the right of the cell is 90 units, added to the width before scaling.
    EXPECT_EQ(guide->getArrow()->getPosition(),
              engine::testing::worldOrigin(gems) +
                  engine::Point((gems->getContentSize().width + 90) * s, gems->getContentSize().height * s / 2));
    EXPECT_EQ(guide->getGuider()->getPosition(), engine::Point(480 - 420, 320 - 114));

    ASSERT_TRUE(tapCell(NoviceMakeStone::GroupCell));
    engine::TableCell* kind = menu()->getTableView()->visibleCellAt(NoviceMakeStone::CategoryCell);
    EXPECT_TRUE(holes(guide, kind)) << "the category step";
    EXPECT_EQ(guide->getArrow()->getRotation(), 90);
    // At this step the arrow sits above the cell, not beside it: centred across the width and 80
    // units over the top edge, which goes with the rotation of 90 checked above.
    EXPECT_EQ(guide->getArrow()->getPosition(),
              engine::testing::worldOrigin(kind) +
                  engine::Point(kind->getContentSize().width * s / 2, (kind->getContentSize().height + 80) * s));

    ASSERT_TRUE(tapCell(NoviceMakeStone::CategoryCell));
    EXPECT_TRUE(holes(guide, menu()->getTableView()->visibleCellAt(NoviceMakeStone::RuleCell))) << "the rule step";
    EXPECT_EQ(guide->getArrow()->getRotation(), 180);
    EXPECT_EQ(guide->getGuider()->getPosition(), engine::Point(480 - 420, 320 - 50));

    ASSERT_TRUE(tapCell(NoviceMakeStone::RuleCell));
    EXPECT_EQ(materials()->getProductId(), kOnyx2);
    EXPECT_TRUE(holes(guide, materials()->getMakeButton())) << "the make button step";

    tapMakeButton();
    EXPECT_EQ(requestsOf(settle(), 963).size(), 1u);
    EXPECT_NE(dal::gBag->findItemByTplid(kOnyx2), nullptr) << "the server made it";
    // Checked with no further touch, so the reply by itself must have moved the guide on to the
    // inlay tab.
    EXPECT_TRUE(pointsAtInlayTab(guide)) << "the make reply shows the closing at once";
    EXPECT_FALSE(guide->isFinished());

    tapTab(ui::workshop::WORKSHOP_TAB_INLAY);
    EXPECT_EQ(window->getCurrentTab(), ui::workshop::WORKSHOP_TAB_INLAY);
    EXPECT_TRUE(guide->isFinished()) << "the tab change after the closing ends it";
    EXPECT_TRUE(sentFlagOnce(dal::WEAK_NOVICE_STONE_MAKE)) << "and sends the flag again";
    expectRaisedAgainInVain<NoviceMakeStone>(kQuest);
}

TEST_F(NoviceMakeStoneTest, ABagFullOrADisabledButtonShowsTheClosingOnTheButtonsTouchWithoutAMake) {
    // The two cases differ in what the button does: with a full bag it stays enabled and opens a
    // box, while without the item in grid 21 it is disabled and opens nothing.
    struct Case {
        const char* what;
        const char* breaks;  // delivered before the rule is chosen
        const char* mends;   // delivered after the case
        bool boxed;          // the button still answers the touch with its bag-full box
    } cases[] = {
        {"bag full", R"({"message": "bag_open_count", "count": 2})", R"({"message": "bag_open_count", "count": 40})",
         true},
        {"button disabled", R"({"message": "bag_update", "clears": [21]})",
         R"({"message": "bag_update", "items": [{"tplid": 2040021, "grid": 21, "uid": 61, "count": 6}]})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deliver(c.breaks);
        NoviceMakeStone* guide = showDirectly();
        walkToRule(NoviceMakeStone::GroupCell, NoviceMakeStone::CategoryCell, NoviceMakeStone::RuleCell);
        // Confirms that the delivered change had the intended effect on the button before it is
        // touched.
        EXPECT_EQ(materials()->getMakeButton()->isEnabled(), c.boxed);
        tapMakeButton();
        EXPECT_TRUE(pointsAtInlayTab(guide));
        EXPECT_TRUE(requestsOf(settle(), 963).empty()) << "no make request";
        // The box is looked up by tag among the scene's children. If there is none, the cast of a
        // null pointer gives null, which is what the disabled case expects.
        auto* box = dynamic_cast<ui::TipBox*>(scene->getChildByTag(ui::TipBox::kTag));
        ASSERT_EQ(box != nullptr, c.boxed);
        // While the box is open, a tap on the inlay tab does not reach it, so the guide stays. The
        // box is closed and a frame run before the same tap is tried again.
        if (box) {
            tapTab(ui::workshop::WORKSHOP_TAB_INLAY);
            EXPECT_FALSE(guide->isFinished()) << "the box takes the touch";
            box->onMenuItemClick(box->getCloseButton());
            TestClock::runFrames(1);
        }
        tapTab(ui::workshop::WORKSHOP_TAB_INLAY);
        EXPECT_TRUE(guide->isFinished());
        // Gives back the bag space or the gems so that one case does not affect the next.
        deliver(c.mends);
    }
}

TEST_F(NoviceMakeStoneTest, TabChangesBeforeTheClosingPointAtTheGroupAgain) {
    NoviceMakeStone* guide = showDirectly();
    tapTab(ui::workshop::WORKSHOP_TAB_PRODUCT);
    ASSERT_TRUE(tapCell(NoviceMakeStone::GroupCell));
    // Selects the product tab again while the menu is one level down. The menu returns to depth 0,
    // so the guide has to point at the group cell once more instead of the category cell it had
    // reached.
    window->getTabs()->setSelectTab(ui::workshop::WORKSHOP_TAB_PRODUCT);
    EXPECT_FALSE(guide->isFinished());
    EXPECT_EQ(menu()->getDepth(), 0);
    EXPECT_TRUE(holes(guide, menu()->getTableView()->visibleCellAt(NoviceMakeStone::GroupCell)));
}

TEST_F(NoviceMakeStoneTest, AGemListShorterThanItsCellEndsTheGuide) {
    dal::gWorkshop->initMakeRuls();
    // Emptying the gem list of the chosen category leaves no rule cell to point at, whatever
    // RuleCell is. The group and category levels are untouched, so the walk still gets that far.
    dal::gWorkshop->gemRules[NoviceMakeStone::CategoryCell].clear();
    NoviceMakeStone* guide = showDirectly();
    tapTab(ui::workshop::WORKSHOP_TAB_PRODUCT);
    ASSERT_TRUE(tapCell(NoviceMakeStone::GroupCell));
    // Shows that the guide survives the group step, so its end is tied to opening the empty list.
    ASSERT_FALSE(guide->isFinished());
    ASSERT_TRUE(tapCell(NoviceMakeStone::CategoryCell));
    EXPECT_EQ(menu()->getCellCount(), 0);
    EXPECT_TRUE(guide->isFinished());
}

}  // namespace
