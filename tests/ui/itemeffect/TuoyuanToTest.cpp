/*
 * Checks the path along an ellipse, whose angles are given in degrees while its change is held in
 * radians.
 */
#include "ui/itemeffect/TuoyuanTo.h"

#include <gtest/gtest.h>

#include "engine/Node.h"
#include "testing/EngineFixture.h"

namespace {

using ui::itemeffect::TuoyuanTo;

TEST(TuoyuanToTest, RunsEitherWayRoundTheEllipse) {
    engine::testing::EngineFixture fixture;
    const double radiansPerDegree = 6.2831852 / 360;
    struct Case {
        bool clockwise;
        double changeDegrees;
        float midX;  // at t = 0.5: through 180 degrees or through 0 degrees
    };
    // From 270 to 90 degrees the change is -180 clockwise and +180 the other way. Halfway lies at
    // 180 or at 360 degrees, so x is 60 or 140, while both begin at y 180 and end at 220.
    for (const Case& c : {Case{true, -180, 100 - 40}, Case{false, 180, 100 + 40}}) {
        SCOPED_TRACE(c.clockwise);
        engine::Node* node = engine::Node::create();
        TuoyuanTo* path = TuoyuanTo::create(1, engine::Point(100, 200), 40, 20, 270, 90, c.clockwise);
        path->startWithTarget(node);
        EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
        EXPECT_NEAR(node->getPositionY(), 180, 1e-3);
        EXPECT_NEAR(path->getChange(), c.changeDegrees * radiansPerDegree, 1e-5);
        path->update(0.5f);
        EXPECT_NEAR(node->getPositionX(), c.midX, 1e-3);
        EXPECT_NEAR(node->getPositionY(), 200, 1e-3);
        path->update(1);
        EXPECT_NEAR(node->getPositionY(), 220, 1e-3);
    }
}

}  // namespace
