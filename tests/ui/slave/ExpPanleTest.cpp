/*
 * Checks the experience tab of the interaction window: its prices and estimates, its countdown,
 * and the three ways to collect, sent as type 1 (take), 2 (work) and 3 (clean). A test opens the
 * tab with openTab(), then replaces Bob's cage entry with bob() and the player's daily total with
 * today(). Clicks are judged by the message box, the bytes sent and the toasts. Reading the sent
 * requests or the toasts also empties them, so a later check sees just what came after.
 */
#include "ui/slave/ExpPanle.h"

#include "dal/Slave.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "entities/CageItem.h"
#include "shared/Retainer.h"
#include "ui/Button.h"
#include "ui/slave/InteractiveWindow.h"
#include "ui/slave/SlaveFixture.h"

namespace {

using ui::slave::ExpPanle;
using ui::slave::InteractiveWindow;

constexpr const char* RechargeText = "Not enough diamonds. Recharge now?";

// The experience tab of a level-30 master on Bob (level 28 unless a cage says otherwise).
// The devserver answers each cage request with the start state's cages: a test's own cages come
// after the window's first requests were answered.
class ExpPanleTest : public support::SlaveFixture {
protected:
    // Sets the reference before choosing the tab, so a test holds the window even when the
    // returned panel is null. The frame, the delivery and the discarded sentOpcodes() finish the
    // opening requests, which would otherwise turn up in a test's first request check.
    ExpPanle* openTab(InteractiveWindow*& opened) {
        opened = InteractiveWindow::open(9);
        EXPECT_NE(opened, nullptr);
        opened->selectTab(1);
        engine::testing::TestClock::runFrames(1);
        deliver("");
        sentOpcodes();
        return opened->getExpPanel();
    }
    // Fills cage 0 with uid 9, the uid openTab() opened. The servitude is the time left in
    // seconds; the experience is the base to which the estimate adds.
    void bob(int level, int servitude, int experience) {
        deliver(R"({"message": "slave_cages", "cages": [{"index": 0, "state": 2, "uid": 9, "nickname": "Bob", "level": )" +
                std::to_string(level) + R"(, "servitude": )" + std::to_string(servitude) + R"(, "experience": )" +
                std::to_string(experience) + "}]}");
    }
    // Sets what was already gained today. The daily limit is level x 10240, so at level 30 a value
    // of 307200 - 600 leaves room for 600.
    void today(int experience) {
        deliver(R"({"message": "slave_info", "identity": 2, "interactions": 3, "experience": )" +
                std::to_string(experience) + "}");
    }
};

TEST_F(ExpPanleTest, FiguresOfTheServitude) {
    EXPECT_EQ(ExpPanle::servitudeHours(3600), 1u);
    // A clean costs 10 diamonds per started hour: 3600 s is one hour, one second more counts as
    // two and costs 20.
    EXPECT_EQ(ExpPanle::cleanCost(3601), 20u);
    // Mend: hours are counted in 32 bits, so a 256-hour servitude is not cleaned for nothing.
    EXPECT_EQ(ExpPanle::cleanCost(256 * 3600), 2560u);
    entities::CageItem cage;
    cage.experience = 40;
    cage.slave.level = 30;
    EXPECT_EQ(ExpPanle::estimate(cage, 300), 40u + 30u * 8 * 300);
}

TEST_F(ExpPanleTest, TheCountdownShowsTheEstimateFiveHoursOn) {
    resetClock();
    InteractiveWindow* opened = nullptr;
    ExpPanle* panel = openTab(opened);
    bob(28, 8 * 3600, 40);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getCountdown()->getText(), "08:00:00");
    EXPECT_EQ(panel->getCleanCostLabel()->getText(), "80 diamonds");
    engine::testing::TestClock::step(5 * 3600);  // one long frame: five hours of frames would take minutes
    // The frames after the jump may carry the clock past the full second, hence the two accepted
    // texts below.
    engine::testing::TestClock::runFrames(2);
    const std::string left = panel->getCountdown()->getText();
    EXPECT_TRUE(left == "03:00:00" || left == "02:59:59") << left;
    EXPECT_EQ(panel->getExperienceLabel()->getText(), std::to_string(40 + 28 * 8 * 300)) << "300 elapsed minutes";
}

TEST_F(ExpPanleTest, CollectingAsksWithTheDailyRoom) {
    setCharacter(30, R"("diamonds": 10)");
    today(30 * 10240 - 600);
    InteractiveWindow* opened = nullptr;
    ExpPanle* panel = openTab(opened);
    bob(30, 3601, 40);
    click(panel->getWorkButton());
    EXPECT_TRUE(tipSays("Only 600 experience fits today. Pay 10 diamonds anyway?"));
    answerTipBox(true);
    // Uid 9 as four little-endian bytes, then the type byte, 2 for work.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"0900000002"});
    EXPECT_EQ(panel->getLastCollect(), 2);
    wait(150);  // three started minutes: 40 + 30 x 8 x 3 = 760 above the room
    click(panel->getTakeButton());
    EXPECT_TRUE(tipSays("Only 600 experience fits today. Collect anyway?"));
    answerTipBox(true);
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"0900000001"});
    click(panel->getCleanButton());
    EXPECT_TRUE(tipSays(RechargeText)) << "a clean of 3601 s costs 20 diamonds: 10 fall short";
}

