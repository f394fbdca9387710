/*
 * Tests the application delegate on recorded audio and settings and a test clock: the design
 * resolution for a frame size, what a first and a later run store, the events of going to the
 * background and back, and the order in which deleting the delegate destroys the singletons. For
 * the last, a probe is hung on each watched singleton and writes its name into a shared Teardown
 * record when it is let go. The record must therefore outlive the delegate.
 */
#include "AppDelegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SDKInterface.h"
#include "dal/AccountInstance.h"
#include "dal/FrontServer.h"
#include "dal/ResourceLoader.h"
#include "dal/ServerListLoader.h"
#include "dal/UpdateChecker.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FrameView.h"
#include "engine/HttpClient.h"
#include "scene/MessageInterface.h"
#include "scene/MessageQueue.h"
#include "scene/Monitor.h"
#include "shared/AutoObserver.h"
#include "ui/novice/MaskLayer.h"
#include "ui/rollingsubtitle/RollingSubtitleView.h"
#include "testing/AudioRecord.h"
#include "testing/EngineFixture.h"
#include "testing/SettingsRecord.h"
#include "testing/TempFolder.h"
#include "testing/TestClock.h"

namespace {

using engine::testing::TestClock;

// Four rows keep the frame's proportions: 800x480 times 4/3 is 1066.67x640, 2048x1536 halved is
// 1024x768, 1280x800 times 0.96 is 1228.8x768 and 800x600 times 1.2 is 960x720. For 960x640 a zero
// size is expected instead. The tolerance of 0.01 covers the rounded 1066.67.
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

// With no settings stored, the run has to write all three switches and flush them once. The frame
// size is set before the delegate exists, because the window width checked at the end is derived
// from it: 800x480 gives 1066.67.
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

// The preset setting_init marks this as a later run, so the stored switches decide the volumes:
// music off gives 0, effects on gives 1. No flush may happen, which shows that the defaults were
// not written over them.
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

// Going to the background stops the director's animation and raises 1; coming back restarts it and
// raises 2. The list is compared before the delegate is deleted, since deletion raises event 3,
// and the recorder has to be alive for that one as well.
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

// Names what dies, in order: each probe is owned by one singleton and records its name when
// that singleton lets it go, together with whether the audio was shut down and the HTTP client
// was gone by then.
struct Teardown {
    std::vector<std::string> order;
    bool audioEndedFirst = true;
    bool httpGoneFirst = true;

