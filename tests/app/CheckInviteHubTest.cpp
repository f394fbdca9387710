/*
 * Sends a stored invitation to the web hub through checkInvite and compares three things: the
 * requests the hub logged, the responses the client logged and the request id left in the
 * settings. SetUp loads the server list first, because the selected area's id is part of the
 * request. Each test then fills the three kx_ settings and runs the check. A 200 response empties
 * the stored id, while the failures tried here leave it in place for another attempt.
 */
#include <gtest/gtest.h>

#include "FBInterface.h"
#include "dal/AccountInstance.h"
#include "dal/Character.h"
#include "dal/HubFixture.h"
#include "dal/ServerListLoader.h"
#include "engine/Settings.h"
#include "entities/AreaInfo.h"

namespace {

// The invitation check over real HTTP against the web hub, which answers it through its
// Facebook check module.
class CheckInviteHubTest : public hubtest::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        dal::ServerListLoader* loader = dal::ServerListLoader::getInstance();
        loader->load();
        // Waits for the loader and for HTTP as a whole, so that the list's own traffic is over
        // before the hub's log is cleared below.
        ASSERT_TRUE(hubtest::runUntil([&] { return !loader->isLoading() && hubtest::httpIdle(); }));
        ASSERT_NE(loader->getSelectedAreaInfo(), nullptr);
        areaId = loader->getSelectedAreaInfo()->id;
        command(R"({"cmd":"clear"})");
        // The uid is the character's login name, not the account's.
        dal::AccountInstance::getInstance()->userName = "account name";
        character = std::make_unique<dal::Character>();
        character->loginUserName = "player 1";
        FBInstance()->setFbUserName("Ann");
    }
    // Takes things down in the reverse order of SetUp: the character, the account, the server list
    // and last the hub.
    void TearDown() override {
        FBInstance()->onCheckInviteBack(false);
        character.reset();
        dal::AccountInstance::destroyInstance();
        dal::ServerListLoader::destroyInstance();
        HubFixture::TearDown();
    }

    static void storeInvitation(const char* requestId, const char* fromId, const char* type) {
        engine::Settings* settings = engine::Settings::getInstance();
        settings->setString("kx_requestId", requestId);
        settings->setString("kx_fbid", fromId);
        settings->setString("kx_type", type);
    }

    // A failed ASSERT leaves only this helper: the test is marked as failed, but the caller's next
    // lines still run.
    void checkAndWait() {
        FBInstance()->checkInvite();
        ASSERT_TRUE(hubtest::runUntil(hubtest::httpIdle));
    }

    static std::string storedRequestId() { return engine::Settings::getInstance()->getString("kx_requestId"); }

    unsigned areaId = 0;
    std::unique_ptr<dal::Character> character;
};

// The uid comes from the character, with the space of "player 1" sent as a plus, and serverId is
// the selected area's id. The second check finds no stored request id and has to send nothing.
TEST_F(CheckInviteHubTest, AnAcceptedInvitationIsSentOnceAndForgotten) {
    storeInvitation("req9", "fb77", "invite");
    checkAndWait();
    EXPECT_EQ(hubLog(), (std::vector<std::string>{"0 /fb/CheckInvite.php?requestid=req9&uid=player+1&username=Ann"
                                                  "&fromid=fb77&type=invite&serverId=" +
                                                  std::to_string(areaId)}));
    EXPECT_TRUE(hubtest::logHas("response:200"));
    EXPECT_EQ(storedRequestId(), "");

    command(R"({"cmd":"clear"})");
    checkAndWait();
    EXPECT_TRUE(hubLog().empty());
}

// The site itself answers an empty player name with 400; the 404, the 500 and the dropped
// connection are scripted. After each of them the id must still be "req9".
TEST_F(CheckInviteHubTest, ARefusedOrFailedCheckKeepsTheInvitationForTheNextLogin) {
    struct Case {
        const char* name;
        std::string script;  // a scripted hub answer; empty: the site itself answers
        const char* userName;
        const char* log;
    };
    const std::vector<Case> cases = {
        {"no player", "", "", "response:400"},
        {"not found", R"({"cmd":"reply","path":"/fb/CheckInvite.php","status":404})", "player 1", "response:404"},
        {"server error", R"({"cmd":"reply","path":"/fb/CheckInvite.php","status":500})", "player 1", "response:500"},
        {"dropped", R"({"cmd":"reply","path":"/fb/CheckInvite.php","drop":true})", "player 1", "response:"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that a response logged by the case before cannot satisfy this
        // one's checks.
        engine::logcapture::clear();
        storeInvitation("req9", "fb77", "invite");
        character->loginUserName = c.userName;
        if (!c.script.empty()) command(c.script);
        checkAndWait();
        EXPECT_TRUE(hubtest::logHas(c.log)) << c.name;
        EXPECT_FALSE(hubtest::logHas("response:200")) << c.name;
        EXPECT_EQ(storedRequestId(), "req9") << c.name;
    }
    // The kept invitation goes out again and is accepted this time.
    engine::logcapture::clear();
    // The last case left "player 1" as the login name, and no new reply is scripted, so the site
    // itself answers and accepts.
    checkAndWait();
    EXPECT_TRUE(hubtest::logHas("response:200"));
    EXPECT_EQ(storedRequestId(), "");
}

// Each row leaves one of the three fields empty. HTTP must be idle straight after the call, with
// no waiting, which shows that no request was even started.
TEST_F(CheckInviteHubTest, AnIncompleteInvitationSendsNothing) {
    const std::vector<std::vector<const char*>> incomplete = {
        {"", "fb77", "invite"}, {"req9", "", "invite"}, {"req9", "fb77", ""}};
    for (const auto& fields : incomplete) {
        storeInvitation(fields[0], fields[1], fields[2]);
        FBInstance()->checkInvite();
        EXPECT_TRUE(hubtest::httpIdle());
    }
    EXPECT_TRUE(hubLog().empty());
}

}  // namespace
