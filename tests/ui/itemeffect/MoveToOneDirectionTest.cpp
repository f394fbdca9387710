/*
 * Checks moves along one axis under a constant acceleration. The starting speed is derived from
 * distance, duration and acceleration so that the node arrives exactly on time, and the other axis
 * stays untouched.
 */
#include "ui/itemeffect/MoveToOneDirection.h"

#include <gtest/gtest.h>

#include "engine/Node.h"
#include "testing/EngineFixture.h"

namespace {

using ui::itemeffect::MoveByOneDirection;
using ui::itemeffect::MoveToOneDirection;

TEST(MoveToOneDirectionTest, AcceleratedMoveEndsOnTheFinalCoordinate) {
    engine::testing::EngineFixture fixture;
    struct Case {
        float duration;
        bool alongX;
        float acceleration;
    };
    // For the first case the distance is 470, so the starting speed is (470 - 800 * 0.36 / 2) /
    // 0.6, about 543. The last has no duration to divide by and must still end on 500.
    for (const Case& c : {Case{0.6f, true, 800}, Case{0.6f, false, 800}, Case{1, true, 0}, Case{0, true, 800}}) {
        SCOPED_TRACE(c.duration);
        engine::Node* node = engine::Node::create();
        node->setPosition(engine::Point(30, 40));
        MoveToOneDirection* move = MoveToOneDirection::create(c.duration, 500, c.alongX, c.acceleration);
        move->startWithTarget(node);
        move->update(0);
        EXPECT_FLOAT_EQ(c.alongX ? node->getPositionX() : node->getPositionY(), c.alongX ? 30 : 40);
        move->update(1);
        EXPECT_FLOAT_EQ(c.alongX ? node->getPositionX() : node->getPositionY(), 500);
        EXPECT_FLOAT_EQ(c.alongX ? node->getPositionY() : node->getPositionX(), c.alongX ? 40 : 30);
    }
}

TEST(MoveToOneDirectionTest, HalfwayFollowsTheAcceleration) {
    engine::testing::EngineFixture fixture;
    engine::Node* node = engine::Node::create();
    MoveByOneDirection* move = MoveByOneDirection::create(1, 100, true, 100);
    move->startWithTarget(node);
    move->update(0.5f);
    // 25 + 12.5 = 37.5, short of the middle because the move is still gaining speed.
    EXPECT_FLOAT_EQ(node->getPositionX(), 50 * 0.5f + 100 * 0.25f * 0.5f);  // v = 100 - 50
    MoveByOneDirection* back = move->reverse();
    move->update(1);
    back->startWithTarget(node);
    back->update(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
}

}  // namespace
