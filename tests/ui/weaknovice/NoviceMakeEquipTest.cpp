/*
 * Walks the equipment-making guide from the product tab through the group, category and rule cells
 * to the make button, checking at each step what the mask leaves open and where the arrow and
 * guider stand. The make reply, or a touch on a button that cannot make anything, brings up the
 * closing, and the touch after that ends the guide. The cases that start at the button share
 * showAndWalk, which must run after the bag has been put into the state under test. Handler counts
 * are compared to show that repeated steps do not subscribe twice.
 */
#include "ui/weaknovice/NoviceMakeEquip.h"

#include <gtest/gtest.h>

#include <string>

#include "dal/Bag.h"
#include "dal/Workshop.h"
#include "engine/Sprite.h"
#include "engine/TableCell.h"
#include "scene/SceneMgr.h"
#include "shared/Retainer.h"
#include "ui/weaknovice/MakeGuideScreen.h"
#include "ui/weaknovice/WeakNoviceGuider.h"

namespace {

using engine::testing::TestClock;
using engine::testing::TouchInput;
using ui::weaknovice::NoviceMakeEquip;
using workshopguide::requestsOf;

constexpr std::uint32_t kQuest = 1021;
constexpr std::uint32_t kFourthRule = 1015;

class NoviceMakeEquipTest : public makeguide::MakeGuideTest {
protected:
    std::uint64_t uid() const override { return 4315; }

