/*
 * Calls the device, analytics, social and store wrappers with the desktop's Java handlers
 * installed, then searches the captured log for lines beginning with "java: ", each of which
 * counts as a call without an answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "DeviceAndroid.h"
#include "HostJavaSide.h"
#include "SDKAppsflyer.h"
#include "SDKFB.h"
#include "SDKGAB.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"

namespace {

class DesktopJavaSideTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing comes before installing, since the other way round it would remove the handlers
        // just installed.
        engine::JavaBridge::clearHandlersAndCalls();
        engine::logcapture::clear();
        installHostJavaSide("/tmp/");
    }
    void TearDown() override { engine::JavaBridge::clearHandlersAndCalls(); }

    // Searching backwards from position 0 can match only at the start of a line, so this is a
    // prefix test. ADD_FAILURE does not stop the test, so every such line is reported, not just
    // the first.
    static int unanswered() {
        int count = 0;
        for (const std::string& line : engine::logcapture::lines()) {
            if (line.rfind("java: ", 0) == 0) {
                ADD_FAILURE() << line;
                ++count;
            }
        }
        return count;
    }
};

// The desktop host stands in for the phone's Java side: every static call the game's wrappers make
// reaches an answer, so the demo's log names no missing method.
TEST_F(DesktopJavaSideTest, EveryCallOfTheGamesJavaWrappersIsAnswered) {
    DeviceAndroid device;
    EXPECT_TRUE(device.isWifi());
    EXPECT_FALSE(device.getDeviceName().empty());
    device.keepScreenOn();
    device.getIMEI();
    device.getMAC();
    EXPECT_FALSE(device.getVersion().empty());
    EXPECT_FALSE(device.getPackageName().empty());
    device.doUpgrade(false, "http://127.0.0.1/app", "1.0.1", "new");
    device.onStartup();
    device.doClearCache();
    // The folder is the one SetUp passed to installHostJavaSide.
    EXPECT_EQ(device.getResourceSaveDir(), "/tmp/");

    SDKAppsflyer analytics;
    analytics.appsflyerEvent("level", "5");
    analytics.gaEventLog("tutorial_completed", false);
    analytics.tapjoyLevelComplete(5);
    analytics.contactUs();

    SDKFB social;
    social.inviteFriends(1);
    social.inviteFriendsBack("1,2");
    social.getOldPlayerFromFriends();
    social.share("a", "b", "c", "d", "e");
    social.bindFbAccount();
    social.clearCache();
    social.activeEvent();

    SDKGAB store;
    EXPECT_TRUE(store.init());
    store.doPayment(1, 2, "user", "code", 30);

    // Has to stay last, as it sees only what has been logged so far.
    EXPECT_EQ(unanswered(), 0);
}

}  // namespace
