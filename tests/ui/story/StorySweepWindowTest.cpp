/*
 * Exercises the window that starts a sweep and then follows it. With no sweep on record it shows
 * the rules and previews for a typed count; with one it shows the countdown, the results, and the
 * ways to finish early or end. That record is dal::gStory->sweepResult, which comes from the
 * server's story_sweep message, so tests either start a sweep by clicking or deliver one with
 * sweep(). A sweep delivered before openWindow() checks the set-up, one delivered after it checks
 * the update of an open window.
 */
#include "ui/story/StorySweepWindow.h"

#include <string>
#include <vector>

#include "dal/Story.h"
#include "engine/CharMapLabel.h"
#include "engine/EditBox.h"
#include "engine/FrameCache.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "entities/StoryTpl.h"
#include "entities/TemplateLoader.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "testing/WidgetHooks.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/story/DescPanel.h"
#include "ui/story/StoryFixture.h"
#include "ui/story/StorySweepPanle.h"

namespace {

using ui::story::StorySweepWindow;

class StorySweepWindowTest : public support::StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // These amounts are used in the tests' sums: 125 energy pays for 12 runs at 10 each, and
        // the two kinds of diamonds add up to 10.
        energy(125);
        deliver(R"({"message": "wallet", "gold": 100000, "diamonds": 7, "bound_diamonds": 3})");
    }
    StorySweepWindow* openWindow() {
        StorySweepWindow* opened = StorySweepWindow::open(*entities::gTemplate->findStory(1));
        EXPECT_NE(opened, nullptr);
        engine::testing::TestClock::runFrames(1);
        // Forgets what was sent up to and during opening, so a test's first look at the opcodes
        // shows only its own clicks.
        sentOpcodes();
        return opened;
    }
    void energy(int value) { deliver(R"({"message": "energy", "energy": )" + std::to_string(value) + "}"); }
    // A sweep of story 1 as the server reports it.
    void sweep(int count, int seconds, const std::string& runs = "") {
        // Seconds are the time left, with 0 for a sweep that is over. The runs are the finished
        // ones with their results, and by default there are none.
        deliver(R"({"message": "story_sweep", "story": 1, "count": )" + std::to_string(count) + R"(, "seconds": )" +
                std::to_string(seconds) + R"(, "runs": [)" + runs + "]}");
        engine::testing::TestClock::runFrames(1);
    }
    static void type(StorySweepWindow* opened, const std::string& count) {
        // The field already holds a count, so it is emptied first for the typed digits to replace
        // it. The count is brought into range once editing ends, which is why the tests read the
        // field afterwards.
        opened->getCountInput()->setText("");
        engine::testing::typeText(opened->getCountInput(), count);
        engine::testing::finishEditing(opened->getCountInput());
        engine::testing::TestClock::runFrames(1);
    }
    static std::vector<std::string> resultLines(StorySweepWindow* opened) {
        std::vector<std::string> texts;
        // The texts come in the order the labels are found, and the results test compares them by
        // position.
        for (auto* label : engine::testing::findAll<engine::Label>(opened->getResultView()->getContainer()))
            texts.push_back(label->getText());
        return texts;
    }
    engine::Scene* running() const { return scene; }
};

