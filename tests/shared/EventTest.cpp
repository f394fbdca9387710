/*
 * Pins down how shared::Event runs and removes its handlers. They are called in the order of
 * attaching; a pass also reaches handlers attached while it runs, skips those marked removed, and
 * erases the marked ones afterwards. Listener writes its calls, mostly with the argument, into one
 * list, which shows order, repetition and nesting together. Its event pointer leads back to the
 * tested event, for handlers that attach, cancel or trigger from inside a call.
 */
#include "shared/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shared/AutoObserver.h"

namespace {

// Records the order of calls; can attach more handlers from inside a call.
struct Listener {
    shared::Event<void(int)>* event = nullptr;
    std::vector<std::string> calls;
    int attachesLeft = 0;

    void first(int x) { calls.push_back("first" + std::to_string(x)); }
    void second(int x) { calls.push_back("second" + std::to_string(x)); }
    void attachesAnother(int x) {
        calls.push_back("attacher" + std::to_string(x));
        if (attachesLeft-- > 0) event->attach(shared::bind(&Listener::second, this));
    }
    void cancelsAll(int) {
        calls.push_back("canceller");
        event->markAllRemoved();
    }
    void retriggers(int x) {
        calls.push_back("outer" + std::to_string(x));
        // Only 1 triggers again, so the nested pass with 2 cannot nest further.
        if (x == 1) event->trigger(2);
    }
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { listener.event = &event; }
    shared::Event<void(int)> event;
    Listener listener;
    using Calls = std::vector<std::string>;
};

TEST_F(EventTest, NoHandlersDoesNothing) {
    event.trigger(1);
    EXPECT_EQ(event.size(), 0u);
}

TEST_F(EventTest, HandlersRunInAttachOrderAndOneShotsOnce) {
    event.attach(shared::bind(&Listener::first, &listener));
    event.once(shared::bind(&Listener::second, &listener));
    event.attach(shared::bind(&Listener::first, &listener));
    event.trigger(1);
    EXPECT_EQ(event.size(), 2u);
    event.trigger(2);
    EXPECT_EQ(listener.calls, (Calls{"first1", "second1", "first1", "first2", "first2"}));
}

TEST_F(EventTest, AttachCopiesANamedFunctionAndTakesAMovedOne) {
    shared::function<void(int)> handler = shared::bind(&Listener::first, &listener);
    event.attach(handler);
    event.once(handler);
    ASSERT_FALSE(handler.empty());
    handler(0);
    event.attach(std::move(handler));
    EXPECT_TRUE(handler.empty());
    event.trigger(1);
    EXPECT_EQ(listener.calls, (Calls{"first0", "first1", "first1", "first1"}));
    // Attaching the moved-from function makes the pass throw at its turn and skip the erase.
    event.attach(handler);
    // The one-shot went in the first pass, which left two records, and the empty one makes three.
    // Both good handlers run before the throw, and since the erase is skipped the count stays at
    // 3.
    EXPECT_THROW(event.trigger(2), shared::null_function_exception);
    EXPECT_EQ(event.size(), 3u);
}

TEST_F(EventTest, HandlerAttachedDuringTriggerRunsInSamePass) {
    listener.attachesLeft = 1;
    event.attach(shared::bind(&Listener::attachesAnother, &listener));
    event.trigger(1);
    EXPECT_EQ(listener.calls, (Calls{"attacher1", "second1"}));
    EXPECT_EQ(event.size(), 2u);
}

TEST_F(EventTest, OneShotThatAttachesIsStillRemoved) {
    listener.attachesLeft = 5;
    event.once(shared::bind(&Listener::attachesAnother, &listener));
    event.trigger(1);
    event.trigger(2);
    // Up to five attaches are allowed, but the attacher runs once and is gone, so a single second
    // is added; it runs in the pass that added it and again in the next.
    EXPECT_EQ(listener.calls, (Calls{"attacher1", "second1", "second2"}));
}

TEST_F(EventTest, CancelledHandlersAreSkippedAndErased) {
    event.attach(shared::bind(&Listener::first, &listener));
    event.attach(shared::bind(&Listener::cancelsAll, &listener));
    event.attach(shared::bind(&Listener::second, &listener));
    event.trigger(1);
    // The canceller finishes its own call; the handler after it is not called.
    EXPECT_EQ(listener.calls, (Calls{"first1", "canceller"}));
    EXPECT_EQ(event.size(), 0u);

    event.attach(shared::bind(&Listener::first, &listener));
    // Marked outside a pass, the record is skipped by the next trigger and is gone after it.
    event.markAllRemoved();
    event.trigger(3);
    EXPECT_EQ(event.size(), 0u);
    EXPECT_EQ(listener.calls.size(), 2u);

    // The owner's own mark on a record, as a cancelled connect attempt sets it.
    event.attach(shared::bind(&Listener::first, &listener));
    event.attach(shared::bind(&Listener::second, &listener));
    event.trigger(4);
    // The list was empty before these two were attached, so index 0 is the record for first;
    // trigger(5) then reaches second alone.
    event.handlers()[0].removed = true;
    event.trigger(5);
    EXPECT_EQ(event.size(), 1u) << "erased by the next trigger";
    EXPECT_EQ(listener.calls, (Calls{"first1", "canceller", "first4", "second4", "second5"}));
}

TEST_F(EventTest, NestedTriggerKeepsOuterPassIntact) {
    event.attach(shared::bind(&Listener::retriggers, &listener));
    event.once(shared::bind(&Listener::second, &listener));
    event.attach(shared::bind(&Listener::first, &listener));
    // The nested pass runs in full before the outer one goes on, so first is called with 2 and
    // then with 1. The one-shot is already used up by then and gets no call with 1.
    event.trigger(1);
    // The nested pass uses the one-shot; the outer pass goes on over every record.
    EXPECT_EQ(listener.calls, (Calls{"outer1", "outer2", "second2", "first2", "first1"}));
    EXPECT_EQ(event.size(), 2u);
}

TEST_F(EventTest, ObserverGuardedHandlerStaysButDoesNothing) {
    auto* observer = new shared::AutoObserver();
    event.attach(shared::bind_observer(&Listener::first, &listener, *observer));
    event.trigger(1);
    // Only the observer ends here. The listener lives on, and the event keeps a record whose call
    // now has no effect.
    delete observer;
    event.trigger(2);
    EXPECT_EQ(listener.calls, (Calls{"first1"}));
    EXPECT_EQ(event.size(), 1u);
}

TEST_F(EventTest, ByValueArgumentsCopiedForEachHandler) {
    shared::Event<void(std::string)> textEvent;
    struct Mutator {
        std::vector<std::string> seen;
        void take(std::string text) {
            seen.push_back(text);
            // Changes only this handler's copy; if the argument were shared, the second handler
            // would see "hi!".
            text += "!";
        }
    } mutator;
    textEvent.attach(shared::bind(&Mutator::take, &mutator));
    textEvent.attach(shared::bind(&Mutator::take, &mutator));
    textEvent.trigger("hi");
    EXPECT_EQ(mutator.seen, (std::vector<std::string>{"hi", "hi"}));
}

}  // namespace
