/*
 * Exercises the maze sweep window from choosing a target step to collecting the rewards. Server
 * messages feed the shared state in dal::gMaze: maze_info sets the best step and runs left,
 * maze_progress the current step, with 0xFFFF meaning no run, and maze_sweep a sweep under way.
 * The window shows its chooser while there is no sweep result and a countdown once there is one,
 * so the tests send the starting state before they open it. A step takes 30 seconds and costs 1000
 * gold.
 */
#include "ui/maze/MazeSweepWindow.h"

#include <string>
#include <vector>

#include "dal/Maze.h"
#include "engine/CharMapLabel.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "support/GoldenRequests.h"
#include "testing/WidgetHooks.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"
#include "ui/Scale9Button.h"
#include "ui/droplist/UIDropListBox.h"

namespace {

using ui::maze::MazeSweepWindow;

class MazeSweepWindowTest : public support::CityWindowFixture {
protected:
    void SetUp() override {
        CityWindowFixture::SetUp();
        // The base has to be up before a message is delivered. 100000 gold covers the dearest
        // preview here, 40000, so gold runs short just where a test lowers it.
        deliver(R"({"message": "wallet", "gold": 100000, "diamonds": 5})");
    }
    // Maze 1's record: best step and runs left.
    void mazeInfo(int best, int runs) {
        deliver(R"({"message": "maze_info", "mazes": [{"value": 65535, "best": )" + std::to_string(best) +
                R"(, "value8": )" + std::to_string(runs) + R"(}, {"value": 65535}]})");
    }
    void progress(int floor) {
        deliver(R"({"message": "maze_progress", "type": 1, "floor": )" + std::to_string(floor) + "}");
    }
    // floors is the inside of the JSON array, ready-made entries with commas between them; left
    // empty, the sweep has no rewards.
    void sweep(int steps, int seconds, const std::string& floors = "") {
        deliver(R"({"message": "maze_sweep", "value1": )" + std::to_string(steps) + R"(, "seconds": )" +
                std::to_string(seconds) + R"(, "floors": [)" + floors + "]}");
        engine::testing::TestClock::runFrames(1);
    }
    MazeSweepWindow* openSweep() {
        MazeSweepWindow* opened = MazeSweepWindow::open(*dal::gMaze->maze1, true);
        EXPECT_NE(opened, nullptr);
        engine::testing::TestClock::runFrames(1);
        // Throws away what opening sent, so that later checks see the requests of the test's own
        // clicks.
        sentOpcodes();
        return opened;
    }
    static void type(MazeSweepWindow* opened, const std::string& number, bool withReturn) {
        // The box opens holding a step, so it is emptied before the digits go in. Without
        // withReturn the edit is not finished, and the raw number stays for the start button to
        // judge instead of snapping to the best step.
        opened->getCountInput()->setText("");
        engine::testing::typeText(opened->getCountInput(), number);
        if (withReturn) engine::testing::finishEditing(opened->getCountInput());
        engine::testing::TestClock::runFrames(1);
    }
    void closeAll() {
        for (auto* window : engine::testing::findAll<ui::BaseWindow>(scene)) window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
};

TEST_F(MazeSweepWindowTest, TheChooserPreviewsFromTheRunsStep) {
    struct Case {
        const char* name;
        // From step 12 to 40 is 28 steps: 28 * 30 s = 14:00 and 28000 gold. Outside a run the time
        // counts from step 1, 39 * 30 s = 19:30, while the gold counts 40 steps.
        int floor;
        const char* typed;
        const char* shown;
        const char* time;
        const char* gold;
    } cases[] = {
        {"no run opens at the best step", 0xFFFF, "", "40", "00:19:30", "40000"},
        {"no run, a lower target", 0xFFFF, "20", "20", "00:09:30", "20000"},
        {"in a run at 12 a typed 12 snaps to the best", 12, "12", "40", "00:14:00", "28000"},
        {"above the best snaps too", 12, "41", "40", "00:14:00", "28000"},
    };
    mazeInfo(40, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress(c.floor);
        MazeSweepWindow* opened = openSweep();
        if (*c.typed) type(opened, c.typed, true);
        EXPECT_EQ(opened->getCountInput()->getText(), c.shown);
        EXPECT_EQ(opened->getCountLabel()->getText(), c.shown);
        EXPECT_EQ(opened->getTimeLabel()->getText(), c.time);
        EXPECT_EQ(opened->getGoldLabel()->getText(), c.gold);
        EXPECT_FALSE(opened->getRewardsBtn()->isVisible());
        EXPECT_EQ(opened->getPlusButton()->isEnabled(), std::string(c.shown) != "40");
        closeAll();
    }
}

TEST_F(MazeSweepWindowTest, PreviousStopsAboveTheCurrentStep) {
    mazeInfo(40, 1);
    progress(12);
    MazeSweepWindow* opened = openSweep();
    // At step 12 the lowest target is 13, so one click down from 14 already disables the minus
    // button.
    type(opened, "14", true);
    click(opened->getMinusButton());
    EXPECT_EQ(opened->getCountInput()->getText(), "13");
    EXPECT_FALSE(opened->getMinusButton()->isEnabled());
    // Calling the handler directly goes round the disabled button, so the handler itself has to
    // hold the limit.
    opened->onMenuLongClick(opened->getMinusButton());
    EXPECT_EQ(opened->getCountInput()->getText(), "13");
    click(opened->getPlusButton());
    EXPECT_EQ(opened->getCountInput()->getText(), "14");
    EXPECT_TRUE(opened->getMinusButton()->isEnabled());
}

// Mend: outside a run, previous from 2 went to 1, which snapped to the best step.
TEST_F(MazeSweepWindowTest, PreviousOutsideARunStopsAtTwo) {
    mazeInfo(40, 1);
    // Outside a run the sweep counts from step 1, which makes 2 the lowest target.
    progress(0xFFFF);
    MazeSweepWindow* opened = openSweep();
    type(opened, "3", true);
    click(opened->getMinusButton());
    EXPECT_EQ(opened->getCountInput()->getText(), "2");
    EXPECT_FALSE(opened->getMinusButton()->isEnabled());
    opened->onMenuLongClick(opened->getMinusButton());
    EXPECT_EQ(opened->getCountInput()->getText(), "2");
    type(opened, "2", true);
    EXPECT_FALSE(opened->getMinusButton()->isEnabled()) << "nothing below to go to";
}

TEST_F(MazeSweepWindowTest, BeginChecksInOrder) {
    struct Case {
        const char* name;
        // Each row is refused, with numbers right at the limits: best step 9 against 10, 41
        // against 40, and 27999 gold against the 28 * 1000 needed from 12 to 40.
        int best;
        int runs;
        int floor;
        const char* typed;
        int gold;
        const char* toast;
    } cases[] = {
        {"no run left at step 0", 40, 0, 0, "20", 100000, "No runs left today."},
        {"best below 10", 9, 1, 0xFFFF, "5", 100000, "Sweeping needs best step 10."},
        {"not above the current step", 40, 1, 12, "12", 100000, "Choose a step above the current one."},
        {"above the best", 40, 1, 12, "41", 100000, "You cannot sweep past your best step."},
        {"short of gold", 40, 1, 12, "40", 27999, "Not enough gold."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mazeInfo(c.best, c.runs);
        progress(c.floor);
        deliver(R"({"message": "wallet", "gold": )" + std::to_string(c.gold) + "}");
        MazeSweepWindow* opened = openSweep();
        // Finishing the edit would snap 12 or 41 to 40 and hide those two refusals, so the number
        // is left as typed.
        type(opened, c.typed, false);
        click(opened->getStartBtn());
        EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
        EXPECT_TRUE(sentOpcodes().empty());
        // Having no run left also closes the window; after the other refusals it stays open for
        // another try.
        EXPECT_EQ(engine::testing::findByType<MazeSweepWindow>(scene) == nullptr, c.runs == 0);
        closeAll();
    }
}

TEST_F(MazeSweepWindowTest, BeginningRunsTheSweepAndFinishingCostsWholeMinutes) {
    mazeInfo(40, 1);
    progress(38);
    // The two steps from 38 to 40 cost exactly these 2000 gold. The 10 diamonds match the first
    // price asked below, where SetUp left 5.
    deliver(R"({"message": "wallet", "gold": 2000, "diamonds": 10})");
    MazeSweepWindow* opened = openSweep();
    // The body reads kind 1, then step 40 as 0x0028 with its low byte first, then the flag.
    support::expectGoldenRequests(server, {
        {"sweep maze 1 to step 40 with a key (u8 kind, u16 step, u8 flag)", [opened] { click(opened->getStartBtn()); },
         1620, "01 2800 01"},
    });
    engine::testing::TestClock::runFrames(1);
    ASSERT_NE(dal::gMaze->sweepResult, nullptr);
    // The server counts 39 steps from its own record of the run, 30 s each.
    EXPECT_EQ(opened->getRunCountLabel()->getText(), "39");
    EXPECT_EQ(opened->getLeftTimeLabel()->getText(), "00:19:30");
    // Replaces the server's 39 steps with a sweep of one minute, so that a single second is enough
    // to change the price.
    sweep(2, 60);
    EXPECT_EQ(opened->getRunCountLabel()->getText(), "2");
    EXPECT_EQ(opened->getLeftTimeLabel()->getText(), "00:01:00");
    EXPECT_TRUE(opened->getRewardsBtn()->isVisible());
    // 60 s left: 10 diamonds, all there are; one second later 5.
    click(opened->getAccelerateBtn());
    ASSERT_NE(tipBox(), nullptr);
    EXPECT_NE(engine::testing::findLabel(tipBox(), "Finish the sweep now for 10 diamonds?"), nullptr);
    answerTipBox(false);
    wait(1);
    click(opened->getAccelerateBtn());
    EXPECT_NE(engine::testing::findLabel(tipBox(), "Finish the sweep now for 5 diamonds?"), nullptr);
    support::expectGoldenRequests(server, {{"finish the sweep", [] { answerTipBox(true); }, 1623, ""}});
    engine::testing::TestClock::runFrames(1);
    EXPECT_FALSE(opened->getAccelerateBtn()->isEnabled());
    EXPECT_NE(engine::testing::findLabel(opened->getResultView(), "The sweep is done."), nullptr);
}

TEST_F(MazeSweepWindowTest, RewardsMergeEveryStepsItems) {
    // Step 2 has no entry. Item 2001 comes twice, 2 + 3 = 5, and 2010501 has no count, which is
    // taken as 1; the experience adds up to 5 + 7 = 12.
    sweep(3, 60, R"({"floor": 1, "value": 5, "drops": [{"tplid": 2001, "count": 2}, {"tplid": 2010501}]},
                    {"floor": 3, "value": 7, "drops": [{"tplid": 2001, "count": 3}]})");
    const std::vector<entities::DropItem> merged = MazeSweepWindow::mergedRewards(*dal::gMaze->sweepResult);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].count, 5u);
    EXPECT_EQ(merged[1].count, 1u);
    EXPECT_EQ(merged[0].needProfession, 7);
    MazeSweepWindow* opened = openSweep();
    EXPECT_EQ(opened->getExperienceLabel()->getText(), "12");
    click(opened->getRewardsBtn());
    EXPECT_NE(engine::testing::findByType<ui::droplist::UIDropListBox>(scene), nullptr);
}

TEST_F(MazeSweepWindowTest, EndingOrClosingAFinishedSweepCollectsIt) {
    mazeInfo(40, 1);
    sweep(2, 60);
    MazeSweepWindow* opened = openSweep();
    // The sweep is still running, so closing the window sends nothing and keeps the result for the
    // next opening.
    opened->closeWindow(false);
    engine::testing::TestClock::runFrames(1);
    EXPECT_TRUE(sentOpcodes().empty());
    ASSERT_NE(dal::gMaze->sweepResult, nullptr);

    opened = openSweep();
    click(opened->getEndBtn());
    // Ending asks first; the yes sends 1622, drops the result and brings the chooser back in the
    // same window.
    answerTipBox(true);
    EXPECT_EQ(sentOpcodes(), std::vector<int>{1622});
    EXPECT_EQ(dal::gMaze->sweepResult, nullptr);
    EXPECT_TRUE(opened->getStartBtn()->isVisible());

    sweep(2, 60);
    // The full 60 seconds pass, so the sweep is finished and closing the window now does collect
    // it.
    wait(60);
    engine::testing::TestClock::runFrames(1);
    opened->closeWindow(false);
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(sentOpcodes(), std::vector<int>{1622});
    EXPECT_EQ(dal::gMaze->sweepResult, nullptr);
}

}  // namespace
