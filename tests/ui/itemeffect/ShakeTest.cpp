/*
 * Checks the vertical shake, which swings a node about its rest height in steps of 0.1 seconds.
 * Each swing changes side and shrinks by the damping, and stopping puts the node back at rest.
 */
#include "ui/itemeffect/Shake.h"

#include <gtest/gtest.h>

#include "engine/Node.h"
#include "testing/EngineFixture.h"

namespace {

using ui::itemeffect::Shake;

TEST(ShakeTest, AlternatesDampedStepsAndEndsBackAtRest) {
    engine::testing::EngineFixture fixture;
    engine::Node* node = engine::Node::create();
    node->setPosition(engine::Point(10, 100));
    Shake* shake = Shake::create(1, 15, 0.85f);
    shake->startWithTarget(node);
    // A first step of 0 opens the action and counts as one of the ten, so nine more steps of 0.1
    // finish it.
    shake->step(0);
    EXPECT_EQ(shake->getStepCount(), 10u);
    float amplitude = 15;
    for (int step = 1; step <= 8; ++step) {
        SCOPED_TRACE(step);
        shake->step(0.1f);
        amplitude = -amplitude * 0.85f;
        EXPECT_NEAR(node->getPositionY(), 100 + amplitude, 1e-3);
        EXPECT_FALSE(shake->isDone());
    }
    // 10.84 is 15 * 0.85 * 0.85 rounded, so six more factors give the eighth swing, about 4.09.
    EXPECT_NEAR(amplitude, 10.84 * 0.85 * 0.85 * 0.85 * 0.85 * 0.85 * 0.85, 0.01);
    shake->step(0.1f);
    EXPECT_EQ(shake->getStepIndex(), 10u);
    ASSERT_TRUE(shake->isDone());
    shake->stop();
    EXPECT_FLOAT_EQ(node->getPositionY(), 100);
}

TEST(ShakeTest, FirstStepsAndTheDefaultDamping) {
    engine::testing::EngineFixture fixture;
    engine::Node* node = engine::Node::create();
    // A damping of 0 falls back to 0.85, so both rounds expect 15 * 0.85 = 12.75 down, then
    // 10.8375 up.
    for (float damping : {0.85f, 0.0f}) {
        SCOPED_TRACE(damping);
        // The first round leaves the node off its rest height, so it is set again before the next
        // start.
        node->setPositionY(50);
        Shake* shake = Shake::create(1, 15, damping);
        shake->startWithTarget(node);
        shake->step(0);
        shake->step(0.05f);
        EXPECT_FLOAT_EQ(node->getPositionY(), 50);
        shake->step(0.05f);
        EXPECT_FLOAT_EQ(node->getPositionY(), 50 - 12.75f);
        shake->step(0.1f);
        EXPECT_NEAR(node->getPositionY(), 50 + 10.8375, 1e-3);
    }
}

TEST(ShakeTest, SmallAmplitudeIsDoneAtOnce) {
    engine::testing::EngineFixture fixture;
    engine::Node* node = engine::Node::create();
    Shake* shake = Shake::create(1, 2, 0.5f);
    shake->startWithTarget(node);
    EXPECT_TRUE(shake->isDone());
}

}  // namespace