TEST_F(StorySweepWindowTest, IdleLayoutPreviewsTheTypedCountWithinTheEnergy) {
    // The count is held between 1 and the runs the energy pays for. With 35 energy that is 3, so a
    // typed 7 becomes 3: 15 minutes, 30 energy, 15000 gold. Zero and an empty field both become 1.
    // At either end the arrow that would leave the range is disabled.
    struct Case {
        int energy;
        const char* typed;
        const char* shown;
        const char* time;
        const char* energyText;
        const char* gold;
        bool minus;
        bool plus;
    } cases[] = {
        {125, "12", "12", "01:00:00", "120", "60000", true, false},
        {35, "7", "3", "00:15:00", "30", "15000", true, false},
        {35, "0", "1", "00:05:00", "10", "5000", false, true},
        {35, "", "1", "00:05:00", "10", "5000", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("energy ") + std::to_string(c.energy) + " typed '" + c.typed + "'");
        energy(c.energy);
        StorySweepWindow* opened = openWindow();
        type(opened, c.typed);
        EXPECT_EQ(opened->getCountInput()->getText(), c.shown);
        EXPECT_EQ(opened->getTimeLabel()->getText(), c.time);
        EXPECT_EQ(opened->getEnergyLabel()->getText(), c.energyText);
        EXPECT_EQ(opened->getGoldLabel()->getText(), c.gold);
        EXPECT_EQ(opened->getMinusButton()->isEnabled(), c.minus);
        EXPECT_EQ(opened->getPlusButton()->isEnabled(), c.plus);
        // With no sweep on record the rules take the place of the results, and start that of the
        // finish button.
        EXPECT_TRUE(shown(opened->getDescPanel()));
        EXPECT_FALSE(shown(opened->getResultView()));
        EXPECT_TRUE(shown(opened->getStartBtn()));
        EXPECT_FALSE(shown(opened->getAccelerateBtn()));
        opened->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(StorySweepWindowTest, ArrowsStepTheCountAndAHeldPlusRepeats) {
    energy(35);
    StorySweepWindow* opened = openWindow();
    click(opened->getPlusButton());
    EXPECT_EQ(opened->getCountInput()->getText(), "2");
    // The second minus click finds the count at 1 already and must leave it there.
    click(opened->getMinusButton());
    click(opened->getMinusButton());
    EXPECT_EQ(opened->getCountInput()->getText(), "1");
    EXPECT_FALSE(opened->getMinusButton()->isEnabled());
    // Held, the plus repeats every 0.1 s after the press delay, up to the largest count.
    opened->getPlusButton()->selected();
    // After 0.45 s the held button has made one step, from 1 to 2, and 0.1 s later a second, to 3.
    wait(0.45f);
    EXPECT_EQ(opened->getCountInput()->getText(), "2");
    wait(0.1f);
    EXPECT_EQ(opened->getCountInput()->getText(), "3");
    // Another 0.3 s would be enough for three more steps, but 35 energy pays for 3 runs, so the
    // count stays and the button is disabled while still held.
    wait(0.3f);
    EXPECT_EQ(opened->getCountInput()->getText(), "3");
    EXPECT_FALSE(opened->getPlusButton()->isEnabled());
    opened->getPlusButton()->unselected();
}

TEST_F(StorySweepWindowTest, StartingRunsTheCountdownAndListsTheResults) {
    StorySweepWindow* opened = openWindow();
    type(opened, "2");
    support::expectGoldenRequests(server, {
        {"start a sweep (u16 story id, u16 count, u8 0, u8 0)", [opened] { click(opened->getStartBtn()); }, 710,
         "0100 0200 00 00"},
    });
    engine::testing::TestClock::runFrames(1);
    // The frame before this lets the server's answer be handled; the record must exist before the
    // running layout is checked.
    ASSERT_NE(dal::gStory->sweepResult, nullptr);
    EXPECT_FALSE(shown(opened->getDescPanel()));
    EXPECT_TRUE(shown(opened->getResultView()));
    EXPECT_TRUE(shown(opened->getAccelerateBtn()));
    EXPECT_EQ(opened->getRunCountLabel()->getText(), "2");
    // Two runs at 5 minutes each give 10 minutes, and three seconds later the label has counted
    // down to 9:57 with no new message.
    EXPECT_EQ(opened->getLeftTimeLabel()->getText(), "00:10:00");
    wait(3);
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(opened->getLeftTimeLabel()->getText(), "00:09:57");
    // The server's report replaces the local countdown and brings the first finished run, with 300
    // of the 600 seconds left.
    sweep(2, 300, R"({"run": 1, "value": 40, "drops": [{"tplid": 2001, "count": 2}]})");
    EXPECT_EQ(opened->getExperienceLabel()->getText(), "40");
    const std::string item = "Won: ";
    const std::vector<std::string> lines = resultLines(opened);
    // One finished run gives five labels: its heading, the experience caption and value, the
    // caption for the winnings and the drop itself, which isn't compared. The sixth is the status
    // line, which stays last.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Run 1");
    EXPECT_EQ(lines[1], "Experience: ");
    EXPECT_EQ(lines[2], "40");
    EXPECT_EQ(lines[3], item);
    EXPECT_EQ(lines[5], "Sweeping...");
}

TEST_F(StorySweepWindowTest, FinishingCostsWholeMinutesLeft) {
    // The price is 5 diamonds for each whole minute left plus 5 more: 59 s has no whole minute and
    // costs 5, 60 s and 119 s have one and cost 10. A time below zero costs 5 like zero.
    struct Case {
        int left;
        unsigned price;
    } cases[] = {{0, 5}, {59, 5}, {60, 10}, {119, 10}, {-30, 5}};
    for (const Case& c : cases) EXPECT_EQ(StorySweepWindow::finishPrice(c.left), c.price) << c.left;

    StorySweepWindow* opened = openWindow();
    type(opened, "5");
    click(opened->getStartBtn());
    EXPECT_EQ(sentOpcodes(), std::vector<int>{710});
    EXPECT_EQ(opened->getLeftTimeLabel()->getText(), "00:25:00");
    sweep(5, 119);  // the server's clock: 119 s left, 10 diamonds
    // The price of 10 equals the 7 and 3 diamonds held, so an exact amount is enough to reach the
    // question.
    click(opened->getAccelerateBtn());
    ASSERT_NE(tipBox(), nullptr);
    support::expectGoldenRequests(server, {{"finish the sweep", [] { answerTipBox(true); }, 713, ""}});
    engine::testing::TestClock::runFrames(1);
    // Once finished, the window stays open with the countdown at zero and the finish button
    // disabled, and the status line changes to done.
    EXPECT_FALSE(opened->getAccelerateBtn()->isEnabled());
    EXPECT_EQ(resultLines(opened).back(), "The sweep is done.");
    EXPECT_EQ(opened->getLeftTimeLabel()->getText(), "00:00:00");
}

TEST_F(StorySweepWindowTest, TooFewDiamondsToFinishToast) {
    sweep(5, 1200);  // 20 minutes: 105 diamonds, 10 held
    StorySweepWindow* opened = openWindow();
    click(opened->getAccelerateBtn());
    // The diamonds are checked before the question is put, so there is a toast and no tip box.
    EXPECT_EQ(tipBox(), nullptr);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough diamonds."});
    EXPECT_TRUE(sentOpcodes().empty());
}

TEST_F(StorySweepWindowTest, EndingDropsTheSweepAndBringsThePanelBack) {
    // Ending a running sweep asks first; an expired one ends at once. The panel for a new sweep
    // comes back only if the energy pays for at least one run, which 5 energy does not at a cost
    // of 10.
    struct Case {
        const char* name;
        int seconds;
        int energy;
        bool confirmFirst;
        bool panel;
    } cases[] = {
        {"running", 600, 125, true, true},
        {"expired", 0, 125, false, true},
        {"expired, no run possible", 0, 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        energy(c.energy);
        sweep(2, c.seconds);
        StorySweepWindow* opened = openWindow();
        click(opened->getEndBtn());
        if (c.confirmFirst) {
            // Nothing may be sent while the question is open; the end request follows the yes.
            EXPECT_TRUE(sentOpcodes().empty());
            answerTipBox(true);
        }
        EXPECT_EQ(sentOpcodes(), std::vector<int>{712});
        // The record is dropped without waiting for an answer from the server, since no frame has
        // run since the request.
        EXPECT_EQ(dal::gStory->sweepResult, nullptr);
        engine::testing::TestClock::runFrames(1);
        EXPECT_EQ(window(ui::WINDOW_STORY_SWEEP), nullptr);
        auto* panel = engine::testing::findByType<ui::story::StorySweepPanle>(running());
        EXPECT_EQ(panel != nullptr, c.panel);
        if (panel) panel->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(StorySweepWindowTest, ClosingKeepsARunningSweepAndClearsAFinishedOne) {
    sweep(2, 600);
    StorySweepWindow* opened = openWindow();
    opened->closeWindow(false);
    engine::testing::TestClock::runFrames(1);
    // Closing the window on a running sweep sends nothing and keeps the record, so opening it
    // again below picks the sweep up.
    EXPECT_TRUE(sentOpcodes().empty());
    ASSERT_NE(dal::gStory->sweepResult, nullptr);

    opened = openWindow();
    // The full 600 seconds pass with the window open, which brings the countdown to its end.
    // Closing then sends the end request itself and drops the record.
    wait(600);
    engine::testing::TestClock::runFrames(1);
    EXPECT_FALSE(opened->getAccelerateBtn()->isEnabled());
    opened->closeWindow(false);
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(sentOpcodes(), std::vector<int>{712});
    EXPECT_EQ(dal::gStory->sweepResult, nullptr);
}

TEST_F(StorySweepWindowTest, WithoutVipTheRulesOfferTheVipWindow) {
    StorySweepWindow* opened = openWindow();
    // Takes the scale-nine button found in the rules panel as the offer, so another button of that
    // type placed before it would be clicked instead.
    auto* offer = engine::testing::findByType<ui::Scale9Button>(opened->getDescPanel());
    ASSERT_NE(offer, nullptr);
    click(offer);
    // The sweep window makes way for the VIP window, so the two are not open together.
    EXPECT_EQ(window(ui::WINDOW_STORY_SWEEP), nullptr);
    EXPECT_NE(window(ui::WINDOW_VIP), nullptr);
}

// Mend: the frame of the lines box missing from the asset pack crashed the window's building.
TEST_F(StorySweepWindowTest, AMissingLinesFrameLeavesTheLinesWithoutIt) {
    // The order matters: the window is built once and removed, then the frame is taken out of the
    // cache, so the second build is the one that meets the gap.
    openWindow()->removeFromParent();
    engine::testing::setStrictResources();
    engine::FrameCache::getInstance()->removeFrameByName("ui/common/long_num_bg.png");
    StorySweepWindow* opened = openWindow();
    ASSERT_NE(opened, nullptr);
    // The missing frame is reported in the log by name, and the rest of the window, the count
    // field included, is still built.
    EXPECT_TRUE(support::loggedStartingWith("sweep window: frame missing: ui/common/long_num_bg.png"));
    EXPECT_NE(opened->getCountInput(), nullptr);
}

}  // namespace
