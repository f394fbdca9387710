/*
 * Checks when the Scheduler calls its timers, in what order and with what argument, by moving
 * TestClock by hand. A target's methods note their calls in vectors or in the fixture's journal,
 * which are compared after the steps. step() runs one frame of the given length, so a long one
 * shows catching up, while advance() lets a span of time pass in several frames. The later tests
 * cover node pauses, targets that are destroyed and requests from other threads.
 */
#include <gtest/gtest.h>

#include <thread>

#include "CoreFixture.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "testing/TimerQueries.h"

using engine::Director;
using engine::Node;
using engine::Object;
using engine::Scheduler;
namespace et = engine::testing;

namespace {

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }

// Two methods with separate lists, so one target can hold two timers that are told apart.
class Ticker : public Object {
public:
    std::vector<float> calls;
    std::vector<float> other;
    void tick(float dt) { calls.push_back(dt); }
    void tock(float dt) { other.push_back(dt); }
};

class TickerNode : public Node {
public:
    std::vector<float> calls;
    void tick(float dt) { calls.push_back(dt); }
};

// One row of the timing table. repeat counts the calls after the first, so 2 gives three calls. A
// delay above 0 takes the place of the first interval. The arguments are the nominal waits, not
// the frame time, except that an interval of 0 runs each frame and passes the frame's length.
struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    float frameDt;
    int frames;
    size_t expectedCalls;
    float firstArg;
    float lastArg;
};

class TimerRules : public CoreFixture, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerRules, CallsPerElapsedIntervalWithNominalArguments) {
    const TimerCase& c = GetParam();
    Ticker ticker;
    scheduler()->schedule(&ticker, &Ticker::tick, c.interval, c.repeat, c.delay, false);
    for (int i = 0; i < c.frames; ++i) et::TestClock::step(c.frameDt);
    ASSERT_EQ(ticker.calls.size(), c.expectedCalls) << c.name;
    // front() and back() must not be used on an empty list.
    if (c.expectedCalls == 0) return;
    EXPECT_FLOAT_EQ(ticker.calls.front(), c.firstArg) << c.name;
    EXPECT_FLOAT_EQ(ticker.calls.back(), c.lastArg) << c.name;
    // Timers with a limited repeat have already ended here, so unscheduling one that is gone must
    // do no harm.
    scheduler()->unschedule(&ticker, &Ticker::tick);
}

constexpr float k60 = 1.0f / 60;
constexpr unsigned kForever = Scheduler::repeatForever;

// Some rows traced: one frame of 0.35 s holds three intervals of 0.1 s, so three calls. With
// repeat 1, a frame of 1 s stops after two calls although ten intervals fit. With delay 0.5 and
// interval 0.2, a frame of 1 s calls at 0.5, 0.7 and 0.9. Sixty float steps of 1/60 need not add
// up to exactly 1, yet the 1 s timer has to run in the 60th frame.
INSTANTIATE_TEST_SUITE_P(
    Table, TimerRules,
    ::testing::Values(
        TimerCase{"every frame", 0, kForever, 0, k60, 5, 5, 0.016667f, 0.016667f},
        TimerCase{"1 s over 60 frames", 1.0f, kForever, 0, k60, 60, 1, 1.0f, 1.0f},
        TimerCase{"1 s over 59 frames", 1.0f, kForever, 0, k60, 59, 0, 0, 0},
        TimerCase{"0.1 s over one second", 0.1f, kForever, 0, k60, 60, 10, 0.1f, 0.1f},
        TimerCase{"0.01 s battle timer, 1 or 2 calls a frame", 0.01f, kForever, 0, k60, 60, 100, 0.01f, 0.01f},
        TimerCase{"long frame catches up", 0.1f, kForever, 0, 0.35f, 1, 3, 0.1f, 0.1f},
        TimerCase{"repeat 2 gives three calls", 0.8f, 2, 0, k60, 600, 3, 0.8f, 0.8f},
        TimerCase{"repeat stops catch-up", 0.1f, 1, 0, 1.0f, 1, 2, 0.1f, 0.1f},
        TimerCase{"first delay then interval", 0.2f, kForever, 0.5f, 1.0f, 1, 3, 0.5f, 0.2f},
        TimerCase{"delay not yet reached", 6.0f, kForever, 2.0f, k60, 119, 0, 0, 0},
        TimerCase{"delay reached", 6.0f, kForever, 2.0f, k60, 120, 1, 2.0f, 2.0f},
        TimerCase{"one-shot with delay 0 runs next frame", 0, 0, 0, k60, 10, 1, 0.016667f, 0.016667f},
        TimerCase{"one-shot 2.5 s", 0, 0, 2.5f, k60, 400, 1, 2.5f, 2.5f}));

