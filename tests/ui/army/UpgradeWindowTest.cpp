/*
 * Tests the window that raises the nature level for soul. An army of nature 4 is delivered first,
 * and the nature level follows in a message of its own, before the window opens or while it is
 * open. The tests check the progress bar and title against that message, then the upgrade button
 * against the balance and the last level.
 */
#include "ui/army/UpgradeWindow.h"

#include "ui/HeroWindowFixture.h"
#include "dal/SentRequest.h"
#include "engine/Label.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"

namespace {

using engine::testing::TouchInput;
using ui::army::UpgradeWindow;

class ArmyUpgradeWindowTest : public support::HeroWindowTest {
protected:
    void SetUp() override {
        support::HeroWindowTest::SetUp();
        setLevel(40);
        deliver(R"({"message": "armies", "armies": [{"type": 1, "level": 1, "nature": 4}]})");
    }
    // Runs a frame after opening and gives null when no window is found.
    UpgradeWindow* open() {
        UpgradeWindow::open(entities::ARMY_SWORDSMAN);
        engine::testing::TestClock::runFrames(1);
        return engine::testing::findByType<UpgradeWindow>(scene);
    }
};

TEST_F(ArmyUpgradeWindowTest, ShowsTheBlessingAndFollowsTheNatureReply) {
    deliver(R"({"message": "army_nature", "level": 3, "experience": 12})");
    UpgradeWindow* window = open();
    ASSERT_NE(window, nullptr);
    // The bar's upper number follows the level: 30 at level 3 and 40 at level 4 below.
    EXPECT_EQ(window->getBarLabel()->getText(), "12/30");
    EXPECT_NE(engine::testing::findLabel(window, "Nature 4 level 3"), nullptr);
    // The window is already open, so label and title must be refreshed by the message alone.
    deliver(R"({"message": "army_nature", "level": 4, "experience": 2})");
    EXPECT_EQ(window->getBarLabel()->getText(), "2/40");
    EXPECT_NE(engine::testing::findLabel(window, "Nature 4 level 4"), nullptr);
}

// At level 3 one soul less than 1,000,000 is refused and exactly that amount is accepted. Level 10
// is tried with 5,000,000, so only the level can be the reason for the refusal.
TEST_F(ArmyUpgradeWindowTest, UpgradesWithEnoughSoulBelowTheLastLevel) {
    struct Case {
        const char* name;
        int level;
        std::uint32_t soul;
        std::vector<std::string> toasts;
        std::vector<std::string> requests;
    };
    const std::vector<Case> cases = {
        {"999,999 soul", 3, 999999, {"Not enough soul."}, {}},
        {"1,000,000 soul", 3, 1000000, {}, {sent(206, "")}},
        {"nature level 10", 10, 5000000, {"Highest level reached"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level and wallet are set anew for each case, because both outlast the window closed at
        // the end of the pass.
        deliver(R"({"message": "army_nature", "experience": 0, "level": )" + std::to_string(c.level) + "}");
        setWallet(0, c.soul, 0, 0);
        UpgradeWindow* window = open();
        // Drops earlier toasts, so only those of the tap are compared.
        toasts();
        TouchInput::tapNode(window->getUpgradeButton());
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(deliver(""), c.requests);
        // No reply changes the level here, and the same window must still be there after either
        // outcome.
        EXPECT_EQ(engine::testing::findByType<UpgradeWindow>(scene), window);
        window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

}  // namespace
