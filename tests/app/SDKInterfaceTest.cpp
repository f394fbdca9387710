/*
 * Checks that sign-in results reach the SDK object and its listeners on the main thread, also when
 * they start on another one. Calls are queued, and running frames carries them out, so each test
 * reports something, runs frames and then looks at the state and the logged events.
 */
#include "SDKInterface.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <thread>
#include <vector>

#include "MainThreadCalls.h"
#include "dal/AccountInstance.h"
#include "testing/EngineFixture.h"
#include "testing/TestClock.h"

extern "C" {
// The Java runtime finds these functions by name. Declaring them with C linkage lets the tests
// call the same entry points directly.
void Java_com_orvik_kx_SDK_nativeSetAuthSuccess(JNIEnv*, jclass);
void Java_com_orvik_kx_SDK_nativeSetLogout(JNIEnv*, jclass);
}

namespace {

using engine::testing::TestClock;

// Writes each event down as text together with the SDK's fields at that moment, so one comparison
// covers kind, order and values.
struct EventLog {
    SDKInterface* sdk;
    std::vector<std::string> events;
    void onAuth() { events.push_back("auth " + std::to_string(sdk->errorCode)); }
    void onLogin() { events.push_back("login " + sdk->userName + " " + sdk->token); }
};

class SDKInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThreadCalls::install();
        sdk = createSDK(false);
        // The handlers read through this pointer, so it is set before they are attached.
        log.sdk = sdk;
        sdk->authEvent.attach(shared::bind(&EventLog::onAuth, &log));
        sdk->loginEvent.attach(shared::bind(&EventLog::onLogin, &log));
    }
    void TearDown() override {
        destroySDK();
        dal::AccountInstance::destroyInstance();
        MainThreadCalls::uninstall();
    }
    engine::testing::EngineFixture engineState;
    SDKInterface* sdk = nullptr;
    EventLog log;
};

TEST_F(SDKInterfaceTest, ForeignThreadCallbacksFireInOrderOnTheNextFrames) {
    std::thread java([&] {
        Java_com_orvik_kx_SDK_nativeSetAuthSuccess(nullptr, nullptr);
        MainThreadCalls::post([this] { sdk->setLoginSuccess("player", "secret"); });
    });
    // After the join both calls are surely queued, yet no frame has run, so the checks below must
    // still find nothing changed.
    java.join();
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(sdk->loggedIn) << "nothing changes on the Java thread";
    TestClock::runFrames(3);
    EXPECT_TRUE(sdk->loggedIn);
    EXPECT_EQ(log.events, (std::vector<std::string>{"auth 0", "login player secret"}));
}

TEST_F(SDKInterfaceTest, AuthFailKeepsLoginStateAndSuccessSetsIt) {
    sdk->setAuthFail(7, "denied");
    TestClock::runFrames(1);
    EXPECT_FALSE(sdk->loggedIn);
    EXPECT_EQ(sdk->errorText, "denied");
    sdk->setAuthSuccess();
    TestClock::runFrames(1);
    EXPECT_TRUE(sdk->loggedIn);
    // Success also resets the error code, from the 7 of the failure to 0.
    EXPECT_EQ(log.events, (std::vector<std::string>{"auth 7", "auth 0"}));
}

TEST_F(SDKInterfaceTest, LogoutClearsIdentityAndTheAccount) {
    sdk->setLoginSuccess("player", "secret");
    // The account keeps a flag of its own, which a logout has to clear along with the SDK's name
    // and token.
    dal::AccountInstance::getInstance()->loggedIn = true;
    Java_com_orvik_kx_SDK_nativeSetLogout(nullptr, nullptr);
    TestClock::runFrames(3);
    EXPECT_TRUE(sdk->userName.empty());
    EXPECT_TRUE(sdk->token.empty());
    EXPECT_FALSE(dal::AccountInstance::getInstance()->loggedIn);
}

}  // namespace
