/*
 * Plays the account login and the character registration against a game server harness and checks
 * both ends: the bytes the server receives and the results the callers get. The fixture answers
 * the Java device calls, sets a token and creates the front server; each test then tells the
 * server how to answer, logs in and runs frames until a callback has recorded something. The
 * server's script has to be set before the login is sent. Callbacks hold plain pointers to Caller
 * objects, which must outlive the pending login.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "dal/AccountInstance.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "engine/Clock.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "entities/AreaInfo.h"
#include "scene/Monitor.h"
#include "shared/function.h"
#include "support/GameServerHarness.h"
#include "testing/EngineFixture.h"
#include "testing/JavaHandlers.h"

using dal::AccountInstance;

namespace {

constexpr const char* Device = "com/orvik/kx/Device";
// The JNI signature of a method that takes nothing and returns a String; a handler is registered
// under class, name and signature together.
constexpr const char* TextResult = "()Ljava/lang/String;";

// A caller of the login, such as the loading scene.
struct Caller {
    // Results are collected in a list and not overwritten, so that a callback called twice is
    // noticed.
    void onResult(AccountInstance::RC_Login result) { results.push_back(result); }
    void onRegistered(bool ok) { registered.push_back(ok); }
    void onReady() { ++ready; }
    std::vector<AccountInstance::RC_Login> results;
    std::vector<bool> registered;
    int ready = 0;
};

class LoginTest : public ::testing::Test {
protected:
    // The version and package name answered here go out in the login request, so the expected
    // bytes in the first test depend on them, as they do on the token's three strings.
    void SetUp() override {
        engine::testing::registerJavaHandler(Device, "getVersion", TextResult,
                                             [](auto&) { return engine::JavaValue("1.0.2"); });
        engine::testing::registerJavaHandler(Device, "getPackageName", TextResult,
                                             [](auto&) { return engine::JavaValue("com.example.game"); });
        account = AccountInstance::getInstance();
        account->updateSDKAuthToken("gp", "user-1", "tok-9");
        ASSERT_NE(dal::FrontServer::getInstance(), nullptr);
    }
    // Runs before the fixture's members are destroyed, so the singletons go while the engine and
    // server still exist. A test's own settings, such as a shorter loginTimeout, go with the
    // account.
    void TearDown() override {
        dal::FrontServer::destroyInstance();
        AccountInstance::destroyInstance();
        scene::Monitor::destroyInstance();
    }

    void login(Caller& caller) { account->login(shared::bind(&Caller::onResult, &caller), &area); }
    // The limit is in wall seconds, apart from the engine clock that the time-out tests measure.
    bool resultArrives(const Caller& caller, double wallSeconds = 5) {
        return server.runUntil([&] { return !caller.results.empty(); }, wallSeconds);
    }

    engine::testing::EngineFixture engine;
    // Must stay above area, which is initialised from it; members are built in the order they are
    // declared.
    support::GameServerHarness server;
    entities::AreaInfo area = server.area(7);
    AccountInstance* account = nullptr;
    Caller caller;
};

}  // namespace

TEST_F(LoginTest, TheLoginRequestCarriesTheIdentityDeviceFactsAndArea) {
    server.command(R"({"cmd": "account", "result": 0})");
    login(caller);
    // Strings go out as a two-byte length, low byte first, then the text: 0200 6770 is "gp", and
    // 1000 announces the 16 letters of the package name. The area follows as 0700, which is 7. The
    // body has 46 bytes and the length field says 56, ten more than the body.
    EXPECT_EQ(server.waitFor("RECV "),
              "opcode=1 length=56 magic=DC6E reserved=0 extra=0 body="
              "020067700600757365722D310500746F6B2D390500312E302E32"
              "1000636F6D2E6578616D706C652E67616D650700");
    ASSERT_TRUE(resultArrives(caller));
    EXPECT_EQ(account->areaId, 7);
    EXPECT_EQ(dal::gCharacter->loginSdkName, "gp");
    EXPECT_EQ(dal::gCharacter->loginUserName, "user-1");
}

TEST_F(LoginTest, EachServerResultMapsToTheAccountsResult) {
    struct Case {
        int serverResult;
        AccountInstance::RC_Login expected;
        bool loggedIn;
    } cases[] = {
        {0, AccountInstance::RC_LOGIN_SUCCESS, true},
        {1, AccountInstance::RC_LOGIN_NEED_REGISTER, false},
        {3, AccountInstance::RC_LOGIN_REFUSED, false},
        {255, AccountInstance::RC_LOGIN_REFUSED, false},
    };
    // Each case has its own caller and sets the token again, which ends the login a successful
    // case leaves behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverResult);
        Caller one;
        server.command(R"({"cmd": "account", "result": )" + std::to_string(c.serverResult) + "}");
        account->updateSDKAuthToken("gp", "user-1", "tok-9");
        login(one);
        ASSERT_TRUE(resultArrives(one));
        // A few more frames give a second callback the chance to arrive, so the list comparison
        // proves exactly one result.
        server.runFrames(5);
        EXPECT_EQ(one.results, std::vector<AccountInstance::RC_Login>{c.expected});
        EXPECT_EQ(account->loggedIn, c.loggedIn);
    }
}

TEST_F(LoginTest, ALoggedInCharacterIsStoredFromTheFullUpdateAndLogged) {
    server.command(R"({"cmd": "account", "result": 0, "character": {"uid": 4242, "nickname": "Ysolde", "level": 12, "guild_id": 0, "energy": 80, "gold": 5000, "bound_diamonds": 9}})");
    engine::logcapture::clear();
    // Attached before the login, and the wait below is for this notice and not for the login
    // result, because the character's data is read right after it.
    dal::gCharacter->loginReadyEvent.attach(shared::bind(&Caller::onReady, &caller));
    login(caller);
    ASSERT_TRUE(server.runUntil([&] { return caller.ready > 0; }));
    EXPECT_EQ(caller.results, std::vector<AccountInstance::RC_Login>{AccountInstance::RC_LOGIN_SUCCESS});
    const auto& self = dal::gCharacter->selfInfo;
    EXPECT_EQ(self.uid, 4242u);
    EXPECT_EQ(self.nickname, "Ysolde");
    EXPECT_EQ(self.level, 12);
    EXPECT_EQ(dal::gCharacter->energy, 80);
    EXPECT_EQ(dal::gCharacter->wallet.gold, 5000u);
    EXPECT_EQ(dal::gCharacter->wallet.boundDiamonds, 9u);
    EXPECT_TRUE(self.self);
    auto lines = engine::logcapture::lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "user login success, uid=4242, nickname=Ysolde"), lines.end());
}

TEST_F(LoginTest, AFirstLoginRegistersWithTheChannelCodeAndBecomesReady) {
    server.command(R"({"cmd": "account", "result": 1, "character": {"uid": 77, "nickname": "", "profession": 2}})");
    login(caller);
    ASSERT_TRUE(resultArrives(caller));
    ASSERT_EQ(caller.results, std::vector<AccountInstance::RC_Login>{AccountInstance::RC_LOGIN_NEED_REGISTER});
    // Takes the login request off the server's output; otherwise the next wait for "RECV " would
    // return that line instead of the registration.
    server.waitFor("RECV opcode=1 ");
    dal::gCharacter->loginReadyEvent.attach(shared::bind(&Caller::onReady, &caller));
    dal::gCharacter->registerCharacter(entities::PROFESSION_MAGE, static_cast<entities::GenderType>(2), "channel-7",
                                       shared::bind(&Caller::onRegistered, &caller));
    // Two single bytes of 2 for profession and gender, then 0900 and the nine letters of
    // "channel-7": 13 bytes, and again a length ten higher, 23.
    EXPECT_EQ(server.waitFor("RECV "), "opcode=3 length=23 magic=DC6E reserved=0 extra=0 body=020209006368616E6E656C2D37");
    ASSERT_TRUE(server.runUntil([&] { return caller.ready > 0; }));
    server.runFrames(5);
    EXPECT_EQ(caller.registered, std::vector<bool>{true});
    EXPECT_EQ(caller.ready, 1);
    EXPECT_EQ(dal::gCharacter->selfInfo.uid, 77u);
    EXPECT_EQ(dal::gCharacter->selfInfo.profession, 2);
}

// Result 1 lets the login reach the registration step; there the server answers 3, which the
// callback reports as false.
TEST_F(LoginTest, ARefusedRegistrationReportsFalse) {
    server.command(R"({"cmd": "account", "result": 1, "register_result": 3})");
    login(caller);
    ASSERT_TRUE(resultArrives(caller));
    dal::gCharacter->registerCharacter(entities::PROFESSION_WARRIOR, entities::GENDER_MALE, "channel-7",
                                       shared::bind(&Caller::onRegistered, &caller));
    ASSERT_TRUE(server.runUntil([&] { return !caller.registered.empty(); }));
    EXPECT_EQ(caller.registered, std::vector<bool>{false});
}

TEST_F(LoginTest, ALoginWithoutAnAnswerTimesOutAndClosesTheConnection) {
    server.command(R"({"cmd": "account", "silent": true})");
    account->loginTimeout = 2;
    login(caller);
    // Shows that the request did reach the server, so the failure comes from the missing answer
    // and not from the connection.
    ASSERT_TRUE(server.sees("RECV opcode=1 "));
    ASSERT_TRUE(resultArrives(caller));
    EXPECT_EQ(caller.results, std::vector<AccountInstance::RC_Login>{AccountInstance::RC_LOGIN_NO_SERVER});
    EXPECT_TRUE(server.sees("CLIENT closed"));
    EXPECT_FALSE(account->isLoginPending());
    server.runFrames(60);  // past the time-out again: nothing more
    EXPECT_EQ(caller.results.size(), 1u);
}

TEST_F(LoginTest, TheDefaultTimeOutIsFifteenSeconds) {
    server.command(R"({"cmd": "account", "silent": true})");
    // Read before the login, so the measured time includes connecting. No result may come in the
    // first 14.5 seconds and one must be there by 15.05, which brackets the default of 15.
    const std::int64_t start = engine::Clock::engineMicroseconds();
    login(caller);
    ASSERT_TRUE(server.sees("RECV opcode=1 "));
    while (engine::Clock::engineMicroseconds() - start < 14'500'000) server.runFrames(1);
    EXPECT_TRUE(caller.results.empty());
    ASSERT_TRUE(resultArrives(caller));
    EXPECT_LE(engine::Clock::engineMicroseconds() - start, 15'050'000);
    EXPECT_EQ(caller.results, std::vector<AccountInstance::RC_Login>{AccountInstance::RC_LOGIN_NO_SERVER});
}

TEST_F(LoginTest, AnEmptyTokenFailsAtOnceWithAMessageAndSendsNothing) {
    engine::clearShownMessageBoxes();
    account->updateSDKAuthToken("gp", "user-1", "");
    login(caller);
    // Checked without running a frame: the callback is called inside login itself.
    EXPECT_EQ(caller.results, std::vector<AccountInstance::RC_Login>{AccountInstance::RC_LOGIN_REFUSED});
    ASSERT_EQ(engine::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::shownMessageBoxes()[0].text, "not provide sdk token yet!");
    EXPECT_EQ(engine::shownMessageBoxes()[0].title, "error");
    EXPECT_FALSE(server.hasSeen("CLIENT connected"));
    EXPECT_FALSE(account->isLoginPending());
}

TEST_F(LoginTest, ASecondLoginWhilePendingSendsNothingAndBothCallersGetTheOneResult) {
    server.command(R"({"cmd": "account", "result": 0})");
    Caller second;
    login(caller);
    login(second);
    ASSERT_TRUE(server.runUntil([&] { return !caller.results.empty() && !second.results.empty(); }));
    server.runFrames(20);
    EXPECT_EQ(caller.results, std::vector<AccountInstance::RC_Login>{AccountInstance::RC_LOGIN_SUCCESS});
    EXPECT_EQ(second.results, std::vector<AccountInstance::RC_Login>{AccountInstance::RC_LOGIN_SUCCESS});
    // sees uses up the line it finds, so the hasSeen checks below look for a second connection and
    // a second request.
    EXPECT_TRUE(server.sees("CLIENT connected"));
    EXPECT_TRUE(server.sees("RECV opcode=1 "));
    EXPECT_FALSE(server.hasSeen("CLIENT connected"));
    EXPECT_FALSE(server.hasSeen("RECV opcode=1 "));
}

TEST_F(LoginTest, NoUsableFrontServerFailsWithFive) {
    entities::AreaInfo empty;
    int refusedPort;
    {
        // The harness lives only in this block: it supplies a port number that nothing listens on
        // once it is destroyed.
        support::GameServerHarness gone;
        refusedPort = gone.port();
    }
    entities::AreaInfo refused;
    refused.frontServers.push_back({"127.0.0.1", refusedPort, 0});
    entities::AreaInfo named;
    // The port is that of the running server, so only the host differs: a name in place of a
    // numeric address is not accepted.
    named.frontServers.push_back({"localhost", server.port(), 0});
    struct Case {
        const char* name;
        const entities::AreaInfo* area;
    } cases[] = {{"no area", nullptr}, {"no front server", &empty}, {"refused", &refused}, {"not an address", &named}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Caller one;
        account->login(shared::bind(&Caller::onResult, &one), c.area);
        ASSERT_TRUE(resultArrives(one));
        server.runFrames(5);
        EXPECT_EQ(one.results, std::vector<AccountInstance::RC_Login>{AccountInstance::RC_LOGIN_NO_SERVER});
        EXPECT_FALSE(account->isLoginPending());
    }
}

// The loop above waits for its results; here no frame is run, so the callback must have been
// called before login returned.
TEST_F(LoginTest, ANullAreaFailsInsideTheCall) {
    account->login(shared::bind(&Caller::onResult, &caller), nullptr);
    EXPECT_EQ(caller.results, std::vector<AccountInstance::RC_Login>{AccountInstance::RC_LOGIN_NO_SERVER});
}

TEST_F(LoginTest, ANewTokenEndsTheLogin) {
    server.command(R"({"cmd": "account", "result": 0})");
    login(caller);
    ASSERT_TRUE(resultArrives(caller));
    ASSERT_TRUE(account->loggedIn);
    // Only the token differs, the user stays the same, and that alone clears loggedIn.
    account->updateSDKAuthToken("gp", "user-1", "tok-10");
    EXPECT_FALSE(account->loggedIn);
}