TEST_F(ExpPanleTest, NineDiamondsOfferTheRechargeTenProceed) {
    InteractiveWindow* opened = nullptr;
    ExpPanle* panel = openTab(opened);
    // An hour at level 28 brings 28 x 8 x 60 = 13440, which fits today's room, so the price
    // question comes without the daily warning. The price is 10: 9 diamonds are refused, exactly
    // 10 pass.
    bob(28, 3600, 40);
    setCharacter(30, R"("diamonds": 9)");
    click(panel->getWorkButton());
    EXPECT_TRUE(tipSays(RechargeText));
    answerTipBox(false);
    setCharacter(30, R"("diamonds": 10)");
    click(panel->getWorkButton());
    EXPECT_TRUE(tipSays("Pay 10 diamonds for 13440 experience (0)?"));
    answerTipBox(false);
}

// Mend: a take sent at once records its type too, so a refused clean does not make it a clean.
TEST_F(ExpPanleTest, ACleanClosesTheWindowATakeOrWorkKeepsIt) {
    setCharacter(30, R"("diamonds": 40)");
    InteractiveWindow* opened = nullptr;
    ExpPanle* panel = openTab(opened);
    bob(28, 3600, 40);
    // The last clean takes the window off its parent; this reference keeps the pointer readable
    // for the check after it.
    shared::Retainer keep(opened);
    answerNext(2217, R"({"message": "slave_collect_exp", "result": 2})");
    click(panel->getCleanButton());
    EXPECT_TRUE(tipSays("Pay 10 diamonds for 13440 experience (0)?"));
    answerTipBox(true);
    EXPECT_EQ(panel->getLastCollect(), 3);
    deliver("");
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough diamonds."});
    answerNext(2217, R"({"message": "slave_collect_exp", "experience": 70})");
    click(panel->getTakeButton());
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"0900000001"}) << "sent at once";
    // The answer is handled by the type recorded last. Were it still 3 here, the take's success
    // would close the window.
    EXPECT_EQ(panel->getLastCollect(), 1);
    EXPECT_EQ(toasts(), std::vector<std::string>{"You gained 70 experience."});
    EXPECT_NE(opened->getParent(), nullptr) << "a take keeps the window";
    click(panel->getWorkButton());
    answerTipBox(true);
    deliver("");
    EXPECT_NE(opened->getParent(), nullptr) << "work keeps it too";
    click(panel->getCleanButton());
    answerTipBox(true);
    deliver("");
    EXPECT_EQ(opened->getParent(), nullptr) << "a clean closes it";
}

TEST_F(ExpPanleTest, CollectAndReleaseResults) {
    InteractiveWindow* opened = nullptr;
    openTab(opened);
    bob(28, 3600, 40);
    shared::Retainer keep(opened);
    // Four codes give three toasts, so one of them stays silent. Code 2 is covered by the refused
    // clean above.
    for (int value : {1, 3, 4, 5}) deliver(R"({"message": "slave_collect_exp", "result": )" + std::to_string(value) + "}");
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Waiting", "That player is in a fight right now.",
                                                  "Today's experience is full."}));
    result("slave_release", 0);
    EXPECT_EQ(opened->getParent(), nullptr);
}

// Mend: the end of the servitude alerts once; a collect after it restarts nothing.
TEST_F(ExpPanleTest, TheServitudeEndAlertsOnceAndACollectAfterItRestartsNothing) {
    resetClock();
    InteractiveWindow* opened = nullptr;
    ExpPanle* panel = openTab(opened);
    bob(28, 2, 40);
    // The end of the countdown asks for the cage again. The usual answer carries the start state's
    // servitude of 7200 and would start a new countdown; this entry has none.
    answerNext(2232, R"({"message": "slave_cages", "cages": [{"index": 0, "state": 2, "uid": 9, "nickname": "Bob",
        "level": 28}]})");
    wait(3);
    EXPECT_EQ(panel->getCountdown()->getText(), "00:00:00");
    EXPECT_TRUE(tipSays("Bob has served the full time."));
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"09000000"});
    answerTipBox(true);
    // If a collect answer revived the finished countdown, the next three seconds would bring a
    // second request or alert.
    deliver(R"({"message": "slave_collect_exp", "experience": 5})");
    toasts();
    wait(3);
    EXPECT_TRUE(sentOpcodes().empty());
    EXPECT_EQ(tipBox(), nullptr);
}

}  // namespace