    // A guide shown directly (its quest listed), the workshop opened and the menu walked down.
    NoviceMakeEquip* showAndWalk() {
        // The quest has to be listed before the walk, because the guide must already be up to
        // follow the menu touches.
        NoviceMakeEquip* guide = showWithQuest<NoviceMakeEquip>(kQuest);
        walkToRule(NoviceMakeEquip::GroupCell, NoviceMakeEquip::CategoryCell, NoviceMakeEquip::RuleCell);
        return guide;
    }
    void leaveWorkshop() {
        // Closes the workshop and runs a frame, so that the next round of a loop opens a new one
        // with its menu at the top.
        scene::SceneMgr::closeAllBaseWindows();
        TestClock::runFrames(1);
    }
    static bool closingShown(const NoviceMakeEquip* guide) {
        // The closing has nothing left to point at: the mask and ring are gone, while the arrow
        // still exists and is only hidden.
        return guide->isClosingShown() && !guide->getMask() && !guide->getRing() && !guide->getArrow()->isVisible();
    }
};

TEST_F(NoviceMakeEquipTest, RaisedByItsQuestItIsTappedThroughTheMenuToAMadePieceAndNeverReturns) {
    NoviceMakeEquip* guide = raise<NoviceMakeEquip>(kQuest);
    ASSERT_NE(guide, nullptr);
    // Finishing takes the guide off its parent, so this reference keeps it readable for the checks
    // after the last tap.
    shared::Retainer held(guide);
    EXPECT_TRUE(sentFlagOnce(dal::WEAK_NOVICE_EQUIP_MAKE)) << "the flag goes out at show";
    EXPECT_EQ(guide->getGuider()->getPosition(), engine::Point(480 - 100, 320 - 100));

    enterWorkshop();
    ASSERT_NE(window, nullptr);
    ui::TabItem* productTab = window->getTabs()->getTabByIndex(ui::workshop::WORKSHOP_TAB_PRODUCT);
    EXPECT_EQ(guide->getTarget(), productTab);
    EXPECT_TRUE(holes(guide, productTab));
    EXPECT_EQ(guide->getArrow()->getRotation(), -90);
    EXPECT_EQ(guide->getGuider()->getPosition(), engine::Point(480 - 190, 320 + 40));

    tapTab(ui::workshop::WORKSHOP_TAB_PRODUCT);
    EXPECT_EQ(window->getCurrentTab(), ui::workshop::WORKSHOP_TAB_PRODUCT);
    engine::TableCell* group = menu()->getTableView()->visibleCellAt(0);
    EXPECT_TRUE(holes(guide, group)) << "the group step";
    const float s = guide->getScaleFactor();
    EXPECT_EQ(guide->getRing(), nullptr);
    EXPECT_EQ(guide->getArrow()->getRotation(), 180);
    // The arrow stands 50 units right of the cell at half its height, with both offsets scaled. A
    // cell of 200 by 60 at scale 1 would give an offset of (250, 30).
    EXPECT_EQ(guide->getArrow()->getPosition(),
              engine::testing::worldOrigin(group) +
                  engine::Point((group->getContentSize().width + 50) * s, group->getContentSize().height * s / 2));

    ASSERT_TRUE(tapCell(NoviceMakeEquip::GroupCell));
    EXPECT_EQ(menu()->getDepth(), 1);
    EXPECT_TRUE(holes(guide, menu()->getTableView()->visibleCellAt(0))) << "the category step";
    ASSERT_TRUE(tapCell(NoviceMakeEquip::CategoryCell));
    EXPECT_EQ(menu()->getDepth(), 2);
    EXPECT_TRUE(holes(guide, menu()->getTableView()->visibleCellAt(NoviceMakeEquip::RuleCell))) << "the rule step";
    // From the rule step on, the guide no longer reacts to menu touches; a later test goes back in
    // the menu and relies on this.
    EXPECT_TRUE(guide->isFollowingStopped());
    EXPECT_EQ(guide->getGuider()->getPosition(), engine::Point(480 + 100, 320 - 100));

    ASSERT_TRUE(tapCell(NoviceMakeEquip::RuleCell));
    EXPECT_EQ(materials()->getProductId(), kFourthRule);
    ui::Button* make = materials()->getMakeButton();
    EXPECT_TRUE(holes(guide, make)) << "the make button step";
    ASSERT_NE(guide->getRing(), nullptr);
    EXPECT_EQ(guide->getArrow()->getRotation(), 0);

    tapMakeButton();
    const auto made = settle();
    EXPECT_EQ(requestsOf(made, 963).size(), 1u);
    // The request alone does not prove a result, so the product is also looked up in the bag after
    // the server has answered.
    EXPECT_NE(dal::gBag->findItemByTplid(kFourthRule), nullptr) << "the server made it";
    EXPECT_TRUE(closingShown(guide)) << "the make reply shows the closing at once";
    // Armed but not finished: the reply only prepares the end, and the touch below carries it out.
    EXPECT_TRUE(guide->isFinishArmed());
    EXPECT_FALSE(guide->isFinished());

    tapScreen();
    EXPECT_TRUE(guide->isFinished()) << "the next touch ends it";
    EXPECT_TRUE(sentFlagOnce(dal::WEAK_NOVICE_EQUIP_MAKE)) << "and sends the flag again";
    expectRaisedAgainInVain<NoviceMakeEquip>(kQuest);
}

TEST_F(NoviceMakeEquipTest, ABagFullOrADisabledButtonClosesOnTheButtonsTouchWithoutAMake) {
    // Two ways to make the button useless. The first lowers the open bag count to 2; the second
    // clears grid 20, whose item the mending update puts back, which leaves the button disabled.
    struct Case {
        const char* what;
        const char* breaks;   // delivered before the rule is chosen
        const char* mends;    // delivered after the case
    } cases[] = {
        {"bag full", R"({"message": "bag_open_count", "count": 2})", R"({"message": "bag_open_count", "count": 40})"},
        {"button disabled", R"({"message": "bag_update", "clears": [20]})",
         R"({"message": "bag_update", "items": [{"tplid": 2401, "grid": 20, "uid": 60, "count": 20}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Delivered before the walk so that the material panel is already in the broken state when
        // the rule is chosen.
        deliver(c.breaks);
        NoviceMakeEquip* guide = showAndWalk();
        ASSERT_TRUE(holes(guide, materials()->getMakeButton()));

        // Rules out that just any touch brings up the closing; only the one on the button below
        // may do so.
        TouchInput::tap(engine::Point(5, 5));
        EXPECT_FALSE(guide->isClosingShown()) << "a touch outside the button changes nothing";
        tapMakeButton();
        EXPECT_TRUE(closingShown(guide));
        EXPECT_TRUE(requestsOf(settle(), 963).empty()) << "no make request";
        EXPECT_FALSE(guide->isFinished());
        tapScreen();
        EXPECT_TRUE(guide->isFinished()) << "the second touch ends it";
        leaveWorkshop();
        // Undoes the change to the bag, otherwise the second case would run with a full bag as
        // well.
        deliver(c.mends);
    }
}

TEST_F(NoviceMakeEquipTest, EveryMakeReplyClosesWhateverItsResultAndTheNextTouchEnds) {
    // 1 and 0 stand for two different results in the reply; the guide is expected to close on
    // both.
    for (int result : {1, 0}) {
        SCOPED_TRACE(result);
        NoviceMakeEquip* guide = showAndWalk();
        deliver(R"({"message": "workshop_strength"})");
        EXPECT_FALSE(guide->isClosingShown()) << "another reply of the workshop changes nothing";
        deliver(R"({"message": "workshop_make", "result": )" + std::to_string(result) + "}");
        EXPECT_TRUE(closingShown(guide));
        EXPECT_TRUE(guide->isFinishArmed());
        tapScreen();
        EXPECT_TRUE(guide->isFinished());
        leaveWorkshop();
    }
}

TEST_F(NoviceMakeEquipTest, ChoosingTheRuleAgainRepointsTheButtonWithOneReplyHandlerAndTheMenuIsNoLongerFollowed) {
    NoviceMakeEquip* guide = showAndWalk();
    // Both counts are taken after the full walk, when the guide's handlers are in place, so a
    // second subscription would raise them.
    const std::size_t handlers = dal::gWorkshop->resultEvent.size();
    const std::size_t menuHandlers = menu()->cellTouchedEvent.size();
    ASSERT_TRUE(tapCell(NoviceMakeEquip::RuleCell));
    EXPECT_TRUE(holes(guide, materials()->getMakeButton())) << "the make-button step again";
    EXPECT_EQ(dal::gWorkshop->resultEvent.size(), handlers) << "one reply handler";

    // Goes up one level and picks cell 1 by calling the menu directly, not through a tap. Depth 2
    // again proves that the menu did react, so the unchanged hole is the guide's own doing.
    menu()->onBack(nullptr);
    engine::TableView* table = menu()->getTableView();
    menu()->cellTouched(table, table->visibleCellAt(1));
    EXPECT_EQ(menu()->getDepth(), 2);
    EXPECT_TRUE(holes(guide, materials()->getMakeButton())) << "later menu touches change nothing";
    // Leaving the product tab and returning repeats the tab change that first made the guide
    // follow the menu.
    window->getTabs()->setSelectTab(ui::workshop::WORKSHOP_TAB_STRENGTHEN);
    window->getTabs()->setSelectTab(ui::workshop::WORKSHOP_TAB_PRODUCT);
    EXPECT_EQ(menu()->cellTouchedEvent.size(), menuHandlers) << "one menu handler however often the tab changes";
}

TEST_F(NoviceMakeEquipTest, ARuleListShorterThanItsCellEndsTheGuide) {
    dal::gWorkshop->initMakeRuls();
    // Cutting the list to RuleCell entries leaves indexes 0 to RuleCell - 1, so the cell the guide
    // wants is the first one missing. The count of 3 below follows from this.
    dal::gWorkshop->makeRules[0].resize(NoviceMakeEquip::RuleCell);
    NoviceMakeEquip* guide = showWithQuest<NoviceMakeEquip>(kQuest);
    tapTab(ui::workshop::WORKSHOP_TAB_PRODUCT);
    ASSERT_TRUE(tapCell(NoviceMakeEquip::GroupCell));
    // Still running after the group step, so the end must come from opening the shortened list.
    ASSERT_FALSE(guide->isFinished());
    ASSERT_TRUE(tapCell(NoviceMakeEquip::CategoryCell));
    EXPECT_EQ(menu()->getCellCount(), 3);
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(guide->getParent(), nullptr);
}

}  // namespace
