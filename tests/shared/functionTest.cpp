/*
 * Exercises shared::function together with bind, bind_observer and Retainer, mostly by counting
 * calls and references. Plain bindings are copied, moved and emptied to see which holder still
 * calls its target. For guarded bindings a Watcher owns an AutoObserver; deleting that marks the
 * counted Observer behind it dead, and callables bound to it then stop reaching the Watcher. Exact
 * reference counts show when each callable takes and drops its hold, both on the Observer and on
 * an object carried in a Retainer.
 */
#include "shared/function.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "shared/AutoObserver.h"
#include "shared/Retainer.h"

namespace {

int twice(int x) { return 2 * x; }

struct Counter {
    int calls = 0;
    int sum = 0;
    void add(int x) {
        ++calls;
        sum += x;
    }
    int total() const { return sum; }
};

struct Base {
    virtual ~Base() = default;
    virtual std::string name() { return "base"; }
};
struct Derived : Base {
    std::string name() override { return "derived"; }
};

// Counts copies so that by-value arguments can be checked for extra copies.
struct CopyCount {
    static int copies;
    CopyCount() = default;
    CopyCount(const CopyCount&) { ++copies; }
    // Moves are not counted, so a wrapper may pass the argument on by move without raising the
    // total.
    CopyCount(CopyCount&&) noexcept {}
};
int CopyCount::copies = 0;

struct Sink {
    void take(CopyCount) {}
};

// A watcher whose observer can be killed from a test.
struct Watcher {
    shared::AutoObserver* observer = new shared::AutoObserver();
    int calls = 0;
    // A bare pointer that holds no reference: compare it only while something else keeps the
    // object.
    engine::Object* last = nullptr;
    ~Watcher() { delete observer; }
    void onEvent(int) { ++calls; }
    void onRetained(shared::Retainer kept) {
        ++calls;
        last = kept.get();
    }
    // Adds x instead of 1, so a call through this handler can be told from the others in the
    // total.
    void onValueAndRetained(int x, shared::Retainer kept) {
        calls += x;
        last = kept.get();
    }
    // Clearing the pointer keeps the destructor from deleting the observer again; deleting null
    // does nothing.
    void kill() {
        delete observer;
        observer = nullptr;
    }
};

TEST(FunctionTest, BindFormsCall) {
    Counter counter;
    Derived derived;
    EXPECT_EQ(shared::bind(&twice)(21), 42);
    shared::bind(&Counter::add, &counter)(5);
    EXPECT_EQ(shared::bind(&Counter::total, &counter)(), 5);
    // A member bound through its base dispatches virtually.
    EXPECT_EQ(shared::bind(&Base::name, &derived)(), "derived");
}

// One handler given to two holders: each copy calls on its own, and the source still calls.
TEST(FunctionTest, CopiesCallIndependentlyAndMovesTakeOver) {
    Counter counter;
    Counter replaced;
    shared::function<void(int)> source = shared::bind(&Counter::add, &counter);
    shared::function<void(int)> copied(source);
    shared::function<void(int)> assigned = shared::bind(&Counter::add, &replaced);
    // Replaces the binding to the other counter, whose call count must therefore stay 0.
    assigned = source;
    shared::function<void(int)>& alias = assigned;
    assigned = alias;  // self-assignment keeps the callable
    // The arguments 1, 2 and 4 add up to 7 only if each holder reaches the counter exactly once.
    source(1);
    copied(2);
    assigned(4);
    EXPECT_EQ(counter.calls, 3);
    EXPECT_EQ(counter.sum, 7);
    EXPECT_EQ(replaced.calls, 0);
    shared::function<void(int)> empty;
    copied = empty;
    EXPECT_TRUE(copied.empty());

    // A moved-from function is required to be empty here, not merely valid, and an emptied one can
    // be assigned again: the call with 8 takes the sum from 7 to 15.
    shared::function<void(int)> moved(std::move(source));
    EXPECT_TRUE(source.empty());
    copied = std::move(moved);
    EXPECT_TRUE(moved.empty());
    copied(8);
    EXPECT_EQ(counter.sum, 15);
}

TEST(FunctionTest, EmptyFunctionThrowsWithText) {
    shared::function<int(int)> source = shared::bind(&twice);
    shared::function<int(int)> target = std::move(source);
    const auto callEmpty = [](const shared::function<int(int)>& f) {
        try {
            f(1);
        } catch (const shared::null_function_exception& e) {
            return std::string(e.what());
        }
        // Reached only when nothing was thrown; the separate text makes that case visible in the
        // failure message.
        return std::string("no exception");
    };
    EXPECT_EQ(callEmpty(source), "null function object called");
    EXPECT_EQ(callEmpty(shared::function<int(int)>()), "null function object called");
    EXPECT_EQ(target(4), 8);
}

TEST(FunctionTest, ByValueArgumentCopiedOnce) {
    Sink sink;
    shared::function<void(CopyCount)> f = shared::bind(&Sink::take, &sink);
    CopyCount value;
    CopyCount::copies = 0;
    // Passing a named object costs one copy on the way in. Every later step down to take() has to
    // move, or the count would pass 1.
    f(value);
    EXPECT_EQ(CopyCount::copies, 1);
}

TEST(FunctionTest, ObserverGuardedCallsStopWhenObserverDies) {
    Watcher watcher;
    shared::function<void(int)> byAuto = shared::bind_observer(&Watcher::onEvent, &watcher, *watcher.observer);
    shared::function<void(int)> byPointer =
        shared::bind_observer(&Watcher::onEvent, &watcher, watcher.observer->observer());
    byAuto(1);
    byPointer(1);
    EXPECT_EQ(watcher.calls, 2);

    watcher.kill();
    // Two rounds, because the first call after the death may drop the link to the observer and the
    // second then runs on a callable without one.
    for (int i = 0; i < 2; ++i) {
        byAuto(1);
        byPointer(1);
    }
    EXPECT_EQ(watcher.calls, 2);
}

// A watcher whose observer is held once more, so that its count can be read after its holders
// let go; by then only that hold is left.
class HeldObserverTest : public ::testing::Test {
protected:
    void SetUp() override { observer->retain(); }
    // A count of 1 requires that the test has called kill() and that its callables are gone, which
    // as locals they are by now. A test in this fixture that leaves the observer alive fails here
    // with 2.
    void TearDown() override {
        EXPECT_EQ(observer->referenceCount(), 1u);
        observer->release();
        delete watcher;
    }
    // Must stay declared before the observer member, whose initializer reads it.
    Watcher* watcher = new Watcher();
    shared::Observer* observer = watcher->observer->observer();
};

TEST_F(HeldObserverTest, CallablesKeepTheObserverUntilReleased) {
    shared::function<void(int)> f = shared::bind_observer(&Watcher::onEvent, watcher, observer);
    // Three holds: the AutoObserver, the one taken in SetUp and the callable.
    EXPECT_EQ(observer->referenceCount(), 3u);
    watcher->kill();
    // The object can still be read after the kill because SetUp retained it.
    EXPECT_FALSE(observer->alive);
    EXPECT_EQ(observer->referenceCount(), 2u);
    f(1);  // finds it dead and lets go at once
    EXPECT_EQ(observer->referenceCount(), 1u);
}

// A copy of an observer-bound callable holds its own reference and stops with the observer.
TEST_F(HeldObserverTest, CopiesHoldTheirOwnReference) {
    shared::function<void(int)> source = shared::bind_observer(&Watcher::onEvent, watcher, observer);
    shared::function<void(int)> copy = source;
    EXPECT_EQ(observer->referenceCount(), 4u);
    source(1);
    copy(1);
    EXPECT_EQ(watcher->calls, 2);
    watcher->kill();
    // The kill leaves three holds. This call drops the one of copy, while source has not been
    // called since and keeps its own, which makes 2.
    copy(1);
    EXPECT_EQ(watcher->calls, 2);
    EXPECT_EQ(observer->referenceCount(), 2u);
    shared::function<void(int)> copyOfDead = copy;  // its link was dropped: nothing to hold
    EXPECT_EQ(observer->referenceCount(), 2u);
}

TEST(FunctionTest, DataCarryingCallPassesStoredRetainer) {
    Watcher watcher;
    auto* kept = new engine::Object();
    {
        shared::function<void()> noArgs = shared::bind_observer(&Watcher::onRetained, &watcher,
                                                                watcher.observer->observer(), shared::Retainer(kept));
        shared::function<void(int)> oneArg = shared::bind_observer(
            &Watcher::onValueAndRetained, &watcher, watcher.observer->observer(), shared::Retainer(kept));
        // One reference from creation and one in each callable; the temporary Retainers are
        // already gone.
        EXPECT_EQ(kept->referenceCount(), 3u);
        const shared::function<void()> copied = noArgs;  // carries a Retainer of its own
        EXPECT_EQ(kept->referenceCount(), 4u);
        copied();
        noArgs();
        oneArg(10);
        // 1 from copied, 1 from noArgs and 10 from oneArg.
        EXPECT_EQ(watcher.calls, 12);
        EXPECT_EQ(watcher.last, kept);
        watcher.kill();
        noArgs();
        copied();
        EXPECT_EQ(watcher.calls, 12);
    }
    // Leaving the block destroyed all three callables, so only the reference from creation is
    // left, to be released by hand.
    EXPECT_EQ(kept->referenceCount(), 1u);
    kept->release();
}

TEST(FunctionTest, RetainerCopiesAndAssignmentsBalance) {
    auto* a = new engine::Object();
    auto* b = new engine::Object();
    {
        shared::Retainer first(a);
        shared::Retainer second(first);
        EXPECT_EQ(a->referenceCount(), 3u);
        // Lets go of a, from 3 to 2, and takes b; once the temporary is gone, b has 2 as well.
        second = shared::Retainer(b);
        shared::Retainer& alias = second;
        second = alias;  // self-assignment keeps the object
        EXPECT_EQ(a->referenceCount(), 2u);
        EXPECT_EQ(b->referenceCount(), 2u);
        shared::Retainer empty;
        // Assigning an empty Retainer releases the object held before, leaving a with the
        // reference from its creation.
        first = empty;
        EXPECT_EQ(first.get(), nullptr);
        EXPECT_EQ(a->referenceCount(), 1u);
    }
    EXPECT_EQ(b->referenceCount(), 1u);
    a->release();
    b->release();
}

}  // namespace
