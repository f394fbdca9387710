// The bridges against the app's Java classes in a real JVM, started by this program: every call
// goes through JNI to the classes of java/, which record what reached them.
#include <gtest/gtest.h>
#include <jni.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AdSDKInterface.h"
#include "Device.h"
#include "FBInterface.h"
#include "JavaThreadValues.h"
#include "MainThreadCalls.h"
#include "SDKGPS.h"
#include "SDKInterface.h"
#include "SDKLoginFB.h"
#include "dal/AccountInstance.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Novice.h"
#include "dal/ServerListLoader.h"
#include "engine/Director.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "testing/EngineFixture.h"
#include "testing/TestClock.h"
#include "ui/TipBlock.h"
#include "ui/TipText.h"

extern "C" {
// The entry points that Java calls as native methods. The tests call them directly, in place of
// the Java side, so the names and parameters here must match the definitions exactly: with C
// linkage a wrong parameter list still links.
void Java_com_orvik_kx_SDK_nativeSetAuthFail(JNIEnv*, jclass, jint, jstring);
void Java_com_orvik_kx_SDK_nativeRecharge(JNIEnv*, jclass);
void Java_com_orvik_kx_SDK_nativeBindFbCallback(JNIEnv*, jclass, jint, jstring);
jstring Java_com_orvik_kx_SDK_nativeGetSDKType(JNIEnv*, jclass);
jstring Java_com_orvik_kx_SDK_nativeGetUsername(JNIEnv*, jclass);
jint Java_com_orvik_kx_SDK_nativeGetServerId(JNIEnv*, jclass);
}