using SchedulerTest = CoreFixture;

TEST_F(SchedulerTest, TimerScheduledDuringAPassFirstRunsInTheNext) {
    struct Chain : Object {
        std::vector<std::string>* log;
        void first(float) {
            log->push_back("first");
            // Scheduled with no interval and no delay while the pass is still running; if it
            // joined that pass, both entries would appear after one step.
            Director::getInstance()->getScheduler()->schedule(this, &Chain::second, 0, 0, 0, false);
        }
        void second(float) { log->push_back("second"); }
    } chain;
    chain.log = &journal;
    scheduler()->schedule(&chain, &Chain::first, 0, 0, 0, false);
    et::TestClock::step(k60);
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
    et::TestClock::step(k60);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SchedulerTest, ReschedulingReplacesTimingAndKeepsPlace) {
    Ticker a;
    scheduler()->schedule(&a, &Ticker::tick, 2.5f, 0, 0, false);
    scheduler()->schedule(&a, &Ticker::tock, 0, kForever, 0, false);
    // One second of the 2.5 passes. Were it kept after rescheduling, the new wait of 0.5 s would
    // be over at once.
    et::TestClock::advance(1.0f);
    // 2.5 s one-shot becomes 0.5 s from now; its accumulated time restarts.
    scheduler()->schedule(&a, &Ticker::tick, 0, 0, 0.5f, false);
    // Still two timers, not three, and tick is still in front of tock.
    EXPECT_EQ(et::timersOf(&a).size(), 2u);
    EXPECT_EQ(et::timersOf(&a).front().fn, engine::toTimerFn(&Ticker::tick));
    et::TestClock::advance(0.5f);
    ASSERT_EQ(a.calls.size(), 1u);
    EXPECT_FLOAT_EQ(a.calls[0], 0.5f);
    EXPECT_FALSE(scheduler()->isScheduled(&a, &Ticker::tick));
}

TEST_F(SchedulerTest, OneShotReschedulingItselfTakesTheNewTiming) {
    struct Stepper : Object {
        std::vector<float> gaps;
        float next = 0.8f;
        // Schedules itself again from inside its own call, so the ending of the one-shot must not
        // take the new timing with it. The third call asks for nothing more.
        void stepOnce(float dt) {
            gaps.push_back(dt);
            if (gaps.size() < 3) {
                next /= 2;
                Director::getInstance()->getScheduler()->schedule(this, &Stepper::stepOnce, 0, 0, next, false);
            }
        }
    } s;
    scheduler()->schedule(&s, &Stepper::stepOnce, 0, 0, 0.8f, false);
    et::TestClock::step(5.0f);  // a long frame gives no catch-up of the replaced timer
    EXPECT_EQ(s.gaps, (std::vector<float>{0.8f}));
    et::TestClock::advance(2.0f);
    // The waits of 0.4 and 0.2 s both fit into the 2 s.
    EXPECT_EQ(s.gaps, (std::vector<float>{0.8f, 0.4f, 0.2f}));
    EXPECT_FALSE(scheduler()->isScheduled(&s, &Stepper::stepOnce));
}

TEST_F(SchedulerTest, UnscheduleInsideOwnCallStopsCatchUp) {
    struct Once : Object {
        int calls = 0;
        void tick(float) {
            ++calls;
            Director::getInstance()->getScheduler()->unschedule(this, &Once::tick);
        }
    } once;
    scheduler()->schedule(&once, &Once::tick, 0.1f, false);
    // Ten intervals fit into this frame, but the timer is gone after the first call.
    et::TestClock::step(1.0f);
    EXPECT_EQ(once.calls, 1);
}

TEST_F(SchedulerTest, PassOrderIsUpdatesByPriorityThenTimersInFirstScheduledOrder) {
    struct Probe : Object {
        std::string name;
        void update(float) override { journal.push_back(name + ".update"); }
        void timer(float) { journal.push_back(name + ".timer"); }
    };
    Probe a, b, c;
    a.name = "a";
    b.name = "b";
    c.name = "c";
    scheduler()->schedule(&b, &Probe::timer, 0, false);
    scheduler()->schedule(&a, &Probe::timer, 0, false);
    // The lower priority number goes first, so b with -1 runs before a and c. These share 5 and
    // keep the order in which they were scheduled.
    scheduler()->scheduleUpdate(&a, 5, false);
    scheduler()->scheduleUpdate(&b, -1, false);
    scheduler()->scheduleUpdate(&c, 5, false);
    scheduler()->schedule(&b, &Probe::timer, 0, false);  // rescheduled: keeps its first place
    et::TestClock::step(k60);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.update", "a.update", "c.update", "b.timer", "a.timer"}));
}

