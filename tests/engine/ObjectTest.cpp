/*
 * Checks the base types beneath the engine: reference counts and the autorelease pool, the
 * retaining array, rectangle and transform arithmetic, and key dispatch. An object starts with one
 * reference; autorelease only queues a release, which takes effect when the pool is drained. Tests
 * that create objects with new therefore balance that first reference themselves, by a release or
 * an autorelease. Objects on the stack must have no holders left when their test ends.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CoreFixture.h"
#include "engine/Array.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Log.h"
#include "engine/Types.h"
#include "testing/Lifetimes.h"
#include "testing/TouchInput.h"

using engine::AffineTransform;
using engine::Array;
using engine::Object;
using engine::Point;
using engine::Rect;
namespace et = engine::testing;

namespace {

class Token : public Object {
public:
    explicit Token(int v = 0) : value(v) {}
    // The copy starts with its own single reference, owned by whoever asked for it.
    Token* copy() const override { return new Token(value); }
    int value;
};

using ObjectTest = CoreFixture;

TEST_F(ObjectTest, CountsIdsAndSynchronousDestruction) {
    auto* a = new Token();
    auto* b = new Token();
    EXPECT_GT(b->uniqueId(), a->uniqueId());
    EXPECT_EQ(a->referenceCount(), 1u);
    // Gives two references to match the two queued releases below. The count stays at 2 until the
    // drain runs both and destroys the object.
    a->retain();
    a->autorelease();
    a->autorelease();
    EXPECT_EQ(a->referenceCount(), 2u) << "queued releases still count";
    EXPECT_EQ(et::pendingReleasesOf(a), 2u);
    const uint32_t id = a->uniqueId();
    et::TestClock::drainPool();
    EXPECT_FALSE(et::isAlive(id));
    EXPECT_TRUE(et::isAlive(b->uniqueId()));
    EXPECT_EQ(et::liveCount("Token"), 1);
    b->release();
    EXPECT_EQ(et::liveCount("Token"), 0);
}

TEST_F(ObjectTest, CreateAutoreleasedReturnsNullWhenInitFails) {
    struct Picky : Object {
        bool init(bool ok) { return ok; }
    };
    // The arguments go on to init, and when that answers false the caller gets null, not a
    // half-made object.
    EXPECT_EQ(engine::createAutoreleased<Picky>(false), nullptr);
    Picky* p = engine::createAutoreleased<Picky>(true);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(et::pendingReleasesOf(p), 1u);
}

TEST_F(ObjectTest, DefaultCopyLogsAndAnswersNull) {
    struct Plain : Object {};
    Plain p;
    engine::logcapture::clear();
    EXPECT_EQ(p.copy(), nullptr);
    EXPECT_EQ(engine::logcapture::lines(), (std::vector<std::string>{"copy not supported"}));
}

TEST_F(ObjectTest, ArrayRetainsWhileHeldAndCopiesDeepOrShallow) {
    auto* a = new Token(1);
    auto* b = new Token(2);
    // The null ends the argument list.
    Array* arr = Array::createWithObjects(a, b, nullptr);
    EXPECT_EQ(arr->size(), 2u);
    EXPECT_EQ(a->referenceCount(), 2u);
    // The array may hold an object twice: it becomes b, a, b, and removing the first b leaves a,
    // b.
    arr->insert(b, 0);
    EXPECT_EQ(arr->indexOf(b), 0u);
    arr->remove(b);  // the first occurrence
    EXPECT_EQ(arr->at(1), b);
    Token stranger;
    EXPECT_EQ(arr->indexOf(&stranger), Array::npos);
    Array* shallow = Array::createWithArray(arr);
    EXPECT_EQ(shallow->at(0), a);
    // A deep copy calls copy on each element, so it holds new tokens with the same values. Unlike
    // the arrays from the create methods it is not in the pool, so the test releases it below.
    Array* deep = arr->copy();
    ASSERT_EQ(deep->size(), 2u);
    EXPECT_NE(deep->at(0), a);
    EXPECT_EQ(static_cast<Token*>(deep->at(1))->value, 2);
    deep->release();
    et::TestClock::drainPool();  // both arrays die and let go
    EXPECT_EQ(a->referenceCount(), 1u);
    a->release();
    b->release();
}

// Edges count as inside, so (10, 10) lies in the rectangle, and rectangles that touch only at a
// corner still meet. The union spans x 0 to 25 and y -5 to 10, hence a size of 25 by 15.
TEST_F(ObjectTest, RectsIncludeTheirEdges) {
    const Rect r(0, 0, 10, 10);
    struct PointCase {
        Point p;
        bool inside;
    };
    for (const PointCase& c : {PointCase{{0, 0}, true}, PointCase{{10, 10}, true}, PointCase{{10, 5}, true},
                               PointCase{{10.01f, 5}, false}, PointCase{{5, -0.01f}, false}})
        EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    struct RectCase {
        Rect other;
        bool meets;
    };
    for (const RectCase& c : {RectCase{{10, 0, 5, 5}, true}, RectCase{{10, 10, 1, 1}, true},
                              RectCase{{10.5f, 0, 5, 5}, false}, RectCase{{-5, -5, 30, 30}, true}})
        EXPECT_EQ(r.intersectsRect(c.other), c.meets);
    EXPECT_EQ(r.unionWith(Rect(20, -5, 5, 5)), Rect(0, -5, 25, 15));
    EXPECT_FLOAT_EQ(Point(3, 4).distanceSquared(Point()), 25);
    EXPECT_FLOAT_EQ(Point(3, 4).length(), 5);
}

TEST_F(ObjectTest, TransformInvertsAndBoundsRectangles) {
    // The negative scale mirrors one axis, which must not stop the transform from being inverted.
    const AffineTransform t =
        AffineTransform::scale(2, -1).concat(AffineTransform::rotation(90)).concat(AffineTransform::translation(5, 7));
    const Point p(3, 4);
    const Point back = t.invert().apply(t.apply(p));
    EXPECT_NEAR(back.x, 3, 1e-5);
    EXPECT_NEAR(back.y, 4, 1e-5);
    // Turned clockwise by 90 degrees, (x, y) goes to (y, -x), so x runs from 0 to 20 and y from
    // -10 to 0: width and height change places.
    const Rect bounds = AffineTransform::rotation(90).apply(Rect(0, 0, 10, 20));
    EXPECT_NEAR(bounds.minX(), 0, 1e-5);
    EXPECT_NEAR(bounds.minY(), -10, 1e-5);
    EXPECT_NEAR(bounds.size.width, 20, 1e-5);
    EXPECT_NEAR(bounds.size.height, 10, 1e-5);
}

// Journals its key presses; may change the registrations from inside a call.
class KeyListener : public Object, public engine::KeypadDelegate {
public:
    explicit KeyListener(std::string n) : name(std::move(n)) {}
    void keyBackClicked() override {
        // Written before the callback runs, so the journal shows the order of the calls whatever
        // the callback changes.
        CoreFixture::journal.push_back(name + ".back");
        if (onBack) onBack();
    }
    void keyMenuClicked() override { CoreFixture::journal.push_back(name + ".menu"); }
    std::string name;
    std::function<void()> onBack;
};

TEST_F(ObjectTest, KeypadCallsInRegistrationOrderAndAppliesChangesAfter) {
    engine::KeypadDispatcher* keypad = engine::Director::getInstance()->getKeypadDispatcher();
    KeyListener monitor("monitor");
    KeyListener late("late");
    EXPECT_EQ(monitor.referenceCount(), 1u);
    keypad->addDelegate(&monitor);
    keypad->addDelegate(&monitor);
    EXPECT_EQ(monitor.referenceCount(), 2u) << "registered once, retained";
    KeyListener other("other");
    keypad->addDelegate(&other);
    // Both changes are made in the middle of a dispatch. The removed listener still hears this
    // press, and the added one first hears the next.
    monitor.onBack = [&] {
        keypad->removeDelegate(&other);
        keypad->addDelegate(&late);
    };
    et::TouchInput::pressBack();
    EXPECT_EQ(journal, (std::vector<std::string>{"monitor.back", "other.back"}));
    journal.clear();
    monitor.onBack = nullptr;
    et::TouchInput::pressMenu();
    EXPECT_EQ(journal, (std::vector<std::string>{"monitor.menu", "late.menu"}));
    // The listeners live on the stack, so the dispatcher has to let go of them before the test
    // returns.
    keypad->removeAllDelegates();
    EXPECT_EQ(monitor.referenceCount(), 1u);
}

}  // namespace