namespace {

using engine::JavaBridge;
using engine::testing::TestClock;

// JNI looks classes up by names with slashes, not dots.
constexpr const char* kCallLog = "com/orvik/kx/CallLog";

// One JVM for the whole program, on the Java side's classes.
JavaVM* startJvm() {
    // The static runs the start-up once, because a process cannot create a second JVM. A failed
    // start is remembered as null as well, and SetUp then fails every test.
    static JavaVM* vm = [] {
        // The option only points into this string, so it has to live until JNI_CreateJavaVM
        // returns.
        std::string classPath = std::string("-Djava.class.path=") + GAME_JAVA_CLASSES;
        JavaVMOption option{classPath.data(), nullptr};
        JavaVMInitArgs args{JNI_VERSION_1_8, 1, &option, JNI_FALSE};
        JavaVM* created = nullptr;
        void* env = nullptr;
        return JNI_CreateJavaVM(&created, &env, &args) == JNI_OK ? created : nullptr;
    }();
    return vm;
}

// The Java side's record, without the thread names.
std::vector<std::string> javaCalls() {
    std::vector<std::string> calls;
    std::string all = JavaBridge::callStaticString(kCallLog, "joined", "()Ljava/lang/String;");
    for (size_t start = 0; start < all.size();) {
        size_t end = all.find('\n', start);
        // The last line may have no newline after it; it then runs to the end, and the next start
        // lies past the text, which ends the loop.
        if (end == std::string::npos) end = all.size();
        std::string line = all.substr(start, end - start);
        // Cuts at the last " @", where the thread name begins, so an argument that contains the
        // same characters stays whole. A line without the mark is kept as it is.
        calls.push_back(line.substr(0, line.rfind(" @")));
        start = end + 1;
    }
    return calls;
}

void clearJavaCalls() { JavaBridge::callStaticVoid(kCallLog, "clear", "()V"); }

// Searches the captured engine log for a part of a line.
bool logHas(const std::string& text) {
    for (const std::string& line : engine::logcapture::lines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

class BridgeCallsTest : public ::testing::Test {
protected:
    // The JVM must be handed to the bridge before an environment can be asked for. The records are
    // cleared last, so that nothing the preparation caused is taken for a call of the test.
    void SetUp() override {
        ASSERT_NE(startJvm(), nullptr);
        JavaBridge::setJavaVm(startJvm());
        env = JavaBridge::getEnv();
        ASSERT_NE(env, nullptr);
        engine::Director::getInstance()->runScene(engine::Scene::create());
        TestClock::runFrames(1);
        MainThreadCalls::install();
        clearJavaCalls();
        ui::TipText::clearShownRecord();
    }
    // Undoes everything a test may have created, whether or not it did. Some tests have already
    // destroyed the SDK or the character themselves, so these steps must also work when there is
    // nothing left to remove. The last frame runs after all of them.
    void TearDown() override {
        JavaThreadValues::uninstall();
        MainThreadCalls::uninstall();
        destroySDK();
        character.reset();
        dal::AccountInstance::destroyInstance();
        dal::ServerListLoader::destroyInstance();
        ui::TipBlock::close();
        TestClock::runFrames(1);
    }

    jstring javaText(const char* text) { return env->NewStringUTF(text); }
    std::string textOf(jstring text) { return JavaBridge::toUtf8(text); }

    // Declared first, so the engine is up before the other members and goes down after the
    // character.
    engine::testing::EngineFixture engineState;
    JNIEnv* env = nullptr;
    std::unique_ptr<dal::Character> character;
};

// One row for each bridge method: the call, the record expected on the Java side and the answer
// expected back. Both directions are checked, because a getter that failed to reach Java could
// still return a plausible empty text.
TEST_F(BridgeCallsTest, EveryBridgeMethodReachesItsJavaMethod) {
    struct Row {
        const char* what;
        std::function<std::string()> call;  // the bridge's answer; "" for an action
        std::vector<std::string> javaSide;
        std::string answer;
    };
    // The rows capture these objects by reference, so they have to outlive the table.
    SDKGPS gps;
    SDKLoginFB fb;
    gps.init();
    fb.init();
    AdSDKInterface* analytics = AdSDKInstance();
    FBInterface* facebook = FBInstance();
    Device* device = Device::getInstance();
    // Wraps a call without a result so that it returns an empty text and fits the same row type as
    // the getters. The function is captured by value because the parameter is gone by the time the
    // row runs.
    auto action = [](std::function<void()> run) {
        return [run] {
            run();
            return std::string();
        };
    };
    const std::vector<Row> rows = {
        {"store account login view", action([&] { gps.switchToLoginView(); }), {"sdk_switchToLoginView"}, ""},
        {"store account login", action([&] { gps.doLogin("http://res"); }), {"sdk_doLogin http://res"}, ""},
        {"facebook login view", action([&] { fb.switchToLoginView(); }), {"sdk_switchToFbLoginView"}, ""},
        {"facebook login", action([&] { fb.doLogin("http://res"); }), {"sdk_doFbLogin http://res"}, ""},
        {"appsflyer event", action([&] { analytics->appsflyerEvent("login", "v"); }), {"appsflyer_event login v"}, ""},
        {"ga event", action([&] { analytics->gaEventLog("Level 5", false); }), {"ga_eventLog Level 5"}, ""},
        {"tapjoy level", action([&] { analytics->tapjoyLevelComplete(3); }), {"tapjoy_LevelComplete 3"}, ""},
        {"contact us", action([&] { analytics->contactUs(); }), {"contactUs"}, ""},
        {"invite friends", action([&] { facebook->inviteFriends(7); }), {"sdk_FbInviteFriends 7"}, ""},
        {"invite back", action([&] { facebook->inviteFriendsBack("a,b"); }), {"sdk_inviteFriendsBack a,b"}, ""},
        {"old players", action([&] { facebook->getOldPlayerFromFriends(); }), {"sdk_getOldPlayer"}, ""},
        {"share", action([&] { facebook->share("a", "b", "c", "d", "e"); }), {"sdk_fbShare a b c d e"}, ""},
        {"bind", action([&] { facebook->bindFbAccount(); }), {"sdk_clearFbCache", "sdk_bindFbAccount"}, ""},
        {"clear cache", action([&] { facebook->clearCache(); }), {"sdk_clearFbCache"}, ""},
        {"active event", action([&] { facebook->activeEvent(); }), {"sdk_fbActiveEvent"}, ""},
        {"wifi", [&] { return std::string(device->isWifi() ? "true" : "false"); }, {"isWifi"}, "true"},
        {"device name", [&] { return device->getDeviceName(); }, {"getDeviceName"}, "desktop"},
        {"keep screen on", action([&] { device->keepScreenOn(); }), {"keepScreenOn"}, ""},
        {"imei", [&] { return device->getIMEI(); }, {"getIMEI"}, ""},
        {"mac", [&] { return device->getMAC(); }, {"getMAC"}, ""},
        {"version", [&] { return device->getVersion(); }, {"getVersion"}, "1.0.0"},
        {"package", [&] { return device->getPackageName(); }, {"getPackageName"}, "com.velmoran.duskreach"},
        {"upgrade", action([&] { device->doUpgrade(true, "http://new", "2.0", "please"); }),
         {"doUpgrade true http://new 2.0 please"}, ""},
        {"start-up", action([&] { device->onStartup(); }), {"onStartup"}, ""},
        {"clear app cache", action([&] { device->doClearCache(); }), {"doClearCache"}, ""},
        {"save folder", [&] { return device->getResourceSaveDir(); }, {"getResourceSaveDir"}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Without this each row would also see the calls of the rows before it. An exact
        // comparison then catches additional calls too, such as binding, which must clear the
        // cache first and then bind, in that order.
        clearJavaCalls();
        EXPECT_EQ(row.call(), row.answer);
        EXPECT_EQ(javaCalls(), row.javaSide);
    }
    // Checked once for all rows: no lookup of a Java method failed and no Java call threw.
    EXPECT_FALSE(logHas("not found"));
    EXPECT_FALSE(logHas("threw"));
}

// Two recharges give one analytics event. The first sets a marker in the character's tutorial
// service, and the second finds it set.
TEST_F(BridgeCallsTest, OnlyTheFirstOnceEventOfACharacterIsSent) {
    ASSERT_NE(dal::FrontServer::getInstance(), nullptr);  // its tutorial service keeps the once marker
    for (int i = 0; i < 2; ++i) Java_com_orvik_kx_SDK_nativeRecharge(env, nullptr);
    EXPECT_TRUE(javaCalls().empty()) << "the recharge takes effect on the main thread";
    // The native call only queues its work, which runs with the next frames.
    TestClock::runFrames(2);
    EXPECT_EQ(javaCalls(), std::vector<std::string>{"ga_eventLog Purchase users"});
    EXPECT_TRUE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_PURCHASED));
    dal::FrontServer::destroyInstance();

    // An event that is not once is always sent.
    clearJavaCalls();
    // The last argument says whether the event is a once event. With false there is no marker to
    // consult, so both calls reach Java, even though the front server has been destroyed.
    for (int i = 0; i < 2; ++i) AdSDKInstance()->gaEventLog("Level 10", false);
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"ga_eventLog Level 10", "ga_eventLog Level 10"}));
}

