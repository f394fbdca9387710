#include "AppDelegate.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FrameView.h"
#include "scene/Monitor.h"
#include "testing/AudioRecord.h"
#include "testing/EngineFixture.h"
#include "testing/SettingsRecord.h"
#include "testing/TempFolder.h"
#include "testing/TestClock.h"

namespace {

using engine::testing::TestClock;

TEST(AppDelegateTest, DesignResolutionByFrameSize) {
    struct Case {
        float width, height, designWidth, designHeight;
    };
    const std::vector<Case> cases = {
        {800, 480, 1066.67f, 640}, {960, 640, 0, 0}, {2048, 1536, 1024, 768}, {1280, 800, 1228.8f, 768},
        {800, 600, 960, 720},
    };
    for (const Case& c : cases) {
        const engine::Size design = AppDelegate::designResolutionFor({c.width, c.height});
        EXPECT_NEAR(design.width, c.designWidth, 0.01) << c.width << "x" << c.height;
        EXPECT_NEAR(design.height, c.designHeight, 0.01) << c.width << "x" << c.height;
    }
}

class LaunchedApp : public ::testing::Test {
protected:
    // The teardown of an earlier application shut the player down.
    void SetUp() override { engine::testing::AudioRecord::reset(); }
    engine::testing::EngineFixture engineState;
    engine::testing::TempFolder folder;
};

TEST_F(LaunchedApp, FirstRunWritesDefaultsAndFullVolumes) {
    TestClock::setFrameSize(800, 480);
    auto* app = new AppDelegate();
    ASSERT_TRUE(app->run());
    EXPECT_EQ(engine::testing::SettingsRecord::value("setting_init"), "true");
    EXPECT_EQ(engine::testing::SettingsRecord::value("enable_bg_music"), "true");
    EXPECT_EQ(engine::testing::SettingsRecord::value("enable_effect_music"), "true");
    EXPECT_EQ(engine::testing::SettingsRecord::flushCount(), 1);
    EXPECT_FLOAT_EQ(engine::Audio::getInstance()->getMusicVolume(), 1.0f);
    EXPECT_NEAR(engine::Director::getInstance()->getWindowSize().width, 1066.67, 0.01);
    delete app;
}

TEST_F(LaunchedApp, LaterRunKeepsStoredSwitches) {
    engine::testing::SettingsRecord::preset("setting_init", "true");
    engine::testing::SettingsRecord::preset("enable_bg_music", "false");
    engine::testing::SettingsRecord::preset("enable_effect_music", "true");
    auto* app = new AppDelegate();
    app->run();
    EXPECT_FLOAT_EQ(engine::Audio::getInstance()->getMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Audio::getInstance()->getEffectsVolume(), 1.0f);
    EXPECT_EQ(engine::testing::SettingsRecord::flushCount(), 0);
    delete app;
}

TEST_F(LaunchedApp, BackgroundThenForegroundRaiseOneEventEach) {
    auto* app = new AppDelegate();
    app->run();
    std::vector<int> events;
    struct Recorder {
        std::vector<int>* events;
        void onEvent(scene::AppEventType type) { events->push_back(type); }
    } recorder{&events};
    scene::Monitor::getInstance()->appEvent.attach(shared::bind(&Recorder::onEvent, &recorder));
    app->enterBackground();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    app->enterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(events, (std::vector<int>{1, 2}));
    delete app;
}

}  // namespace
