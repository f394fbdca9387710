/*
 * Sends gift codes from the panel over real HTTP to a hub process on loopback, then checks the
 * toasts, the edit box, the mail windows and the hub's own request log. A test types a code,
 * presses the button and runs frames until no request is in flight, and only then reads the
 * outcome. At most one request is out at a time, and that waiting state has to survive a rebuild
 * of the panel.
 */
#include "ui/subject/VCodePanel.h"

#include <cstdlib>
#include <memory>

#include "dal/HubFixture.h"
#include "engine/EditBox.h"
#include "testing/WidgetHooks.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"
#include "ui/mail/MailWindow.h"
#include "ui/subject/SubjectWindow.h"

namespace {

using ui::subject::SubjectWindow;
using ui::subject::VCodePanel;

// The events window's gift-code panel against the web hub and the game server, both on loopback.
class VCodePanelTest : public support::CityWindowFixture {
protected:
    void SetUp() override {
        // The hub starts first because its port is known only once it runs.
        hub = std::make_unique<support::DevServer>(hubtest::kWebHub, std::vector<std::string>{});
        // A fatal failure in SetUp makes gtest skip the test body, while TearDown still runs.
        ASSERT_GT(hub->port(), 0);
        // Set before the base fixture starts up, so that the address is there when the game side
        // reads it. The last argument replaces a value already in the environment.
        setenv(GAME_HUB_PRIMARY_ENV, ("http://127.0.0.1:" + std::to_string(hub->port())).c_str(), 1);
        CityWindowFixture::SetUp();
        GameUtils::sharedGameUtils()->useBackupHubsite(false);
    }
    void TearDown() override {
        // The client goes before the scene, so that no answer arrives for windows already torn
        // down.
        engine::HttpClient::destroyInstance();
        CityWindowFixture::TearDown();
        unsetenv(GAME_HUB_PRIMARY_ENV);
    }
    VCodePanel* openPanel() {
        events = SubjectWindow::open();
        engine::testing::TestClock::runFrames(1);
        return events ? dynamic_cast<VCodePanel*>(events->getRightPanel()) : nullptr;
    }
    // Cleared first, because typed text is added to what the box holds and would run into the
    // limit of twelve.
    static void type(VCodePanel* panel, const std::string& code) {
        panel->getEditBox()->setText("");
        engine::testing::typeText(panel->getEditBox(), code);
    }
    // When this returns, the answer has been handled and its toast can be read. A timeout ends
    // only this helper, not the calling test.
    void redeem(VCodePanel* panel, const std::string& code) {
        type(panel, code);
        click(panel->getExchangeButton());
        ASSERT_TRUE(hubtest::runUntil(hubtest::httpIdle));
    }
    // Prepares a reply in place of the hub's usual one and waits for the OK, so that it is set
    // before the next request goes out. It serves one request: the next one gets the usual answer
    // again.
    void hubAnswer(int status, const std::string& body) {
        ASSERT_TRUE(hub->process().writeLine(R"({"cmd":"reply","path":"/stat_use_vcode.php","status":)" +
                                             std::to_string(status) + R"(,"body":)" + hubtest::jsonString(body) + "}"));
        ASSERT_FALSE(hub->process().waitForLine("OK ", 5).empty());
    }
    // Asks the hub for its log and keeps the request lines without their "REQ " prefix. An empty
    // read ends the loop as END does. The closing OK is read too, or it would be taken as the
    // answer to the next command.
    std::vector<std::string> hubLog() {
        hub->process().writeLine(R"({"cmd":"log"})");
        std::vector<std::string> lines;
        for (std::string line = hub->process().readLine(5); !line.empty() && line != "END";
             line = hub->process().readLine(5))
            if (line.rfind("REQ ", 0) == 0) lines.push_back(line.substr(4));
        hub->process().waitForLine("OK ", 5);
        return lines;
    }
    static int mailWindows() {
        return int(engine::testing::findAll<ui::mail::MailWindow>(engine::Director::getInstance()->getRunningScene()).size());
    }

    std::unique_ptr<support::DevServer> hub;
    SubjectWindow* events = nullptr;
};

TEST_F(VCodePanelTest, ElevenCharactersToastAndTwelveAreSentAsTheHubLogsThem) {
    VCodePanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    engine::testing::typeText(panel->getEditBox(), "GIFT0000000");
    click(panel->getExchangeButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"A gift code has 12 characters."});
    EXPECT_FALSE(panel->isWaiting());
    type(panel, "GIFT000000011234");
    EXPECT_EQ(panel->getEditBox()->getText(), "GIFT00000001") << "the box takes twelve";
    click(panel->getExchangeButton());
    ASSERT_TRUE(hubtest::runUntil(hubtest::httpIdle));
    // The log holds every request so far, so the single entry also shows that the eleven-character
    // code was never sent.
    EXPECT_EQ(hubLog(), std::vector<std::string>{"0 /stat_use_vcode.php?server_id=0&uid=1001&vcode_value=GIFT00000001"});
}