// Code 1000 is handled as a cancelled login: listeners hear nothing, but the waiting block must
// still close. With any other code, here 7, the event is raised and the listener can read the code
// from the SDK object.
TEST_F(BridgeCallsTest, AFacebookLoginCancelledWithCode1000RaisesNoEvent) {
    SDKInterface* sdk = createSDK(true);
    std::vector<int> events;
    // The event carries no arguments, so the recorder reads the error code at the moment it is
    // called.
    struct Recorder {
        SDKInterface* sdk;
        std::vector<int>* events;
        void onAuth() { events->push_back(sdk->errorCode); }
    } recorder{sdk, &events};
    sdk->authEvent.attach(shared::bind(&Recorder::onAuth, &recorder));
    struct Case {
        int code;
        std::vector<int> events;
    };
    for (const Case& c : {Case{1000, {}}, Case{7, {7}}}) {
        SCOPED_TRACE(c.code);
        events.clear();
        sdk->switchToLoginView();
        // Opening the login view puts up the block that the failure has to remove. Without this
        // check the later one could pass because no block was ever shown.
        ASSERT_TRUE(ui::TipBlock::isShown());
        Java_com_orvik_kx_SDK_nativeSetAuthFail(env, nullptr, c.code, javaText("no login"));
        TestClock::runFrames(3);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(ui::TipBlock::isShown());
        EXPECT_FALSE(sdk->loggedIn);
    }
    EXPECT_EQ(sdk->errorText, "no login");
}

