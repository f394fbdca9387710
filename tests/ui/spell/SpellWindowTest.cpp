/*
 * Opens the skill window over a known character state, plays touches on it and compares the
 * requests that go out. State arrives as JSON messages through deliver; called with an empty
 * string, it returns the requests sent since the last call, so it both reads and empties the
 * queue. open() goes through the tabs window and keeps it in a member, which the tests need for
 * closing and for the tabs. A test that opens the window more than once closes it and runs a frame
 * in between, so that the search by type finds the new one.
 */
#include "ui/spell/SpellWindow.h"

#include "ui/HeroWindowFixture.h"
#include "dal/SentRequest.h"
#include "dal/Character.h"
#include "engine/FrameCache.h"
#include "engine/Log.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Scale9Button.h"
#include "ui/Tabs.h"
#include "ui/TipBox.h"
#include "ui/TipInfo.h"
#include "ui/nature/NatureWindow.h"
#include "ui/spell/SpellGred.h"
#include "ui/spell/SpellTabsWindow.h"
#include "ui/spell/SpellTip.h"

namespace {

using engine::testing::TouchInput;
using ui::spell::SpellGred;
using ui::spell::SpellWindow;
using Requests = std::vector<std::string>;

// Grid 0 learned (101) and learnable (102), grid 1 learned (111) and learnable (112), grid 4
// learnable only (141), grid 3 the learned passive 131; the bar holds 101 in slot 0 of four.
class SpellWindowTest : public support::HeroWindowTest {
protected:
    // The base set-up comes first, then the state, so that open() finds it in place. Level 41 lies
    // below the limits tested further down, 50 for the second set and 55 for the talent tab; tests
    // that need another level set it before opening.
    void SetUp() override {
        support::HeroWindowTest::SetUp();
        setLevel(41);
        deliver(R"({"message": "spells", "double": 0, "set": 1, "points": 3, "learned": [101, 111, 131],
                    "next": [102, 112, 141]})");
        deliver(R"({"message": "spell_bar", "spells": [101, 0, 0, 0]})");
    }
    // Must run before a test touches the window member. Yields null when no tabs window is in the
    // scene, which is why some tests assert on the result first.
    SpellWindow* open() {
        ui::spell::SpellTabsWindow::open();
        engine::testing::TestClock::runFrames(1);
        window = engine::testing::findByType<ui::spell::SpellTabsWindow>(scene);
        return window ? window->getSkillsPanel() : nullptr;
    }
    void reopen() {
        window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
        open();
    }
    static engine::Point worldOf(SpellWindow* panel, const engine::Point& local) { return panel->convertToWorldSpace(local); }
    // A cell's position is relative to the panel, while touches are given in world space, so it
    // has to be converted before use.
    static engine::Point cellPoint(SpellWindow* panel, const SpellGred* cell) { return worldOf(panel, cell->getPosition()); }
    SpellGred* tree(SpellWindow* panel, std::uint16_t grid) { return panel->getTreeCells().at(grid); }
    SpellGred* bar(SpellWindow* panel, size_t slot) { return panel->getBarCells().at(slot); }
    static ui::TipBox* box() { return engine::testing::findByType<ui::TipBox>(runningScene()); }

    ui::spell::SpellTabsWindow* window = nullptr;
};

// Most places lie on a lattice with columns 136 apart and rows 88 apart: grid 5 at (-67, 42) is
// one row below grid 0 at (-67, 130). Ids don't run strictly row by row, since 14 stands in the
// row of 8 and 10, and 16 and 17 sit off the lattice in a row of their own.
TEST_F(SpellWindowTest, TreeCellsAndArrowsStandByGridId) {
    SpellWindow* panel = open();
    ASSERT_NE(panel, nullptr);
    const std::vector<std::pair<std::uint16_t, engine::Point>> places = {
        {0, {-67, 130}},    {2, {205, 130}},    {3, {-339, 42}},   {5, {-67, 42}},  {6, {205, 42}},
        {7, {341, 42}},     {8, {-67, -46}},    {10, {205, -46}},  {11, {-203, -134}}, {12, {69, -134}},
        {13, {205, -134}},  {14, {341, -46}},   {16, {-95, -265}}, {17, {21, -265}}};
    for (const auto& [grid, place] : places) {
        SCOPED_TRACE(grid);
        EXPECT_EQ(tree(panel, grid)->getPosition(), place);
        EXPECT_EQ(window->getGredPosition(grid), place);
    }
    // There are 17 cells although an id of 17 exists, so at least one lower id is unused. Cells
    // must be looked up by grid id, not by counting.
    EXPECT_EQ(panel->getTreeCells().size(), 17u);
    EXPECT_EQ(tree(panel, 0)->firstId, 101);
    for (auto [picture, count] : {std::pair{"ui/spell/skill_arrow1.png", 11u}, std::pair{"ui/spell/skill_arrow2.png", 2u},
                                  std::pair{"ui/spell/skill_arrow3.png", 2u}}) {
        engine::SpriteFrame* frame = engine::FrameCache::getInstance()->frameByName(picture);
        size_t found = 0;
        // Counts direct children of the panel only; an arrow nested deeper would be missed.
        for (engine::Node* child : panel->getChildren()) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->isShowingFrame(frame)) ++found;
        }
        EXPECT_EQ(found, count) << picture;
    }
}

