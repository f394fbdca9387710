/*
 * Checks the window a master opens on a slave, or a slave opens on its own uid, and mainly its
 * first tab, the interaction panel. The cage entry and the slave info decide which buttons,
 * rewards and covers the panel shows. A click is either refused on the spot with a toast,
 * confirmed in a message box, or sent at once; the server's result code then picks the toast and
 * whether the window closes. Tests that expect a close hold a Retainer, since the window has left
 * its parent by the time they look at it.
 */
#include "ui/slave/InteractiveWindow.h"

#include "dal/Slave.h"
#include "engine/CharMapLabel.h"
#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "shared/Retainer.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/slave/ExpPanle.h"
#include "ui/slave/InteractPanle.h"
#include "ui/slave/SlaveFixture.h"

namespace {

using ui::slave::InteractiveWindow;
using ui::slave::InteractPanle;

class InteractiveWindowTest : public support::SlaveFixture {
protected:
    // Runs one frame but does not wait for the opening requests to be answered. A test that
    // delivers its own cage and needs it to last calls deliver("") first.
    InteractiveWindow* openOn(unsigned uid) {
        InteractiveWindow* opened = InteractiveWindow::open(uid);
        EXPECT_NE(opened, nullptr);
        engine::testing::TestClock::runFrames(1);
        return opened;
    }
    // Sends the level and the remaining time as two messages; a negative time stands for a VIP
    // status that has run out.
    void vip(bool active, int level) {
        deliver(R"({"message": "vip_level", "vip_level": )" + std::to_string(level) + "}");
        deliver(R"({"message": "vip_info", "seconds": )" + std::string(active ? "86400" : "-5") + "}");
    }
};

TEST_F(InteractiveWindowTest, AMasterGetsBothTabsAndTheRewardsOfItsSlave) {
    InteractiveWindow* opened = openOn(9);
    EXPECT_EQ(sentBodies().front(), "09000000") << "every selection asks for the cage entry";
    InteractPanle* panel = opened->getInteractPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isMasterView());
    EXPECT_TRUE(panel->getReleaseButton()->isVisible());
    EXPECT_FALSE(panel->getResistButton()->isVisible());
    EXPECT_TRUE(panel->getVipCaption()->isVisible());
    EXPECT_EQ(panel->getCountLabel()->getText(), "Interactions left: 3/6");
    // The rewards scale with Bob's level 28: 28 x 1000, 28 x 43 and 28 x 400.
    EXPECT_EQ(panel->getRewardLabel(0)->getText(), "28000");
    EXPECT_EQ(panel->getRewardLabel(1)->getText(), "1204");
    EXPECT_EQ(panel->getRewardLabel(2)->getText(), "11200");
    opened->selectTab(1);
    EXPECT_NE(opened->getExpPanel(), nullptr);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(InteractiveWindowTest, ASlaveSeesResistAndRansomAndAnEmptySecondTab) {
    becomeSlave(3600);
    // A slave opens the window on its own uid. The rewards then follow Ann's level 40, so the
    // first one is 40 x 1000, and the second tab creates no experience panel.
    InteractiveWindow* opened = openOn(Own);
    InteractPanle* panel = opened->getInteractPanel();
    EXPECT_FALSE(panel->isMasterView());
    EXPECT_TRUE(panel->getResistButton()->isVisible());
    EXPECT_FALSE(panel->getReleaseButton()->isVisible());
    EXPECT_EQ(panel->getRewardLabel(0)->getText(), "40000") << "the master's level";
    opened->selectTab(1);
    EXPECT_EQ(opened->getExpPanel(), nullptr);
}

TEST_F(InteractiveWindowTest, AVanishedCageEntryClosesTheWindowUnlessTheExperiencePanelExists) {
    InteractiveWindow* opened = openOn(9);
    shared::Retainer keep(opened);
    // Visiting the second tab creates the experience panel, which stays alive after the switch
    // back. The second half of the test never visits it, so there the window has to close without
    // that panel's help.
    opened->selectTab(1);
    opened->selectTab(0);
    deliver(R"({"message": "slave_cages", "cages": [{"index": 0, "state": 1}]})");
    EXPECT_EQ(opened->getParent(), nullptr) << "the experience panel asks to close for a gone entry";
    EXPECT_EQ(windowsOf(ui::WINDOW_SLAVE), 1) << "and a new slave window takes its place";
    // Removes the replacement window and puts Bob back in his cage, so the second half starts
    // afresh.
    slaveWindow()->closeWindow(false);
    deliver(R"({"message": "slave_cages", "cages": [{"index": 0, "state": 2, "uid": 9, "level": 28}]})");
    InteractiveWindow* second = openOn(9);
    shared::Retainer keepSecond(second);
    deliver(R"({"message": "slave_cages", "cages": [{"index": 0, "state": 1}]})");
    EXPECT_EQ(second->getParent(), nullptr);
}

// Mend: a cool-down already over shows no cover and asks for nothing.
TEST_F(InteractiveWindowTest, TheCoolDownCoverCountsDownThenAsksForTheCage) {
    resetClock();
    InteractiveWindow* opened = openOn(9);
    InteractPanle* panel = opened->getInteractPanel();
    // The opening requests are answered first; their entry has a cool-down of 0 and would wipe out
    // the 90 seconds set next.
    deliver("");
    deliver(R"({"message": "slave_cages", "cages": [{"index": 0, "state": 2, "uid": 9, "level": 28, "cooldown": 90}]})");
    sentOpcodes();
    EXPECT_TRUE(panel->getCover()->isVisible());
    EXPECT_EQ(panel->getCoverCountdown()->getText(), "00:01:30");
    for (std::size_t i = 0; i < InteractPanle::kInteractionCount; ++i)
        EXPECT_FALSE(panel->getInteractionButton(i)->isEnabled());
    wait(30);
    EXPECT_EQ(panel->getCoverCountdown()->getText(), "00:01:00");
    EXPECT_TRUE(sentOpcodes().empty());
    // With the 30 seconds before, 91 have passed, one more than the cool-down, so the cover must
    // be gone.
    wait(61);
    EXPECT_FALSE(panel->getCover()->isVisible());
    EXPECT_TRUE(panel->getInteractionButton(0)->isEnabled());
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"09000000"}) << "once";
    deliver("");
    wait(5);
    EXPECT_TRUE(sentOpcodes().empty()) << "the answer's unchanged entry restarts nothing";
    EXPECT_FALSE(panel->getCover()->isVisible());
}