// Java may ask for these values on a thread of its own, where the game's objects must not be
// touched. The getters therefore answer from values that the main thread keeps up to date, and
// asking must not create a singleton as a side effect.
TEST_F(BridgeCallsTest, GettersAnswerTheSessionsValuesFromAnyThreadAndMakeNoSingleton) {
    JavaThreadValues::install();
    auto askOnJavaThread = [] {
        std::vector<std::string> answers;
        std::thread java([&] {
            // A JNI environment is valid only on the thread it belongs to, so the fixture's one
            // cannot be used here.
            JNIEnv* threadEnv = JavaBridge::getEnv();
            answers.push_back(JavaBridge::toUtf8(Java_com_orvik_kx_SDK_nativeGetSDKType(threadEnv, nullptr)));
            answers.push_back(JavaBridge::toUtf8(Java_com_orvik_kx_SDK_nativeGetUsername(threadEnv, nullptr)));
            answers.push_back(std::to_string(Java_com_orvik_kx_SDK_nativeGetServerId(threadEnv, nullptr)));
        });
        // Joining first makes it valid to read the answers without a lock.
        java.join();
        return answers;
    };
    // Before there is a session, the texts are empty and the server id is 0.
    EXPECT_EQ(askOnJavaThread(), (std::vector<std::string>{"", "", "0"}));
    EXPECT_EQ(dal::ServerListLoader::instanceIfExists(), nullptr);

    // The character's login name, not the account's.
    dal::AccountInstance::getInstance()->userName = "account-name";
    character = std::make_unique<dal::Character>();
    character->loginUserName = "player-1";
    createSDK(false);
    // The values are refreshed on a frame, so a change in the session is not visible to Java until
    // one has run.
    TestClock::runFrames(1);
    EXPECT_EQ(askOnJavaThread(), (std::vector<std::string>{"gps", "player-1", "0"}));

    character.reset();
    destroySDK();
    TestClock::runFrames(1);
    // The old name and SDK type must not survive the end of the session.
    EXPECT_EQ(askOnJavaThread(), (std::vector<std::string>{"", "", "0"}));
}

// A nonzero code is a failed binding and changes only the toast. Code 0 makes the Facebook id the
// login name, sets the SDK name to "fb" and stores both in the settings, again on the main thread
// and not within the native call.
TEST_F(BridgeCallsTest, ASuccessfulFacebookBindingIsStoredWithTheFacebookId) {
    character = std::make_unique<dal::Character>();
    character->loginUserName = "player-1";
    character->loginSdkName = "gps";
    Java_com_orvik_kx_SDK_nativeBindFbCallback(env, nullptr, 3, javaText("fb-13"));
    TestClock::runFrames(2);
    EXPECT_EQ(character->loginUserName, "player-1");
    Java_com_orvik_kx_SDK_nativeBindFbCallback(env, nullptr, 0, javaText("fb-42"));
    EXPECT_EQ(character->loginUserName, "player-1") << "nothing changes on the Java side's call";
    TestClock::runFrames(2);
    EXPECT_EQ(character->loginUserName, "fb-42");
    EXPECT_EQ(character->loginSdkName, "fb");
    EXPECT_EQ(engine::Settings::getInstance()->getString("character.username"), "fb-42");
    EXPECT_EQ(engine::Settings::getInstance()->getString("character.sdk"), "fb");
    const auto& toasts = ui::TipText::shownRecord();
    // One toast for each call, in call order: the failure with code 3, then the success.
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].text, "facebook_bind_failed");
    EXPECT_EQ(toasts[1].text, "facebook_bind_success");

    // Without a session there is nothing to store the binding in.
    character.reset();
    // The binding may arrive after the character is gone. It is then logged and dropped.
    Java_com_orvik_kx_SDK_nativeBindFbCallback(env, nullptr, 0, javaText("fb-43"));
    TestClock::runFrames(2);
    EXPECT_TRUE(logHas("facebook binding without a session, not stored"));
}

}  // namespace