TEST_F(SpellWindowTest, CellsShowLearnedLearnableAndBoth) {
    SpellWindow* panel = open();
    struct Case {
        std::uint16_t grid;
        bool learned, canAdd, plus, level;
        const char* levelText;
        std::uint16_t shown, next;
    };
    // The four mixes of learned and learnable. A learned id is the one shown, as with 101 while
    // 102 is next; without one the learnable id is shown, and with neither the cell still shows
    // 121 and has next 0. The plus follows learnable and the level background follows learned, so
    // grid 4 has a level text but hides its background.
    for (const Case& c : {Case{0, true, true, true, true, "1/3", 101, 102}, Case{4, false, true, true, false, "1/2", 141, 141},
                          Case{3, true, false, false, true, "1/1", 131, 0}, Case{2, false, false, false, false, "0/1", 121, 0}}) {
        SCOPED_TRACE(c.grid);
        SpellGred* cell = tree(panel, c.grid);
        EXPECT_EQ(cell->learned != 0, c.learned);
        EXPECT_EQ(cell->canAdd != 0, c.canAdd);
        EXPECT_EQ(cell->getPlus()->isVisible(), c.plus);
        EXPECT_EQ(cell->getLevelBackground()->isVisible(), c.level);
        EXPECT_EQ(cell->getLevelLabel()->getText(), c.levelText);
        EXPECT_EQ(cell->shownId, c.shown);
        EXPECT_EQ(cell->nextId, c.next);
    }
    EXPECT_EQ(panel->getPointLabel()->getText(), "3");
}

// The tolerance holds for each axis by itself: (40, 40) is about 57 away in a straight line and
// still counts as a tap, while 41 on x alone doesn't.
TEST_F(SpellWindowTest, ATapOfFortyOpensTheTipAndADragOfFortyOneDoesNot) {
    SpellWindow* panel = open();
    const engine::Point at = cellPoint(panel, tree(panel, 1));
    TouchInput::touchDown(at);
    TouchInput::touchMove(at + engine::Point(40, 40));
    TouchInput::touchUp(at + engine::Point(40, 40));
    ASSERT_NE(engine::testing::findByType<ui::spell::SpellTip>(runningScene()), nullptr);
    // The first tip has to go, or the search after the drag would find it.
    runningScene()->removeChildByTag(ui::TipInfo::kTag);
    TouchInput::touchDown(at);
    TouchInput::touchMove(at + engine::Point(41, 0));
    TouchInput::touchUp(at + engine::Point(41, 0));
    EXPECT_EQ(engine::testing::findByType<ui::spell::SpellTip>(runningScene()), nullptr);
    EXPECT_TRUE(deliver("").empty());
}

