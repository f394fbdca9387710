/*
 * Checks the copies of session values that other threads may read. They are refreshed on the main
 * thread once per frame after install(), so a change shows in current() only when the next frame
 * has run. One test steps through this frame by frame, the other reads from a second thread while
 * sessions start and end.
 */
#include "JavaThreadValues.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "SDKInterface.h"
#include "dal/Character.h"
#include "dal/ServerListLoader.h"
#include "testing/EngineFixture.h"
#include "testing/TestClock.h"

namespace {

using engine::testing::TestClock;

class JavaThreadValuesTest : public ::testing::Test {
protected:
    void SetUp() override { JavaThreadValues::install(); }
    void TearDown() override {
        JavaThreadValues::uninstall();
        destroySDK();
    }
    engine::testing::EngineFixture engineState;
};

TEST_F(JavaThreadValuesTest, TheCopiesFollowTheMainThreadFrameByFrame) {
    EXPECT_EQ(JavaThreadValues::current().sdkType, "");
    createSDK(true);
    auto character = std::make_unique<dal::Character>();
    character->loginUserName = "player-1";
    EXPECT_EQ(JavaThreadValues::current().userName, "") << "taken on the next frame";
    TestClock::runFrames(1);
    EXPECT_EQ(JavaThreadValues::current().sdkType, "fb");
    EXPECT_EQ(JavaThreadValues::current().userName, "player-1");
    EXPECT_EQ(JavaThreadValues::current().serverId, 0);
    // Taking the server id must not create the loader as a side effect; without one the id is 0.
    EXPECT_EQ(dal::ServerListLoader::instanceIfExists(), nullptr);
    character.reset();
    TestClock::runFrames(1);
    EXPECT_EQ(JavaThreadValues::current().userName, "");
}

// Run under ThreadSanitizer: a Java thread reads while the main thread makes and ends the session.
TEST_F(JavaThreadValuesTest, AJavaThreadReadsWhileTheSessionComesAndGoes) {
    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    std::atomic<int> torn{0};
    std::thread java([&] {
        while (!done.load()) {
            JavaThreadValues::Values values = JavaThreadValues::current();
            // Each field must be empty or one complete value. Anything else means a string was
            // read halfway through a change.
            bool known = (values.userName.empty() || values.userName == "player-1") &&
                         (values.sdkType.empty() || values.sdkType == "fb" || values.sdkType == "gps");
            if (!known) torn.fetch_add(1);
            reads.fetch_add(1);
        }
    });
    // Fifty rounds may pass before the reader gets going, so the loop continues until 1000 reads
    // have overlapped with it.
    for (int round = 0; round < 50 || reads.load() < 1000; ++round) {
        createSDK(round % 2 == 0);
        auto character = std::make_unique<dal::Character>();
        character->loginUserName = "player-1";
        TestClock::runFrames(1);
        character.reset();
        destroySDK();
        TestClock::runFrames(1);
    }
    // The reader stops only on this flag, so join() would wait forever if it came first.
    done.store(true);
    java.join();
    EXPECT_EQ(torn.load(), 0);
}

}  // namespace