TEST_F(SchedulerTest, NodeFormsWaitOffSceneAndPausesAreIndependent) {
    auto* node = engine::createAutoreleased<TickerNode>();
    // Keeps the node alive across frames and while no parent holds it; the release at the end
    // matches it.
    node->retain();
    // The node's own form waits until the node is on a scene, unlike the scheduler's form with its
    // paused flag false.
    node->schedule(&TickerNode::tick, 0.1f);
    et::TestClock::advance(1.0f);
    EXPECT_TRUE(node->calls.empty());
    EXPECT_TRUE(et::findTimer(node, &TickerNode::tick)->offScenePaused);

    // A second pause beside the one for being off the scene; the timer runs only when both are
    // lifted.
    node->pauseTimersAndActions();
    scene->addChild(node);
    et::TestClock::advance(1.0f);
    EXPECT_TRUE(node->calls.empty()) << "the explicit pause survives entering";

    node->resumeTimersAndActions();
    et::TestClock::advance(1.0f);
    // Ten calls for one second of 0.1 s intervals: the time spent paused is not made up for.
    EXPECT_EQ(node->calls.size(), 10u);

    node->removeFromParentAndCleanup(false);
    et::TestClock::advance(1.0f);
    EXPECT_EQ(node->calls.size(), 10u) << "leaving pauses without ending";
    scene->addChild(node);
    et::TestClock::advance(1.0f);
    EXPECT_EQ(node->calls.size(), 20u);

    node->removeFromParent();
    EXPECT_TRUE(et::timersOf(node).empty()) << "clean-up ends the timers";
    node->release();
}

TEST_F(SchedulerTest, SchedulerFormUnpausedRunsOnADetachedNode) {
    auto* node = engine::createAutoreleased<TickerNode>();
    node->retain();
    scheduler()->schedule(node, &TickerNode::tick, 0.5f, false);
    et::TestClock::advance(1.0f);
    EXPECT_EQ(node->calls.size(), 2u);
    node->release();
}

TEST_F(SchedulerTest, DestroyingATargetRemovesItsTimersAndASelfReleaseCompletes) {
    struct Suicide : Object {
        void tick(float) {
            // Gives up the last reference during the object's own call. The object must last until
            // the call returns, or the rest of this method would run on freed memory.
            release();
            journal.push_back("after release");
        }
    };
    auto* s = new Suicide();
    // The id is taken while the object lives, as the pointer cannot be asked for it later.
    const uint32_t id = s->uniqueId();
    scheduler()->schedule(s, &Suicide::tick, 0, false);
    scheduler()->scheduleUpdate(s, 0, false);
    et::TestClock::step(k60);
    EXPECT_EQ(journal, (std::vector<std::string>{"after release"}));
    EXPECT_FALSE(Object::isAlive(id));
    // The pointer is stale by now; what counts is that no timer or update is still filed under it.
    EXPECT_TRUE(et::timersOf(s).empty());
    EXPECT_FALSE(et::updateOf(s).has_value());
    et::TestClock::step(k60);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(SchedulerTest, RequestsFromAnotherThreadApplyAtTheNextFrame) {
    Ticker ticker;
    std::thread worker([&] { scheduler()->schedule(&ticker, &Ticker::tick, 0, 0, 0, false); });
    worker.join();
    // The request from the other thread only waits in line, so nothing is scheduled yet.
    EXPECT_FALSE(scheduler()->isScheduled(&ticker, &Ticker::tick));
    et::TestClock::step(k60);
    // The next frame first takes in the request and then runs the new timer in the same pass.
    EXPECT_EQ(ticker.calls.size(), 1u);
}

TEST_F(SchedulerTest, RequestsForADestroyedTargetAreDropped) {
    auto* ticker = new Ticker();
    std::thread worker([&] { scheduler()->schedule(ticker, &Ticker::tick, 0, 0, 0, false); });
    worker.join();
    // The target goes away between the request and the frame that would apply it.
    ticker->release();
    et::TestClock::step(k60);  // must not call into freed memory (sanitizer build)
    SUCCEED();
}

}  // namespace