    // The flags can only fall. One probe dying before the audio's end, or while the HTTP client
    // still exists, leaves its flag false whatever follows.
    void died(const std::string& name) {
        order.push_back(name);
        audioEndedFirst = audioEndedFirst && !engine::testing::AudioRecord::callsOf("end").empty();
        httpGoneFirst = httpGoneFirst && engine::HttpClient::instanceIfExists() == nullptr;
    }
};

// Records its name when the last copy dies, i.e. with the event handler that holds it.
struct Token {
    // Held through a shared pointer, so copies of a handler share one token and the name is
    // recorded once, not once for each copy.
    Token(Teardown* owner, std::string dying) : teardown(owner), name(std::move(dying)) {}
    ~Token() { teardown->died(name); }
    Teardown* teardown;
    std::string name;
};
using TokenPtr = std::shared_ptr<Token>;

// The handlers do nothing with the event. They are there to carry a token as a bound argument,
// which ties the token's life to the handler; there is one form for events without arguments and
// one for events with a single argument.
struct EventProbe {
    void noArgs(TokenPtr) {}
    template <class A>
    void oneArg(A, TokenPtr) {}
};

// Serves the singletons that are nodes: as a child it dies when its owner drops its children.
class ProbeNode : public engine::Node {
public:
    ProbeNode(Teardown* teardown, std::string name) : teardown_(teardown), name_(std::move(name)) {}
    ~ProbeNode() override { teardown_->died(name_); }

private:
    Teardown* teardown_;
    std::string name_;
};

// The queue is its last holder once the test has released its own reference, so the destructor
// marks the moment the queue lets go.
class ProbeMessage : public scene::MessageInterface {
public:
    explicit ProbeMessage(Teardown* teardown) : teardown_(teardown) {}
    ~ProbeMessage() override { teardown_->died("popup queue"); }
    void onExecute() override {}

private:
    Teardown* teardown_;
};

// The probes are hung in the same order in which their deaths are expected, so the calls can be
// read against the list at the end. Everything the probes use is a local of this test and is still
// alive when the delegate is deleted.
TEST_F(LaunchedApp, TeardownRaisesEventThreeThenDestroysSingletonsInOrder) {
    auto* app = new AppDelegate();
    app->run();
    Teardown teardown;
    EventProbe probe;
    shared::AutoObserver observer;
    // The test keeps no copy of the pointer, so after the attach only the handler holds the token.
    auto token = [&](const char* name) { return std::make_shared<Token>(&teardown, name); };
    auto onEvent = [&](auto& event, const char* name) {
        event.attach(shared::bind_observer(&EventProbe::noArgs, &probe, observer.observer(), token(name)));
    };

    // Created so that the HTTP check means something: with no client ever made, instanceIfExists
    // would be null from the start and httpGoneFirst could not fail.
    engine::HttpClient::getInstance();
    auto adopt = [&](engine::Node* owner, const char* name) {
        auto* node = new ProbeNode(&teardown, name);
        owner->addChild(node);
        // Gives up the creator's reference, leaving the owner as the only holder; without it the
        // node would outlive its owner and its name would be missing.
        node->release();
    };
    adopt(ui::novice::MaskLayer::getInstance(), "mask layer");
    auto* message = new ProbeMessage(&teardown);
    scene::MessageQueue::getInstance()->pushMessage(message);
    message->release();
    struct Recorder {
        Teardown* teardown;
        void onEvent(scene::AppEventType type) { teardown->order.push_back("event " + std::to_string(type)); }
    } recorder{&teardown};
    // Writes into the same list as the probes, which proves that event 3 goes out before the first
    // of the singletons dies.
    scene::Monitor::getInstance()->appEvent.attach(shared::bind(&Recorder::onEvent, &recorder));
    scene::Monitor::getInstance()->appEvent.attach(shared::bind_observer(
        &EventProbe::oneArg<scene::AppEventType>, &probe, observer.observer(), token("monitor")));
    onEvent(dal::FrontServer::getInstance()->disconnectEvent, "session");
    dal::ResourceLoader::getInstance()->failEvent.attach(
        shared::bind_observer(&EventProbe::oneArg<int>, &probe, observer.observer(), token("template updater")));
    dal::AccountInstance::getInstance()->loginResultEvent.attach(shared::bind_observer(
        &EventProbe::oneArg<dal::AccountInstance::RC_Login>, &probe, observer.observer(), token("login account")));
    onEvent(dal::ServerListLoader::getInstance()->listLoadedEvent, "area-list loader");
    onEvent(createSDK(false)->initSuccessEvent, "account provider");
    onEvent(dal::UpdateChecker::getInstance()->checkDoneEvent, "update checker");
    adopt(ui::rollingsubtitle::RollingSubtitleView::instance(), "rolling banner");

    delete app;
    // The whole list is compared, so a missing, repeated or swapped name fails the test.
    EXPECT_EQ(teardown.order, (std::vector<std::string>{"event 3", "mask layer", "popup queue", "monitor", "session",
                                                        "template updater", "login account", "area-list loader",
                                                        "account provider", "update checker", "rolling banner"}));
    EXPECT_TRUE(teardown.audioEndedFirst);
    EXPECT_TRUE(teardown.httpGoneFirst);
    EXPECT_EQ(engine::HttpClient::instanceIfExists(), nullptr);
    EXPECT_EQ(sdkInstance(), nullptr);
}

}  // namespace