TEST_F(SpellWindowTest, OnlyLearnedActiveSkillsDropOntoTheBar) {
    SpellWindow* panel = open();
    struct Case {
        const char* name;
        bool fromBar;
        std::uint16_t gridOrSlot;
        int toSlot;  // -1 off the bar
        Requests requests;
        // Shifts the drop point away from the slot's centre. The row for the bar's own slot needs
        // it: without a shift the touch would end where it began and be a tap. 45 is beyond the
        // tolerance of 40, so it is a drag, yet it still ends on slot 0.
        engine::Point nudge;
    };
    // A request body is the slot followed by the skill id, low byte first: 111 is 6F in hex, so
    // dropping it on slot 2 gives 02 6F00. Dragging a skill off the bar sends its slot with id 0.
    // No new spell_bar message arrives between rows, and the rows rely on 101 still standing in
    // slot 0.
    const std::vector<Case> cases = {
        {"tree onto an empty slot", false, 1, 2, {sent(37, "02" "6F00")}, {}},
        {"tree onto a slot holding it", false, 0, 0, {}, {}},
        {"tree off the bar", false, 1, -1, {}, {}},
        {"passive from the tree", false, 3, 1, {}, {}},
        {"unlearned from the tree", false, 4, 1, {}, {}},
        {"bar onto another slot", true, 0, 3, {sent(37, "03" "6500")}, {}},
        {"bar onto its own slot", true, 0, 0, {}, {45, 0}},
        {"bar off the bar", true, 0, -1, {sent(37, "00" "0000")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpellGred* from = c.fromBar ? bar(panel, c.gridOrSlot) : tree(panel, c.gridOrSlot);
        const engine::Point to = c.toSlot < 0 ? worldOf(panel, {0, 60}) : cellPoint(panel, bar(panel, c.toSlot)) + c.nudge;
        TouchInput::drag(cellPoint(panel, from), to, 4);
        EXPECT_EQ(deliver(""), c.requests);
        // The copy that follows the finger must be gone after each drop, whether or not a request
        // went out.
        EXPECT_EQ(panel->getCopy(), nullptr);
    }
}

// Raising 141, of which no level is learned yet, sends the raise at once and the bar request only
// after the flight, so the queue is read before and after the wait. Slot 0 holds 101, hence slot
// 1. No spells message answers the raise, so 141 is still unlearned in the second pass, where a
// full bar leaves it no slot.
TEST_F(SpellWindowTest, TheFirstPointFliesToTheLeftmostEmptySlotUnlessTheBarIsFull) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        if (full) deliver(R"({"message": "spell_bar", "spells": [101, 111, 131, 141]})");
        SpellWindow* panel = open();
        TouchInput::tap(cellPoint(panel, tree(panel, 4)));
        auto* tip = engine::testing::findByType<ui::spell::SpellTip>(runningScene());
        ASSERT_NE(tip, nullptr);
        ASSERT_NE(tip->getUpgradeButton(), nullptr);
        tip->getUpgradeButton()->activate(nullptr);
        EXPECT_EQ(engine::testing::findByType<ui::spell::SpellTip>(runningScene()), nullptr);
        EXPECT_EQ(deliver(""), (Requests{sent(31, "8D00")}));
        wait(0.7f);
        EXPECT_EQ(deliver(""), full ? Requests{} : Requests{sent(37, "01" "8D00")});
        window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

// Each limit is tried just below and right at its value: a reset is free up to level 29 and costs
// 200 from 30, the second set needs level 50 and 600 diamonds. Confirming the recharge box sends
// no request.
TEST_F(SpellWindowTest, ResetAndSecondSetAskForDiamondsByLevel) {
    struct Case {
        const char* name;
        unsigned level;
        std::uint32_t diamonds;
        bool reset;
        const char* boxText;  // null: no box
        std::vector<std::string> toasts;
        Requests requests;
    };
    const std::vector<Case> cases = {
        {"reset at 29", 29, 0, true, nullptr, {}, {sent(33, "")}},
        {"reset at 30 with 199", 30, 199, true, "Not enough diamonds. Recharge now?", {}, {}},
        {"reset at 30 with 200", 30, 200, true, "Reset the skill points for 200 diamonds?", {}, {sent(33, "")}},
        {"second set at 49", 49, 600, false, nullptr, {"Opens at level 50"}, {}},
        {"second set with 599", 50, 599, false, "Not enough diamonds. Recharge now?", {}, {}},
        {"second set with 600", 50, 600, false, "Open the second skill set for 600 diamonds?", {}, {sent(34, "")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setLevel(c.level);
        // The sum is split over two balances, 200 into 100 and 100, so the rows that can pay pass
        // only if the window adds both up.
        setWallet(0, 0, c.diamonds / 2, c.diamonds - c.diamonds / 2);
        SpellWindow* panel = open();
        // Row five expects no toast although row four shows one, so what was shown earlier has to
        // be dropped before the tap.
        toasts();
        ui::Scale9Button* button = c.reset ? panel->getResetButton() : panel->getEnableButton();
        tapOrigin(button);
        EXPECT_EQ(toasts(), c.toasts);
        ui::TipBox* shown = box();
        EXPECT_EQ(shown != nullptr, c.boxText != nullptr);
        if (shown) {
            EXPECT_NE(engine::testing::findLabel(shown, c.boxText), nullptr);
            shown->getConfirmButton()->activate(nullptr);
            engine::testing::TestClock::runFrames(2);
        }
        EXPECT_EQ(deliver(""), c.requests);
        window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

// Level 50 moves the reset button, hides the remark and enables the switch button, but the switch
// button stays invisible until the second set is owned.
TEST_F(SpellWindowTest, ButtonsFollowTheLevelAndTheSecondSet) {
    for (auto [level, resetX, remark] : {std::tuple{49u, -124.f, true}, std::tuple{50u, 300.f, false}}) {
        SCOPED_TRACE(level);
        setLevel(level);
        SpellWindow* panel = open();
        EXPECT_EQ(panel->getResetButton()->getPositionX(), resetX);
        EXPECT_EQ(panel->getRemark()->isVisible(), remark);
        EXPECT_EQ(panel->getSwitchButton()->isEnabled(), !remark);
        EXPECT_TRUE(panel->getEnableButton()->isVisible());
        EXPECT_FALSE(panel->getSwitchButton()->isVisible());
        window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
    SpellWindow* panel = open();
    // Reaches the window while it is open, which must swap the two buttons without being reopened.
    // The label names the set a tap would change to, so with set 1 active it reads set 2.
    deliver(R"({"message": "spells", "double": 1, "set": 1})");
    EXPECT_FALSE(panel->getEnableButton()->isVisible());
    EXPECT_TRUE(panel->getSwitchButton()->isVisible());
    EXPECT_EQ(panel->getSwitchButton()->getLabel()->getText(), "Use set 2");
    tapOrigin(panel->getSwitchButton());
    EXPECT_EQ(deliver(""), (Requests{sent(32, "")}));
}

// The level is raised between two openings. At 54 there are no tabs at all, not merely a hidden
// one; from 55 on, selecting a tab shows one panel with its title and hides the other pair.
TEST_F(SpellWindowTest, TheTalentTabShowsFromLevelFiftyFive) {
    setLevel(54);
    open();
    EXPECT_EQ(window->getTabs(), nullptr);
    EXPECT_TRUE(window->getSkillsPanel()->isVisible());
    EXPECT_TRUE(window->getSkillsTitle()->isVisible());
    window->closeWindow(false);
    engine::testing::TestClock::runFrames(1);
    setLevel(55);
    open();
    ASSERT_NE(window->getTabs(), nullptr);
    window->selectTab(1);
    ASSERT_NE(window->getTalentsPanel(), nullptr);
    EXPECT_TRUE(window->getTalentsPanel()->isVisible());
    EXPECT_FALSE(window->getSkillsPanel()->isVisible());
    EXPECT_TRUE(window->getTalentsTitle()->isVisible());
    EXPECT_FALSE(window->getSkillsTitle()->isVisible());
}

}  // namespace

namespace {

// The missing grid is logged once and leaves the tree empty, but the bar still gets its four
// slots, as those come from the spell_bar message. The log is cleared right before opening so that
// earlier lines can't count.
TEST_F(SpellWindowTest, AProfessionWithoutASkillGridGetsAnEmptyTree) {
    dal::gCharacter->selfInfo.profession = 4;
    engine::logcapture::clear();
    SpellWindow* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->getTreeCells().empty());
    EXPECT_EQ(countLogged("no skill grid for profession 4: empty tree"), 1u);
    EXPECT_EQ(panel->getBarCells().size(), 4u);
}

}  // namespace

namespace {

class SpellWindowStartTest : public support::HeroWindowTest {
protected:
    // The same kinds of state as in the messages above, but given as the start state, with a bar
    // of two slots instead of four and with natures for the talent tab.
    std::string startState() const override {
        return R"({"spells": {"double": 1, "set": 1, "points": 5, "learned": [101], "next": [102]},
                   "spell_bar": [0, 101], "natures": {"level": 2, "points": 1, "learned": [1001], "raisable": [11]}})";
    }
};

// Nothing is delivered here, so the values can only come from the start state. Level 55 is needed
// for the talent tab at the end.
TEST_F(SpellWindowStartTest, TheWindowShowsTheStatePushedAfterLogin) {
    setLevel(55);
    ui::spell::SpellTabsWindow::open();
    auto* window = engine::testing::findByType<ui::spell::SpellTabsWindow>(scene);
    ASSERT_NE(window, nullptr);
    SpellWindow* panel = window->getSkillsPanel();
    EXPECT_EQ(panel->getPointLabel()->getText(), "5");
    EXPECT_TRUE(panel->getSwitchButton()->isVisible());
    EXPECT_EQ(panel->getTreeCells().at(0)->learned, 1);
    ASSERT_EQ(panel->getBarCells().size(), 2u);
    EXPECT_EQ(panel->getBarCells()[1]->shownId, 101);
    window->selectTab(1);
    EXPECT_EQ(window->getTalentsPanel()->getPointLabel()->getText(), "1");
}

}  // namespace
