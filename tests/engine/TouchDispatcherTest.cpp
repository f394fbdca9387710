/*
 * Checks the order in which the touch dispatcher offers a touch, who receives the later phases,
 * and what happens when handlers change during delivery. Handlers write each phase into one shared
 * journal, simulated touches are sent in, and the tests compare the journal with the expected
 * sequence. Handlers are served by ascending priority, and among equal priorities the newest
 * registration comes first. Changes made inside a callback test the rules for the event in
 * progress separately from those for the next one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CoreFixture.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "testing/Lifetimes.h"
#include "testing/TouchInput.h"

using engine::Director;
using engine::Point;
using engine::Touch;
using engine::TouchDispatcher;
using engine::TouchEvent;
using engine::TouchHandler;
namespace et = engine::testing;

namespace {

TouchDispatcher* dispatcher() { return Director::getInstance()->getTouchDispatcher(); }

// A handler object that journals every phase under its name.
class Recorder : public engine::Object, public TouchHandler {
public:
    Recorder(std::string n, bool claims) : name(std::move(n)), claims_(claims) {}
    bool onTouchBegan(Touch*, TouchEvent*) override {
        CoreFixture_journal().push_back(name + ".began");
        // Runs in the middle of a delivery, so a test can add, remove or release handlers there.
        // The claim is read from this object afterwards, so the object must still exist when the
        // callback returns.
        if (onBegan) onBegan();
        return claims_;
    }
    void onTouchMoved(Touch* t, TouchEvent*) override {
        CoreFixture_journal().push_back(name + ".moved");
        lastDelta = t->getDelta();
    }
    void onTouchEnded(Touch*, TouchEvent*) override { CoreFixture_journal().push_back(name + ".ended"); }
    void onTouchCancelled(Touch*, TouchEvent*) override { CoreFixture_journal().push_back(name + ".cancelled"); }
    // One journal for all recorders and layers, which is what makes the order between handlers
    // visible. It lives as long as the process, so the fixture clears it before each test.
    static std::vector<std::string>& CoreFixture_journal() {
        static std::vector<std::string> j;
        return j;
    }
    std::string name;
    std::function<void()> onBegan;
    Point lastDelta;

private:
    bool claims_;
};

class TouchTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        log().clear();
    }
    void TearDown() override {
        dispatcher()->removeAllHandlers();
        // Gives back the reference that each recorder got from new; the dispatcher's references
        // were dropped on the line before.
        for (Recorder* r : made) r->release();
    }
    // Creates a recorder that the fixture owns and registers it at once, so the order of the add()
    // calls is the registration order. A recorder that must die during a test has to be made
    // without it, or TearDown would release it a second time.
    Recorder* add(const std::string& name, int priority, bool claims, bool swallows) {
        auto* r = new Recorder(name, claims);
        made.push_back(r);
        dispatcher()->addTargetedHandler(r, priority, swallows);
        return r;
    }
    std::vector<std::string>& log() { return Recorder::CoreFixture_journal(); }
    std::vector<Recorder*> made;
};

struct Registration {
    const char* name;
    int priority;
    bool claims;
    bool swallows;
};

struct OrderCase {
    const char* title;
    std::vector<Registration> handlers;  // in registration order
    std::vector<std::string> expected;   // journal of a full tap with one move
};

class TouchOrder : public TouchTest, public ::testing::WithParamInterface<OrderCase> {};

// Sends one touch with one move through the handlers of a table row. A handler that declines the
// touch shows up with "began" only.
TEST_P(TouchOrder, OffersClaimsAndSwallows) {
    const OrderCase& c = GetParam();
    for (const Registration& r : c.handlers) add(r.name, r.priority, r.claims, r.swallows);
    et::TouchInput::touchDown(Point(1, 1));
    et::TouchInput::touchMove(Point(2, 2));
    et::TouchInput::touchUp(Point(2, 2));
    EXPECT_EQ(log(), c.expected) << c.title;
}

// Swallowing counts only together with a claim: in the first two rows both handlers swallow but
// neither claims, so both are asked. In the last row the spy at -10000 is asked first and
// declines, and the button then claims and gets every phase.
INSTANTIATE_TEST_SUITE_P(
    Table, TouchOrder,
    ::testing::Values(
        OrderCase{"lower priority first", {{"late", 0, false, true}, {"early", -128, false, true}},
                  {"early.began", "late.began"}},
        OrderCase{"equal priority: last registered first",
                  {{"window", -128, false, true}, {"button", -128, false, true}},
                  {"button.began", "window.began"}},
        OrderCase{"swallowing claim ends the delivery",
                  {{"under", 0, true, true}, {"modal", -128, true, true}},
                  {"modal.began", "modal.moved", "modal.ended"}},
        OrderCase{"claim without swallowing lets later handlers see began",
                  {{"window", -128, true, true}, {"table", -128, true, false}},
                  {"table.began", "window.began", "table.moved", "window.moved", "table.ended", "window.ended"}},
        OrderCase{"no claim passes and gets no later phase",
                  {{"button", 0, true, true}, {"spy", -10000, false, false}},
                  {"spy.began", "button.began", "button.moved", "button.ended"}}));

TEST_F(TouchTest, TouchCarriesStartPreviousAndDelta) {
    Recorder* r = add("r", 0, true, true);
    et::TouchInput::touchDown(Point(10, 10));
    et::TouchInput::touchMove(Point(15, 12));
    et::TouchInput::touchMove(Point(20, 20));
    // The delta covers the last move only: (20, 20) minus (15, 12) is (5, 8), while the start
    // location stays at (10, 10).
    EXPECT_EQ(r->lastDelta, Point(5, 8));
    const Touch* t = dispatcher()->touchById(0);
    EXPECT_EQ(t->getStartLocation(), Point(10, 10));
    EXPECT_EQ(t->getPreviousLocation(), Point(15, 12));
    et::TouchInput::touchCancel();
    EXPECT_EQ(log().back(), "r.cancelled");
    EXPECT_EQ(dispatcher()->touchById(0), nullptr);
}

TEST_F(TouchTest, HandlerRemovedDuringAnEventGetsNothingMore) {
    Recorder* victim = add("victim", 0, true, true);
    // Priority -1 puts the killer ahead of the victim, and it claims without swallowing, so the
    // victim would be offered the touch if it were still registered.
    Recorder* killer = add("killer", -1, true, false);
    killer->onBegan = [victim] { dispatcher()->removeHandler(victim); };
    et::TouchInput::tap(Point());
    EXPECT_EQ(log(), (std::vector<std::string>{"killer.began", "killer.ended"}));
}

TEST_F(TouchTest, HandlerAddedDuringAnEventDoesNotSeeIt) {
    Recorder* first = add("first", 0, true, false);
    first->onBegan = [this] {
        // The guard lets the callback add just one newcomer. Its priority of -5 would put it ahead
        // of "first", yet it must wait for the next tap, where it swallows the touch and "first"
        // sees nothing.
        if (made.size() == 1) add("newcomer", -5, true, true);
    };
    et::TouchInput::tap(Point());
    EXPECT_EQ(log(), (std::vector<std::string>{"first.began", "first.ended"}));
    log().clear();
    et::TouchInput::tap(Point());
    EXPECT_EQ(log(), (std::vector<std::string>{"newcomer.began", "newcomer.ended"}));
}

TEST_F(TouchTest, PriorityChangeDuringAnEventAppliesAfterItAsNewestRegistration) {
    Recorder* a = add("a", 0, false, false);
    Recorder* b = add("b", 0, false, false);
    add("c", 0, false, false);
    // Setting the same priority again still counts as a new registration. The running tap keeps
    // the order c, b, a; the next one starts with a, giving a, c, b.
    b->onBegan = [a] { dispatcher()->setPriority(a, 0); };
    et::TouchInput::tap(Point());
    EXPECT_EQ(log(), (std::vector<std::string>{"c.began", "b.began", "a.began"}));
    log().clear();
    // Without this the second tap would register "a" once more.
    b->onBegan = nullptr;
    et::TouchInput::tap(Point());
    EXPECT_EQ(log(), (std::vector<std::string>{"a.began", "c.began", "b.began"}));
}

TEST_F(TouchTest, HandlerKeptAliveUntilItsDeliveryEnds) {
    // Not made with add(), because the callback gives up the test's only reference.
    auto* self = new Recorder("self", true);
    dispatcher()->addTargetedHandler(self, 0, true);
    // The id is taken now, since the pointer must not be used once the object is gone.
    const uint32_t id = self->uniqueId();
    self->onBegan = [self] {
        // After these two calls neither the registration nor the test holds a reference, so only
        // the dispatcher's hold during delivery keeps the object alive for the write to its name.
        dispatcher()->removeHandler(self);
        self->release();
        self->name = "still here";  // the sanitizer build catches a premature destruction
    };
    et::TouchInput::touchDown(Point());
    EXPECT_FALSE(et::isAlive(id));
    // The only claimant is gone, so the end of the touch is offered to nobody.
    EXPECT_EQ(et::TouchInput::touchUp(Point()).offers.size(), 0u);
}

TEST_F(TouchTest, RegistrationRetainsAndIsNotDoubled) {
    Recorder* r = add("r", 0, true, true);
    // One reference belongs to the test and one to the dispatcher.
    EXPECT_EQ(r->referenceCount(), 2u);
    // A second registration is ignored as a whole: no extra reference is taken and the priority
    // stays 0 instead of becoming 5.
    dispatcher()->addTargetedHandler(r, 5, false);
    EXPECT_EQ(r->referenceCount(), 2u);
    EXPECT_EQ(dispatcher()->getPriority(r), 0);
    dispatcher()->removeHandler(r);
    EXPECT_EQ(r->referenceCount(), 1u);
}

// A touch-enabled layer journals when it registers relative to its children.
class TouchLayer : public engine::Layer {
public:
    std::string name;
    bool onTouchBegan(Touch*, TouchEvent*) override {
        Recorder::CoreFixture_journal().push_back(name + ".began");
        return false;
    }
};

TEST_F(TouchTest, LayersRegisterBeforeTheirChildrenSoChildrenAreServedFirst) {
    auto* window = engine::createAutoreleased<TouchLayer>();
    window->name = "window";
    window->setTouchEnabled(true);
    window->setTouchPriority(-128);
    auto* button = engine::createAutoreleased<TouchLayer>();
    button->name = "button";
    button->setTouchEnabled(true);
    button->setTouchPriority(-128);
    window->addChild(button);
    // Enabling touch on a layer outside the running scene does not register it yet; that happens
    // when the window joins the scene.
    EXPECT_FALSE(dispatcher()->isRegistered(window));
    scene->addChild(window);
    et::TouchInput::tap(Point());
    // Both layers have priority -128, so the order comes from registration alone: the window
    // enters first, its child after it, and the newer one is served first.
    EXPECT_EQ(log(), (std::vector<std::string>{"button.began", "window.began"}));
    const auto listed = et::TouchInput::listTouchHandlers();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_TRUE(listed[0].swallows);

    window->setTouchPriority(-128);  // unchanged: no re-registration
    window->setTouchPriority(-129);
    EXPECT_EQ(dispatcher()->getPriority(window), -129);
    // Taking the window out of the scene unregisters its child as well, which leaves the list
    // empty.
    window->removeFromParent();
    EXPECT_TRUE(dispatcher()->handlers().empty());
}

TEST_F(TouchTest, HiddenLayersStayRegisteredAndOnlyOneByOneModeExists) {
    auto* layer = engine::createAutoreleased<TouchLayer>();
    layer->name = "layer";
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    engine::logcapture::clear();
    // The request is refused with a log line, and the layer still receives the tap below one touch
    // at a time.
    layer->setTouchMode(engine::TouchMode::AllAtOnce);
    EXPECT_EQ(engine::logcapture::lines(), (std::vector<std::string>{"touch mode not supported"}));
    layer->setVisible(false);  // each widget checks visibility itself
    EXPECT_TRUE(dispatcher()->isRegistered(layer));
    et::TouchInput::tap(Point());
    EXPECT_EQ(log(), (std::vector<std::string>{"layer.began"}));
}

}  // namespace