TEST_F(InteractiveWindowTest, ClicksSendInteractionsOrAreRefused) {
    InteractiveWindow* opened = openOn(9);
    shared::Retainer keep(opened);
    InteractPanle* panel = opened->getInteractPanel();
    shared::Retainer keepPanel(panel);
    sentOpcodes();
    click(panel->getInteractionButton(2));
    // The type byte is the button's index plus one, so button 2 sends 3 after the uid.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"0900000003"});
    EXPECT_EQ(toasts(), std::vector<std::string>{"You gained 1204 crystal."}) << "Bob's level 28 times 43";
    click(panel->getInteractionButton(1));
    EXPECT_EQ(toasts(), std::vector<std::string>{"VIP interactions need a higher VIP level."});
    EXPECT_TRUE(sentOpcodes().empty());
    deliver(R"({"message": "slave_info", "identity": 2, "interactions": 0})");
    // The avatar starts an interaction as well and passes the same check of the tries left; both
    // clicks stop before a request is sent.
    click(panel->getAvatarButton());
    click(panel->getInteractionButton(0));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"No tries left today.", "No tries left today."}));
    EXPECT_TRUE(sentOpcodes().empty());
    click(panel->getReleaseButton());
    EXPECT_TRUE(tipSays("Set Bob free?")) << "release needs no interaction left";
    answerTipBox(true);
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"09000000"});
    EXPECT_EQ(opened->getParent(), nullptr) << "a release that worked closes the window";
}

TEST_F(InteractiveWindowTest, VipInteractionsNeedTheFlagAndPrivilegeSixteen) {
    InteractiveWindow* opened = openOn(9);
    InteractPanle* panel = opened->getInteractPanel();
    // The last two cases differ in the level alone, 2 against 1, which shows that an active VIP
    // status is not enough. The first shows that the right level without it is refused too.
    struct Case {
        bool active;
        int level;
        bool allowed;
    } cases[] = {{false, 1, false}, {true, 2, false}, {true, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        vip(c.active, c.level);
        // Drops whatever the VIP messages caused, so the checks below see the click alone.
        sentOpcodes();
        click(panel->getInteractionButton(5));
        if (c.allowed) {
            // The VIP reward also follows Bob's level: 28 x 800 = 22400.
            EXPECT_TRUE(tipSays("Gain 22400 soul with this VIP interaction?"));
            answerTipBox(true);
            EXPECT_EQ(sentBodies(), std::vector<std::string>{"0900000006"});
        } else {
            EXPECT_EQ(toasts(), std::vector<std::string>{"VIP interactions need a higher VIP level."});
            EXPECT_TRUE(sentOpcodes().empty());
        }
    }
}

TEST_F(InteractiveWindowTest, ResultTables) {
    // Each row is delivered as a bare server message, with no click before it. A null toast means
    // that nothing may be shown, as for currency 3 or release code 3. None of these rows may close
    // the window, which is checked once after the loop.
    struct Case {
        const char* message;
        std::string fields;
        const char* toast;
    } cases[] = {
        {"slave_interactive", R"("currency": 1, "amount": 50)", "You gained 50 gold."},
        {"slave_interactive", R"("currency": 2, "amount": 5)", "You gained 5 soul."},
        {"slave_interactive", R"("currency": 4, "amount": 7)", "You gained 7 crystal."},
        {"slave_interactive", R"("currency": 3, "amount": 7)", nullptr},
        {"slave_interactive", R"("result": 2)", "Please wait a moment before trying again."},
        {"slave_interactive", R"("result": 3)", "No tries left today."},
        {"slave_interactive", R"("result": 4)", "You are not a VIP player."},
        {"slave_interactive", R"("result": 5)", "Not enough diamonds."},
        {"slave_interactive", R"("result": 6)", "That player is in a fight right now."},
        {"slave_resist", R"("result": 2)", "Please wait a moment before trying again."},
        {"slave_ransom", R"("result": 3)", "Not enough gold."},
        {"slave_release", R"("result": 1)", "Please wait a moment before trying again."},
        {"slave_release", R"("result": 2)", "That player is in a fight right now."},
        {"slave_release", R"("result": 3)", nullptr},
    };
    InteractiveWindow* opened = openOn(9);
    shared::Retainer keep(opened);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.message) + " " + c.fields);
        deliver(R"({"message": ")" + std::string(c.message) + R"(", )" + c.fields + "}");
        EXPECT_EQ(toasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
    }
    EXPECT_NE(opened->getParent(), nullptr);
    // Code 1 means the slave has been freed in the meantime. It stands outside the table because
    // confirming its alert closes the window the rows share.
    result("slave_interactive", 1);
    EXPECT_TRUE(tipSays("You are free again."));
    answerTipBox(true);
    EXPECT_EQ(opened->getParent(), nullptr) << "the freed alert closes the window";
}

}  // namespace
