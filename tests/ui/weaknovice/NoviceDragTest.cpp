/*
 * Checks the looping hand that shows a drag, by moving the test clock and reading positions and
 * visible parts. One test follows a full round from the open hand through the press and the drag
 * back to the start, and the other stops it midway.
 */
#include "ui/weaknovice/NoviceDrag.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/UiScene.h"
#include "testing/ActionQueries.h"
#include "testing/TestClock.h"

namespace {

using engine::testing::TestClock;
using ui::weaknovice::NoviceDrag;

class NoviceDragTest : public support::UiSceneTest {
protected:
    void SetUp() override {
        drag = NoviceDrag::create();
        // Placed off the origin so that scene points and the node's own points differ: (200, 150)
        // becomes (100, 100) and the end point (400, 150) becomes (300, 100).
        drag->setPosition(100, 50);
        scene->addChild(drag);
    }
    NoviceDrag* drag = nullptr;
};

TEST_F(NoviceDragTest, PressesDragsLetsGoAndStartsAgain) {
    drag->play(engine::Point(200, 150), engine::Point(400, 150));
    EXPECT_EQ(drag->getHand()->getPosition(), engine::Point(100, 100)) << "points are kept in the node's space";
    EXPECT_TRUE(drag->getOpenHand()->isVisible());
    EXPECT_FALSE(drag->getPressHand()->isVisible());

    TestClock::advance(0.4f);
    EXPECT_FALSE(drag->getOpenHand()->isVisible());
    EXPECT_TRUE(drag->getPressHand()->isVisible());
    EXPECT_TRUE(drag->getPressPoint()->isVisible());

    // Now 1.2 s into the loop, with the hand past the middle of its way from x = 100 to x = 300.
    TestClock::advance(0.8f);
    const float x = drag->getHand()->getPositionX();
    EXPECT_GT(x, 200) << "dragging towards the end point";
    EXPECT_LT(x, 300);
    EXPECT_EQ(drag->getHand()->getPositionY(), 100);
    // Waits for the position instead of a fixed time, and gives up after 600 tries.
    EXPECT_TRUE(TestClock::runUntil([&] { return drag->getHand()->getPosition() == engine::Point(100, 100); }, 600))
        << "the loop starts again at the press point";
    EXPECT_TRUE(drag->getOpenHand()->isVisible());
}

TEST_F(NoviceDragTest, StopHidesTheHandsAndKeepsThePressPoint) {
    drag->stop();
    EXPECT_FALSE(drag->isPlaying()) << "stopping an idle hand does nothing";
    drag->play(engine::Point(200, 150), engine::Point(400, 150));
    TestClock::advance(0.4f);
    drag->stop();
    EXPECT_FALSE(drag->isPlaying());
    EXPECT_FALSE(drag->getOpenHand()->isVisible());
    EXPECT_FALSE(drag->getPressHand()->isVisible());
    EXPECT_TRUE(drag->getPressPoint()->isVisible());
    EXPECT_TRUE(engine::testing::actionsOf(drag->getHand()).empty());
    const engine::Point at = drag->getHand()->getPosition();
    // Time goes on after the stop to show that nothing still moves the hand.
    TestClock::advance(2.0f);
    EXPECT_EQ(drag->getHand()->getPosition(), at);
}

}  // namespace
