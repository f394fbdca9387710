/*
 * Pins down the order in which the director does its work: switching scenes, running a frame,
 * draining the autorelease pool and tearing the engine down. Probe scenes, nodes and actions
 * append a word to one shared trace when they are called or destroyed, and the tests compare that
 * trace with an exact list. Frames happen when the test clock is stepped or advanced, so a test
 * can look at the state before and after one. The remaining tests cover the scale and window size
 * of a design resolution and the wall clock that moves with the test clock.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/Action.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/FrameCache.h"
#include "engine/FrameView.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Shutdown.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "testing/HttpTesting.h"
#include "testing/Lifetimes.h"
#include "testing/NodeQueries.h"
#include "testing/ResourceHooks.h"

using engine::Clock;
using engine::Director;
using engine::Node;
using engine::Scene;
namespace et = engine::testing;

namespace {

// Shared by probes of several local classes and by destructors. It outlives the single test, so
// tests clear it just before the part they measure.
std::vector<std::string>& trace() {
    static std::vector<std::string> t;
    return t;
}

// Records its life cycle by name. Each hook writes its entry before calling the base class, so
// whatever the base call sets off is recorded after it.
class TracedScene : public Scene {
public:
    std::string name;
    // The scene comes back autoreleased: unless the director or someone else retains it, it dies
    // when the pool is next drained.
    static TracedScene* create(const std::string& name) {
        auto* s = engine::createAutoreleased<TracedScene>();
        s->name = name;
        return s;
    }
    ~TracedScene() override { trace().push_back(name + ".destroyed"); }
    void onEnter() override {
        trace().push_back(name + ".enter");
        Scene::onEnter();
    }
    void onEnterTransitionFinished() override {
        trace().push_back(name + ".finished");
        Scene::onEnterTransitionFinished();
    }
    void onExit() override {
        trace().push_back(name + ".exit");
        Scene::onExit();
    }
    void cleanup() override {
        trace().push_back(name + ".cleanup");
        Scene::cleanup();
    }
};

class DirectorTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // Cleared after the base set-up, which already runs a frame, and to drop entries left by
        // an earlier test.
        trace().clear();
    }
};

TEST_F(DirectorTest, ReplacementIsDeferredAndFollowsExitCleanupReleaseEnter) {
    Director* d = Director::getInstance();
    TracedScene* first = TracedScene::create("first");
    d->replaceScene(first);
    // Makes first the running scene and drains the pool, so that the director's reference is the
    // one keeping it alive.
    et::TestClock::step(kFrame);
    trace().clear();

    // Two requests before one frame: the later one wins. The dropped scene never enters, so it
    // records no exit or cleanup, and it goes last, when the pool is drained at the end of the
    // frame.
    d->replaceScene(TracedScene::create("dropped"));
    d->replaceScene(TracedScene::create("second"));
    EXPECT_EQ(d->getRunningScene(), first) << "the running scene stays the old one until the next frame";
    et::TestClock::step(kFrame);
    // The old scene is destroyed before the new one enters, so the two are never active together.
    EXPECT_EQ(trace(), (std::vector<std::string>{"first.exit", "first.cleanup", "first.destroyed", "second.enter",
                                                 "second.finished", "dropped.destroyed"}));
    EXPECT_EQ(et::sceneLog().back().sceneClass, "TracedScene");
}

TEST_F(DirectorTest, FrameRunsInTheFixedOrder) {
    // Each probe reports one stage of the frame; the local classes can share the trace because it
    // is reached through a function.
    struct Probe : Node {
        void update(float) override { trace().push_back("update"); }
        void timer(float) { trace().push_back("timer"); }
        void draw() override { trace().push_back("draw"); }
    };
    struct Step : engine::IntervalAction {
        void update(float) override { trace().push_back("action"); }
    };
    struct Pooled : engine::Object {
        ~Pooled() override { trace().push_back("drain"); }
    };
    struct Entering : Scene {
        void onEnter() override {
            trace().push_back("scene");
            Scene::onEnter();
        }
    };
    auto* next = engine::createAutoreleased<Entering>();
    auto* probe = engine::createAutoreleased<Probe>();
    next->addChild(probe);
    auto* step = engine::autoreleased(new Step());
    // Long enough for the action to be still running in the measured frame.
    step->setDuration(10);
    probe->runAction(step);
    probe->scheduleUpdate();
    // An interval of 0 makes the timer fire in each frame.
    probe->schedule(&Probe::timer, 0);
    Director::getInstance()->replaceScene(next);
    // Empties the pool of what was created above, so that the drain in the measured frame destroys
    // Pooled. The scene survives because the director holds it, and the probe because it is a
    // child of the scene.
    et::TestClock::drainPool();
    trace().clear();
    // Nobody retains it, so its destructor marks the moment the pool is drained.
    engine::autoreleased(new Pooled());
    const uint64_t before = et::TestClock::frameCount();
    et::TestClock::step(kFrame);
    EXPECT_EQ(trace(), (std::vector<std::string>{"scene", "action", "update", "timer", "draw", "drain"}));
    EXPECT_EQ(et::TestClock::frameCount(), before + 1);
}

TEST_F(DirectorTest, PoolKeepsUnretainedObjectsUntilTheEndOfTheFrame) {
    struct Maker : Node {
        uint32_t made = 0;
        // Keeps the id instead of the pointer, since the node is gone by the time the test asks
        // about it.
        void make(float) { made = Node::create()->uniqueId(); }
    };
    auto* maker = engine::createAutoreleased<Maker>();
    scene->addChild(maker);
    maker->scheduleOnce(&Maker::make, 0);
    et::TestClock::step(kFrame);
    // Proves that the timer ran; otherwise the check that follows would say nothing.
    EXPECT_NE(maker->made, 0u);
    EXPECT_FALSE(et::isAlive(maker->made));
    Node* kept = Node::create();
    // Adds a second pending release to the one from create. Two retains raise the count from 1 to
    // 3, the drain takes it back to 1, and the final release frees the node. Without the retains
    // the pool would release it once too often.
    kept->autorelease();
    EXPECT_EQ(et::pendingReleasesOf(kept), 2u);
    kept->retain();
    kept->retain();
    et::TestClock::step(kFrame);
    EXPECT_EQ(kept->referenceCount(), 1u);
    kept->release();
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFramesButTheWallClockMoves) {
    Director* d = Director::getInstance();
    const int64_t start = Clock::nowSeconds();
    const uint64_t frames = d->getFrameCount();
    d->stopAnimation();
    // The wall clock moves by the full 30 s while no frame is counted; after startAnimation, one
    // second gives 60 frames again.
    et::TestClock::advance(30);
    EXPECT_EQ(d->getFrameCount(), frames);
    EXPECT_EQ(Clock::nowSeconds(), start + 30);
    d->startAnimation();
    et::TestClock::advance(1);
    EXPECT_EQ(d->getFrameCount(), frames + 60);
}

TEST_F(DirectorTest, EndOutsideAFrameTearsDownAtOnce) {
    TracedScene* s = TracedScene::create("s");
    Director::getInstance()->replaceScene(s);
    et::TestClock::step(kFrame);
    trace().clear();
    // No step follows: the complete teardown must be in the trace when end returns.
    Director::getInstance()->end();
    EXPECT_EQ(trace(), (std::vector<std::string>{"s.exit", "s.cleanup", "s.destroyed"}));
    EXPECT_TRUE(et::endRequested());
    const uint64_t frames = et::TestClock::frameCount();
    // Once the director has ended, stepping the clock no longer runs frames.
    et::TestClock::step(kFrame);
    EXPECT_EQ(et::TestClock::frameCount(), frames);
}

TEST_F(DirectorTest, EndInsideAFrameWaitsForItsEnd) {
    struct Ender : Node {
        void quit(float) {
            Director::getInstance()->end();
            // Written right after end is called, inside the timer callback, so it shows whether
            // the scene outlives the call.
            trace().push_back(Director::getInstance()->getRunningScene() ? "scene still there" : "gone");
        }
    };
    auto* ender = engine::createAutoreleased<Ender>();
    scene->addChild(ender);
    ender->scheduleOnce(&Ender::quit, 0);
    et::TestClock::step(kFrame);
    EXPECT_EQ(trace(), (std::vector<std::string>{"scene still there"}));
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_TRUE(Director::getInstance()->hasEnded());
}

// The order the host follows at exit: end, the application object, then the engine's singletons.
TEST_F(DirectorTest, ShutdownDestroysTheEngineAfterTheApplicationsTeardown) {
    // Stands in for the host's application object; its destructor records what is left of the
    // engine at that point.
    struct Game : engine::Application {
        bool didFinishLaunching() override { return true; }
        ~Game() override {
            // The teardown still finds a working engine, its scenes already gone.
            trace().push_back(Director::getInstance()->getRunningScene() ? "scene" : "no scene");
            trace().push_back(engine::TextureCache::getInstance()->find("hero.png") ? "texture" : "no texture");
        }
    };
    struct Receiver : engine::Object {
        void onReply(engine::HttpClient*, engine::HttpResponse*) {}
    };
    // From here to the send, the test gives the texture cache, the frame cache and the HTTP client
    // something to hold, so the shutdown has objects to free.
    et::registerImage("hero.png", 4, 4);
    scene->addChild(engine::Sprite::create("hero.png"));
    engine::FrameCache::getInstance()->addFrame(
        engine::SpriteFrame::create("hero.png", engine::Rect(0, 0, 2, 2)), "hero_0");
    et::respondHttp("/never", 200, "");
    auto* request = engine::HttpRequest::create();
    request->setUrl("http://127.0.0.1:1/never");
    auto* receiver = new Receiver();
    request->setResponseCallback(receiver, &Receiver::onReply);
    // The test gives up its own reference, so the check for live objects does not wait for a
    // release from here.
    receiver->release();
    engine::HttpClient::getInstance()->send(request);
    auto* game = new Game();
    trace().clear();

    Director::getInstance()->end();
    delete game;
    EXPECT_EQ(trace(), (std::vector<std::string>{"no scene", "texture"}));
    engine::shutdownEngine();
    EXPECT_TRUE(et::liveObjects().empty()) << et::liveObjects().size() << " classes still alive";
    // instanceIfExists looks without creating. The getInstance call on the frame cache below does
    // create one, and that new cache must not know hero_0.
    EXPECT_EQ(engine::HttpClient::instanceIfExists(), nullptr);
    EXPECT_EQ(Director::instanceIfExists(), nullptr);
    EXPECT_TRUE(engine::FrameCache::getInstance()->frameNames().empty());
}

// One row of the table: the frame, the requested design size, and the window size and scale
// expected from them.
struct DesignCase {
    float frameW, frameH;
    float designW, designH;  // 0: none
    float windowW, windowH;
    float scale;
};

class DesignResolution : public CoreFixture, public ::testing::WithParamInterface<DesignCase> {};

// With NoBorder the larger of the two ratios is the scale on both axes. For a 1000 x 500 frame and
// an 800 x 480 design these are 1.25 and 1.04, so 1.25 wins. The design is then 600 high on a 500
// high frame, yet the window size stays 800 x 480.
TEST_P(DesignResolution, NoBorderScalesAndWindowSize) {
    const DesignCase& c = GetParam();
    et::TestClock::setFrameSize(c.frameW, c.frameH);
    auto* view = engine::FrameView::create();
    Director::getInstance()->setFrameView(view);
    // Without a design size no policy is set, and the window equals the frame at scale 1.
    if (c.designW > 0) view->setDesignResolutionSize(c.designW, c.designH, engine::ResolutionPolicy::NoBorder);
    const engine::Size window = Director::getInstance()->getWindowSize();
    EXPECT_NEAR(window.width, c.windowW, 0.01);
    EXPECT_NEAR(window.height, c.windowH, 0.01);
    EXPECT_NEAR(view->getScaleX(), c.scale, 1e-4);
    EXPECT_EQ(view->getScaleX(), view->getScaleY());
}

// The last row is the one whose design has another aspect ratio than its frame; in the other rows
// both ratios agree.
INSTANTIATE_TEST_SUITE_P(Table, DesignResolution,
                         ::testing::Values(DesignCase{800, 480, 1066.67f, 640, 1066.67f, 640, 0.75f},
                                           DesignCase{960, 640, 0, 0, 960, 640, 1},
                                           DesignCase{2048, 1536, 1024, 768, 1024, 768, 2},
                                           DesignCase{1280, 800, 1228.8f, 768, 1228.8f, 768, 1.0416667f},
                                           DesignCase{1000, 500, 800, 480, 800, 480, 1.25f}));

TEST_F(DirectorTest, WallClockFollowsFramesUnderTheTestClock) {
    EXPECT_EQ(Clock::nowSeconds(), Clock::kDefaultTestEpoch);  // the set-up frame is under a second
    et::TestClock::setWallClock(1500000000);
    // 2.5 s show that nowSeconds drops the fraction, which timeOfDay reports as microseconds. The
    // tolerance there absorbs rounding from adding up frames.
    et::TestClock::advance(2.5f);
    EXPECT_EQ(Clock::nowSeconds(), 1500000002);
    const engine::TimeOfDay tod = Clock::timeOfDay();
    EXPECT_EQ(tod.seconds, 1500000002);
    EXPECT_NEAR(static_cast<double>(tod.microseconds), 500000, 100);
    EXPECT_EQ(Clock::nowMicroseconds(), tod.seconds * 1000000 + tod.microseconds);

    et::TestClock::setUtcOffset(8 * 3600);
    const std::tm local = Clock::localTime(1500000000);  // 2017-07-14 02:40:00 UTC
    // 02:40 plus 8 hours is 10:40 on the same day; tm_mon counts from 0, so 6 is July.
    EXPECT_EQ(local.tm_hour, 10);
    EXPECT_EQ(local.tm_mday, 14);
    EXPECT_EQ(local.tm_mon, 6);
}

}  // namespace
