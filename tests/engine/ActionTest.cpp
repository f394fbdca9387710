/*
 * Checks when actions start, step, pause, stop and die, by running recording actions on a node and
 * advancing a test clock frame by frame. A probe notes each call with the count of frames
 * completed, and the tests compare those notes with the node's count of running actions. Actions
 * and nodes are created autoreleased, so a test that reads one after the engine has dropped it
 * must hold a reference of its own. The first step of an action counts no time, which is why the
 * expected step counts are one above the plain number of frames.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "testing/ActionQueries.h"
#include "testing/Lifetimes.h"

using engine::Director;
using engine::Node;
namespace et = engine::testing;

namespace {

// Records every call of the subclassing contract with the frame it came in.
class Probe : public engine::IntervalAction {
public:
    // The caller gets no reference of its own: once a frame has emptied the pool, only the node
    // running the probe keeps it alive.
    static Probe* create(float seconds) {
        auto* p = new Probe();
        p->setDuration(seconds);
        return engine::autoreleased(p);
    }
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        journal().push_back("start@" + std::to_string(et::TestClock::frameCount()));
    }
    void update(float t) override {
        ts.push_back(t);
        frames.push_back(et::TestClock::frameCount());
        // Called after the step is recorded, so inside the hook ts.size() already counts the
        // current step.
        if (onUpdate) onUpdate(this);
    }
    void stop() override {
        ++stops;
        IntervalAction::stop();
    }
    bool isDone() const override { return endEarly || IntervalAction::isDone(); }

    // Shared by all probes and kept between tests, so SetUp has to clear it.
    static std::vector<std::string>& journal() {
        static std::vector<std::string> j;
        return j;
    }

    std::vector<float> ts;
    std::vector<uint64_t> frames;
    int stops = 0;
    bool endEarly = false;
    // A plain function pointer, so a hook can't capture anything and reaches its objects through
    // the probe or a static.
    void (*onUpdate)(Probe*) = nullptr;
};

// An instant action gets one update, with t already at 1.
class InstantProbe : public engine::InstantAction {
public:
    int performed = 0;
    void update(float t) override {
        EXPECT_EQ(t, 1.0f);
        ++performed;
    }
};

class ActionTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Probe::journal().clear();
        node = Node::create();
        scene->addChild(node);
    }
    void TearDown() override {
        for (engine::Object* o : kept) o->release();
    }
    // Keeps an object readable after the engine lets go of it.
    template <class T>
    T* keep(T* object) {
        object->retain();
        kept.push_back(object);
        return object;
    }
    Node* node = nullptr;
    // Holds one reference for each call of keep, given back in TearDown.
    std::vector<engine::Object*> kept;
};

// One row of the timing table. For 0.5 s at 60 frames a second there are 30 timed steps plus the
// one at zero, so 31, and the second step has t = (1/60) / 0.5 = 1/30.
struct TimingCase {
    float duration;
    size_t updates;     // steps until done, the first counting no time
    float secondT;      // t of the second step, when there is one
};

class ActionTiming : public ActionTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ActionTiming, FirstStepNextFrameAtZeroAndEndsWithOneExactlyOnce) {
    const TimingCase& c = GetParam();
    Probe* probe = Probe::create(c.duration);
    // The engine drops the action when it ends, and its records are read after that.
    probe->retain();
    const uint64_t runFrame = et::TestClock::frameCount();
    node->runAction(probe);
    EXPECT_EQ(Probe::journal(), (std::vector<std::string>{"start@" + std::to_string(runFrame)}));
    // Five frames more than needed, so an extra update or a second stop after the end would be
    // seen.
    et::TestClock::runFrames(static_cast<int>(c.updates) + 5);

    ASSERT_EQ(probe->ts.size(), c.updates);
    EXPECT_EQ(probe->frames.front(), runFrame);  // counter before the step's frame completes
    EXPECT_EQ(probe->ts.back(), 1.0f);
    EXPECT_EQ(std::count(probe->ts.begin(), probe->ts.end(), 1.0f), 1);
    // A zero duration has a single step, which is at 1 and not at 0, so there is no opening zero
    // to check.
    if (c.updates > 1) {
        EXPECT_EQ(probe->ts.front(), 0.0f);
        EXPECT_NEAR(probe->ts[1], c.secondT, 1e-4);
    }
    EXPECT_EQ(probe->stops, 1);
    EXPECT_EQ(node->runningActionCount(), 0u);
    probe->release();
}

// The rows cover no duration, exactly one frame and longer ones. For 0.1 s: 6 frames plus the zero
// step make 7, and the second t is 1/6.
INSTANTIATE_TEST_SUITE_P(Table, ActionTiming,
                         ::testing::Values(TimingCase{0.5f, 31, 1.0f / 30},  // t = 1 in frame N + 31
                                           TimingCase{0.0f, 1, 0},
                                           TimingCase{1.0f / 60, 2, 1.0f},
                                           TimingCase{0.1f, 7, 1.0f / 6},
                                           TimingCase{1.0f, 61, 1.0f / 60}));

// Running the action doesn't perform it; the next step does, and removes it in the same step.
TEST_F(ActionTest, InstantActionPerformsAtItsFirstStep) {
    auto* instant = keep(engine::autoreleased(new InstantProbe()));
    node->runAction(instant);
    EXPECT_EQ(instant->performed, 0);
    et::TestClock::step(kFrame);
    EXPECT_EQ(instant->performed, 1);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

// The end is asked for after the update, so the fourth step still reaches the probe before it is
// removed, far short of its 10 seconds.
TEST_F(ActionTest, EarlyIsDoneEndsInThatStep) {
    Probe* probe = keep(Probe::create(10));
    node->runAction(probe);
    et::TestClock::runFrames(3);
    probe->endEarly = true;
    et::TestClock::step(kFrame);
    EXPECT_EQ(probe->ts.size(), 4u);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

// No frame runs here, so the pool still holds both probes and their stop counts can be read after
// the node has let them go.
TEST_F(ActionTest, StopByTagGetByTagAndStopAll) {
    Probe* a = Probe::create(1);
    Probe* b = Probe::create(1);
    b->setTag(901);
    node->runAction(a);
    node->runAction(b);
    EXPECT_EQ(node->getActionByTag(901), b);
    EXPECT_EQ(node->getActionByTag(555), nullptr);
    node->stopActionByTag(901);
    EXPECT_EQ(b->stops, 1);
    EXPECT_EQ(node->runningActionCount(), 1u);
    node->stopAllActions();
    EXPECT_EQ(a->stops, 1);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionTest, RunningTheSameActionTwiceIsIgnoredWithAnAssertion) {
    Probe* a = Probe::create(1);
    node->runAction(a);
    // Cleared so that the one assertion line counted below comes from the second run alone.
    engine::logcapture::clear();
    node->runAction(a);
    EXPECT_EQ(node->runningActionCount(), 1u);
    EXPECT_EQ(engine::logcapture::assertionLines().size(), 1u);
}

// The five frames spent outside the scene don't count as elapsed time: after entering, the first
// step is still at 0.
TEST_F(ActionTest, ActionsSetBeforeEnteringStartWhenTheNodeEnters) {
    Node* detached = keep(Node::create());
    Probe* probe = Probe::create(1);
    detached->runAction(probe);
    et::TestClock::runFrames(5);
    EXPECT_TRUE(probe->ts.empty());
    EXPECT_TRUE(et::actionsOf(detached).front().paused);
    scene->addChild(detached);
    et::TestClock::step(kFrame);
    EXPECT_EQ(probe->ts, (std::vector<float>{0.0f}));
}

// A pause set by hand is separate from the one for being off the scene. Entering lifts only the
// latter, so the probe waits for resumeTarget.
TEST_F(ActionTest, ExplicitPauseSurvivesEnteringAndLeaving) {
    Node* marker = keep(Node::create());
    Probe* probe = Probe::create(1);
    marker->runAction(probe);
    Director::getInstance()->getActionManager()->pauseTarget(marker);
    scene->addChild(marker);
    et::TestClock::runFrames(5);
    EXPECT_TRUE(probe->ts.empty());
    Director::getInstance()->getActionManager()->resumeTarget(marker);
    et::TestClock::runFrames(2);
    EXPECT_EQ(probe->ts.size(), 2u);
}

TEST_F(ActionTest, RemovalWithoutCleanupPausesAndReaddingResumes) {
    Probe* probe = keep(Probe::create(1));
    node->runAction(probe);
    et::TestClock::runFrames(2);
    // Removal drops the parent's reference, so the test holds one until the scene has the node
    // again.
    node->retain();
    node->removeFromParentAndCleanup(false);
    et::TestClock::runFrames(5);
    EXPECT_EQ(probe->ts.size(), 2u);
    EXPECT_EQ(probe->stops, 0);
    scene->addChild(node);
    et::TestClock::runFrames(1);
    // Two steps before and one after make 3: the action goes on where it stood, without a stop or
    // a new start.
    EXPECT_EQ(probe->ts.size(), 3u);
    node->release();
    node->removeFromParent();
    EXPECT_EQ(probe->stops, 1) << "clean-up stops the action";
}

// The probe is first run on a node outside the scene, where it is started but never stepped, so
// both recorded steps belong to the second node. Its two stops are one for each node.
TEST_F(ActionTest, AStoppedActionRunsOnTheNextNodeAndANodeWithoutActionsHoldsNoPause) {
    engine::ActionManager* actions = Director::getInstance()->getActionManager();
    Node* detached = keep(Node::create());
    Probe* probe = keep(Probe::create(1));
    detached->runAction(probe);
    EXPECT_TRUE(actions->isOffScenePaused(detached));
    detached->stopAllActions();
    EXPECT_FALSE(actions->isOffScenePaused(detached)) << "the target went with its last action";
    node->runAction(probe);
    et::TestClock::runFrames(2);
    EXPECT_EQ(probe->ts.size(), 2u);
    EXPECT_EQ(detached->runningActionCount(), 0u);
    node->stopAllActions();
    EXPECT_EQ(probe->stops, 2);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionTest, DestroyingTheNodeReleasesItsActions) {
    Node* doomed = Node::create();
    doomed->retain();
    Probe* probe = Probe::create(1);
    // Taken while the probe is alive, since the pointer can't be read once the object is
    // destroyed.
    const uint32_t id = probe->uniqueId();
    doomed->runAction(probe);
    et::TestClock::step(kFrame);  // the pool lets go of both
    doomed->release();
    EXPECT_FALSE(et::isAlive(id));
}

TEST_F(ActionTest, ActionRemovingItsOwnTargetFinishesSafely) {
    Probe* probe = keep(Probe::create(0.1f));
    probe->onUpdate = [](Probe* p) {
        // The scene's reference is the last one by the second step, so the node is destroyed
        // during the update of its own action. The probe itself is kept and stays readable.
        if (p->ts.size() == 2) p->getTarget()->removeFromParent();
    };
    const uint32_t nodeId = node->uniqueId();
    node->runAction(probe);
    et::TestClock::runFrames(4);
    EXPECT_FALSE(et::isAlive(nodeId));
    // Four frames ran, but removal in the second step ended the action there.
    EXPECT_EQ(probe->ts.size(), 2u);
}

// An action run from inside a frame's pass waits for the next frame, then steps every frame.
TEST_F(ActionTest, ActionRunDuringAPassStepsFromTheNextFrame) {
    // Static because the hook can't capture; it is reset at the end since it outlives the test.
    static Probe* late = nullptr;
    late = keep(Probe::create(1));
    Probe* starter = keep(Probe::create(1));
    starter->onUpdate = [](Probe* p) {
        if (p->ts.size() == 1) p->getTarget()->runAction(late);
    };
    node->runAction(starter);
    // The starter runs the late probe in this pass, which must not step it yet. The three frames
    // after it then give exactly 3 steps.
    et::TestClock::step(kFrame);
    EXPECT_TRUE(late->ts.empty());
    et::TestClock::runFrames(3);
    EXPECT_EQ(late->ts.size(), 3u);
    late = nullptr;
}

// An action class that overrides neither gets null from both calls and one log line for each, so
// callers must expect null.
TEST_F(ActionTest, DefaultCopyAndReverseAreUnsupported) {
    engine::logcapture::clear();
    Probe* probe = Probe::create(1);
    EXPECT_EQ(probe->copy(), nullptr);
    EXPECT_EQ(probe->reverse(), nullptr);
    const auto lines = engine::logcapture::lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "copy not supported");
}

}  // namespace
