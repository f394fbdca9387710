#include "support/ServiceFixture.h"

#include "GameUtils.h"
#include "dal/AccountInstance.h"
#include "dal/Character.h"
#include "engine/JavaBridge.h"
#include "entities/AreaInfo.h"
#include "scene/Monitor.h"
#include "shared/function.h"
#include "support/LogLines.h"
#include "support/UiResources.h"
#include "testing/JavaHandlers.h"
#include "testing/TestClock.h"
#include "ui/TipText.h"

namespace support {

namespace {

constexpr const char* Device = "com/orvik/kx/Device";
constexpr const char* TextResult = "()Ljava/lang/String;";

struct LoginWatch {
    // The services are tested without the screens: the monitor the login started would switch
    // scenes at login ready and queue popups; gone before then, its handlers do nothing.
    void onResult(dal::AccountInstance::RC_Login value) {
        result = value;
        scene::Monitor::destroyInstance();
    }
    void onReady() { ready = true; }
    dal::AccountInstance::RC_Login result = dal::AccountInstance::RC_LOGIN_NO_SERVER;
    bool ready = false;
};

}  // namespace

void ServiceFixture::SetUp() {
    ASSERT_TRUE(tables.parse());
    GameUtils::purgeGameUtils();  // the texts are read again from the copy
    resetClock();
    engine::testing::registerJavaHandler(Device, "getVersion", TextResult,
                                         [](auto&) { return engine::JavaValue("1.0.2"); });
    engine::testing::registerJavaHandler(Device, "getPackageName", TextResult,
                                         [](auto&) { return engine::JavaValue("com.example.game"); });
    logIn();
}

void ServiceFixture::logIn() {
    server.command(R"({"cmd": "account", "result": 0, "character": )" + character() +
                   R"(, "start": )" + startState() + "}");
    enter();
}

void ServiceFixture::logInAgain() {
    ServiceFixture::TearDown();
    enter();
}

void ServiceFixture::enter() {
    session = dal::FrontServer::getInstance();
    ASSERT_NE(session, nullptr);
    ASSERT_FALSE(loggedStartingWith("duplicate packet handler when register")) << "a handler registered twice";
    beforeLogin();
    dal::AccountInstance* account = dal::AccountInstance::getInstance();
    account->updateSDKAuthToken("gp", "user-1", "tok-9");
    LoginWatch watch;
    dal::gCharacter->loginReadyEvent.once(shared::bind(&LoginWatch::onReady, &watch));
    const entities::AreaInfo area = server.area(7);
    account->login(shared::bind(&LoginWatch::onResult, &watch), &area);
    ASSERT_TRUE(server.waitOnServer([&] { return watch.ready; })) << "no login ready";
    ASSERT_EQ(watch.result, dal::AccountInstance::RC_LOGIN_SUCCESS);
    deliver("");  // the login request itself stays out of the test's requests
    ui::TipText::clearShownRecord();
    resetClock();
}

void ServiceFixture::TearDown() {
    dal::FrontServer::destroyInstance();  // before the tables: items point at their templates
    dal::AccountInstance::destroyInstance();
    scene::Monitor::destroyInstance();
}

ServiceFixture::~ServiceFixture() { forgetSceneState(); }

void ServiceFixture::resetClock() {
    engine::testing::TestClock::setWallClock(Now);
    engine::testing::TestClock::setUtcOffset(UtcOffset);
}

}  // namespace support
