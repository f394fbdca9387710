/*
 * Runs a queue of popups on a test clock and compares the names they record with the expected
 * order of showing. Small probe popups write their name to one shared list when the queue executes
 * them, then finish at once or stay open to block the queue. A popup shows only when its mask fits
 * the current context, so tests queue popups, set a context and step the clock by the queue's
 * check interval. The queue is a singleton, and the fixture destroys it after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/MessageInterface.h"
#include "scene/MessageQueue.h"
#include "testing/EngineFixture.h"
#include "testing/TestClock.h"
#include "ui/rollingsubtitle/RollingSubtitleView.h"

namespace {

using scene::MessageQueue;

// Shared by the probes, which write to it, and the tests, which read it. It has to be cleared
// before each run, or names from an earlier one would be compared too.
std::vector<std::string> gShown;

// A popup that records its showing and, unless told to stay, ends at once.
class Probe : public scene::MessageInterface {
public:
    static Probe* create(std::string name, int mask, int order = 0, bool stays = false) {
        return engine::createAutoreleased<Probe>(std::move(name), mask, order, stays);
    }
    // contextMask is inherited, while the order is kept here and handed out through getOrder.
    // Nothing in here can fail, so it returns true for any input.
    bool init(std::string probeName, int mask, int probeOrder, bool probeStays) {
        name = std::move(probeName);
        contextMask = mask;
        order = probeOrder;
        stays = probeStays;
        return true;
    }
    int getOrder() const override { return order; }
    // The name is recorded first and finish comes last, so the onShow hook runs while the popup is
    // still unfinished. A probe that stays keeps the queue blocked until the test calls finish
    // itself.
    void onExecute() override {
        gShown.push_back(name);
        if (onShow) onShow(this);
        if (!stays) finish();
    }

    std::string name;
    int order = 0;
    bool stays = false;
    // A plain function pointer, so a lambda assigned to it may not capture anything; it gets the
    // probe as its argument. Null means no hook.
    void (*onShow)(Probe*) = nullptr;
};

class MessageQueueTest : public ::testing::Test {
protected:
    MessageQueueTest() { gShown.clear(); }
    // The body runs before the engine member is destroyed, so both singletons go while the engine
    // is still there. Without this, popups, context and pause would carry over to the next test.
    ~MessageQueueTest() override {
        MessageQueue::destroyInstance();
        ui::rollingsubtitle::RollingSubtitleView::destroyInstance();
    }
    // Takes one clock step per check interval instead of one long step, so the queue gets a
    // separate chance to check on each.
    static void ticks(int seconds) {
        for (int i = 0; i < seconds; ++i) engine::testing::TestClock::step(MessageQueue::CheckInterval);
    }
    static MessageQueue* queue() { return MessageQueue::getInstance(); }

    engine::testing::EngineFixture engine;
};

struct Entry {
    const char* name;
    int mask;
    int order;
    // Chooses the list: true goes to addOrderMessage, where order counts, and false to
    // pushMessage, where arrival counts.
    bool ordered;
    bool stays;
};

struct Case {
    const char* what;
    int context;
    std::vector<Entry> entries;
    bool paused;
    std::vector<std::string> shown;
};

TEST_F(MessageQueueTest, ShowsWhatFitsTheContextOneAtATimeOrderedFirst) {
    // In the third row the ordered popups carry 10, 0 and -1 and are added in that sequence, yet
    // they show as -1, 0, 10. "fifo" was queued before them all and still comes last, because the
    // arrival list waits for the ordered one.
    const std::vector<Case> cases = {
        {"no context shows nothing", 0, {{"a", 3, 0, false, false}}, false, {}},
        {"a map popup waits in the city while later ones pass", 1,
         {{"map", 2, 0, false, false}, {"city", 1, 0, false, false}}, false, {"city"}},
        {"ordered by order, all before the arrival list", 1,
         {{"fifo", 1, 0, false, false}, {"update", 1, 10, true, false}, {"bulletin", 1, 0, true, false},
          {"sign", 1, -1, true, false}},
         false, {"sign", "bulletin", "update", "fifo"}},
        {"paused shows nothing", 1, {{"a", 1, 0, false, false}, {"b", 3, 0, true, false}}, true, {}},
        {"an unfinished popup blocks the rest", 2, {{"open", 2, 0, false, true}, {"next", 2, 0, false, false}}, false,
         {"open"}},
        {"an ordered popup of mask 0 never shows", 1, {{"none", 0, 0, true, false}, {"city", 1, 0, false, false}},
         false, {"city"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gShown.clear();
        for (const Entry& e : c.entries) {
            Probe* probe = Probe::create(e.name, e.mask, e.order, e.stays);
            e.ordered ? queue()->addOrderMessage(probe) : queue()->pushMessage(probe);
        }
        queue()->paused = c.paused;
        queue()->setContext(scene::MessageContextType(c.context));
        // Sorting comes after the last add and before the first tick, so that the order values
        // decide and not the sequence of adding.
        queue()->sortOrderMessages();
        // Eight checks are more than the longest row needs, so a name that is absent was held back
        // and is not just late.
        ticks(8);
        EXPECT_EQ(gShown, c.shown);
        // Popups that never showed, such as "map", one that is still open and the pause flag must
        // not reach the next row.
        MessageQueue::destroyInstance();
    }
}

TEST_F(MessageQueueTest, ThePushedPopupShowsOnTheFirstTickAfterTheContextIsSet) {
    queue()->pushMessage(Probe::create("a", 1));
    ticks(3);
    EXPECT_FALSE(queue()->isScheduled()) << "no context, no timer";
    queue()->setContext(scene::MESSAGE_CONTEXT_MAIN);
    // Steps of 0.9 and then 0.1 show that the wait is a full interval counted from setting the
    // context; the three ticks before it earn no credit.
    engine::testing::TestClock::step(0.9f);
    EXPECT_TRUE(gShown.empty());
    engine::testing::TestClock::step(0.1f);
    EXPECT_EQ(gShown, std::vector<std::string>{"a"});
}

TEST_F(MessageQueueTest, APopupLeavesItsListBeforeItRunsAndMayQueueTheNext) {
    Probe* first = Probe::create("first", 1);
    // The checks run inside onExecute. The queue must have taken "first" off its list by then, and
    // it must accept a push while it is still executing a popup.
    first->onShow = [](Probe*) {
        EXPECT_TRUE(MessageQueue::getInstance()->queuedMessages().empty()) << "still listed while it runs";
        MessageQueue::getInstance()->pushMessage(Probe::create("second", 1));
    };
    queue()->pushMessage(first);
    queue()->setContext(scene::MESSAGE_CONTEXT_MAIN);
    ticks(3);
    EXPECT_EQ(gShown, (std::vector<std::string>{"first", "second"}));
}

TEST_F(MessageQueueTest, AFinishedPopupIsReleasedAndTheQueueDrainsOnThatTick) {
    struct Drained {
        void on(scene::MessageContextType context) { contexts.push_back(context); }
        std::vector<int> contexts;
    } drained;
    queue()->drainedEvent.attach(shared::bind(&Drained::on, &drained));
    // This probe stays open, so after two ticks it is still the current message and the queue has
    // not reported itself drained.
    Probe* open = Probe::create("open", 2, 0, true);
    queue()->pushMessage(open);
    queue()->setContext(scene::MESSAGE_CONTEXT_MAP);
    ticks(2);
    EXPECT_EQ(queue()->getCurrentMessage(), open);
    EXPECT_TRUE(drained.contexts.empty());
    open->finish();
    // A single tick has to do three things: let go of the finished popup, fire drainedEvent with
    // the context it was in, here 2, and stop the timer.
    ticks(1);
    EXPECT_EQ(queue()->getCurrentMessage(), nullptr);
    EXPECT_EQ(drained.contexts, std::vector<int>{2});
    EXPECT_FALSE(queue()->isScheduled());
    // The context is still set, so the push alone must start the timer again.
    queue()->pushMessage(Probe::create("later", 2));
    ticks(1);
    EXPECT_EQ(gShown, (std::vector<std::string>{"open", "later"})) << "a push starts the check again";
}

// Both ways in are tried, as each has its own list that a null could end up in.
TEST_F(MessageQueueTest, ANullPopupIsNotQueued) {
    queue()->pushMessage(nullptr);
    queue()->addOrderMessage(nullptr);
    EXPECT_TRUE(queue()->queuedMessages().empty());
    EXPECT_TRUE(queue()->orderMessages().empty());
}

}  // namespace