TEST_F(VCodePanelTest, EachResultOfTheHub) {
    VCodePanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    const char* texts[] = {"Redeemed: the reward is in your mail.", "This code was already used.", "No such code.",
                           "This code has expired.", "This code is for another server.",
                           "You already redeemed a code of this kind."};
    // Counts down so that 0, the success, comes last: it opens a mail window, which would break
    // the zero expected for the other results. The last digit of the code selects the hub's
    // answer.
    for (int result = 5; result >= 0; --result) {
        SCOPED_TRACE(result);
        // Discards toasts left from the round before.
        toasts();
        redeem(panel, "GIFT0000000" + std::to_string(result));
        EXPECT_EQ(toasts(), std::vector<std::string>{texts[result]});
        EXPECT_EQ(panel->getEditBox()->getText(), result == 0 ? "" : "GIFT0000000" + std::to_string(result));
        EXPECT_EQ(mailWindows(), result == 0 ? 1 : 0);
    }
    // Result 0 means success, so text that a lenient conversion would turn into 0 must not count
    // as a redeemed code.
    hubAnswer(200, "ok!");
    redeem(panel, "GIFT00000000");
    EXPECT_TRUE(toasts().empty()) << "a body that is no number is no success";
    EXPECT_FALSE(panel->isWaiting());
}

TEST_F(VCodePanelTest, AFailureThenASuccessGiveOneToastAndOneMailWindow) {
    VCodePanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // The body alone would mean success; the status of 500 has to win.
    hubAnswer(500, "0");
    redeem(panel, "GIFT00000000");
    EXPECT_TRUE(toasts().empty());
    EXPECT_FALSE(panel->isWaiting()) << "the button works again";
    redeem(panel, "GIFT00000000");
    EXPECT_EQ(toasts().size(), 1u);
    EXPECT_EQ(mailWindows(), 1);
}

TEST_F(VCodePanelTest, NothingIsSentWhileARequestWaits) {
    VCodePanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    engine::testing::typeText(panel->getEditBox(), "GIFT00000003");
    // No frame between the taps: the answer cannot arrive in between.
    panel->getExchangeButton()->activate(nullptr);
    panel->getExchangeButton()->activate(nullptr);
    EXPECT_TRUE(panel->isWaiting());
    ASSERT_TRUE(hubtest::runUntil(hubtest::httpIdle));
    // Two taps leave one request and, once it is answered, one toast.
    EXPECT_EQ(hubLog().size(), 1u);
    EXPECT_EQ(toasts().size(), 1u);
}

// Mend: rebuilding the panel (its tab tapped again) once forgot the request in flight.
TEST_F(VCodePanelTest, ARebuiltPanelStillWaitsForTheFirstAnswer) {
    VCodePanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    engine::testing::typeText(panel->getEditBox(), "GIFT00000003");
    panel->getExchangeButton()->activate(nullptr);
    // Puts a new panel in place of the old one, so from here on the right panel is fetched again
    // and the old pointer is left alone.
    events->onMenuClick(events->getVcodeButton());
    auto* rebuilt = dynamic_cast<VCodePanel*>(events->getRightPanel());
    ASSERT_NE(rebuilt, nullptr);
    // A full code is typed again, so that only the waiting state, and not the length check, can
    // hold back the second request.
    engine::testing::typeText(rebuilt->getEditBox(), "GIFT00000003");
    rebuilt->getExchangeButton()->activate(nullptr);
    EXPECT_TRUE(rebuilt->isWaiting());
    ASSERT_TRUE(hubtest::runUntil(hubtest::httpIdle));
    EXPECT_EQ(hubLog().size(), 1u);
    EXPECT_FALSE(rebuilt->isWaiting()) << "the answer to the old panel frees the new one";
}

TEST_F(VCodePanelTest, AWindowClosedBeforeTheAnswerShowsNothing) {
    VCodePanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    engine::testing::typeText(panel->getEditBox(), "GIFT00000000");
    panel->getExchangeButton()->activate(nullptr);  // closed before any frame could bring the answer
    // This code would succeed, so with the window still open there would be a toast and a mail
    // window.
    events->closeWindow(false);
    ASSERT_TRUE(hubtest::runUntil(hubtest::httpIdle));
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(mailWindows(), 0);
}

}  // namespace
