/*
 * Checks the curved flight, which fits y = a * x * x + b * x + c through its start, middle and end
 * when it is started, and falls back to a straight line where no such curve exists. The points are
 * cut to integers for the fit, so the expected values carry that rounding.
 */
#include "ui/itemeffect/FxParabolaBy.h"

#include <gtest/gtest.h>

#include "engine/Node.h"
#include "testing/EngineFixture.h"
#include "ui/itemeffect/FxParabolaTo.h"

namespace {

using ui::itemeffect::FxParabolaBy;

TEST(FxParabolaByTest, CoefficientsFromIntegerPoints) {
    engine::testing::EngineFixture fixture;
    engine::Node* node = engine::Node::create();
    node->setPosition(engine::Point(480.7f, 320.2f));
    FxParabolaBy* flight = FxParabolaBy::create(3, engine::Point(320, -290), 100, true);
    flight->startWithTarget(node);
    // x 480, 640, 800; y 320, 420, 30: A = -179200, B = 409600; b = -92928000 / -8192000 truncated.
    EXPECT_FALSE(flight->isStraight());
    EXPECT_FLOAT_EQ(flight->getB(), 11);
    // 1660 is (320 - 420) - 11 * (480 - 640), so a is worked out from the already truncated b.
    const float a = 1660.0f / -179200.0f;
    EXPECT_FLOAT_EQ(flight->getA(), a);
    EXPECT_FLOAT_EQ(flight->getC(), 320 - a * 480 * 480 - 11 * 480);
    flight->update(0.5f);
    // The x travelled keeps the fraction of the start, although the curve was fitted from 480.
    const float x = 480.7f + 160;
    EXPECT_FLOAT_EQ(node->getPositionX(), x);
    EXPECT_FLOAT_EQ(node->getPositionY(), a * x * x + 11 * x + flight->getC());
}

TEST(FxParabolaByTest, SharedXFliesStraight) {
    engine::testing::EngineFixture fixture;
    struct Case {
        const char* what;
        engine::Point start;
        engine::Point offset;
    };
    // In each case the start and the middle have equal squares of x, so the divisor A is 0: 100
    // and 100, or -100 and 100 in the last. The 0.6 is lost when the end is cut to 100.
    const Case cases[] = {{"no x offset", {100, 100}, {0, 200}},
                          {"offset below one", {100, 100}, {0.6f, 200}},
                          {"mirrored middle", {-100, 100}, {400, 50}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Node* node = engine::Node::create();
        node->setPosition(c.start);
        FxParabolaBy* flight = FxParabolaBy::create(1, c.offset, 100, true);
        flight->startWithTarget(node);
        EXPECT_TRUE(flight->isStraight());
        flight->update(0.5f);
        EXPECT_FLOAT_EQ(node->getPositionX(), c.start.x + c.offset.x / 2);
        EXPECT_FLOAT_EQ(node->getPositionY(), c.start.y + c.offset.y / 2);
    }
}

TEST(FxParabolaByTest, ToReadsItsOffsetAtStartAndReverseNegates) {
    engine::testing::EngineFixture fixture;
    engine::Node* node = engine::Node::create();
    node->setPosition(engine::Point(100, 50));
    // The offset 300 - 100 = 200 is read from the node at the start. With b = 3, a is 220 / -30000
    // and the end lies at about y = 63.3 instead of 50.
    auto* flight = ui::itemeffect::create(2, engine::Point(300, 50), 80, false);
    flight->startWithTarget(node);
    flight->update(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 300);
    // b is an integer division (3.2 becomes 3), so the end lands above the given point.
    EXPECT_FLOAT_EQ(flight->getB(), 3);
    FxParabolaBy* back = flight->reverse();
    back->startWithTarget(node);
    back->update(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_FLOAT_EQ(flight->copy()->getDuration(), 2);
}

}  // namespace
