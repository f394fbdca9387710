/*
 * Checks the row of loading dots, which shows one more dot at a time and then starts again from
 * none. Playing and stopping also control the node's visibility and its single running action.
 */
#include "ui/LoadingPointEffect.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "support/UiScene.h"
#include "testing/ActionQueries.h"
#include "testing/TestClock.h"

namespace {

using engine::testing::TestClock;

class LoadingPointEffectTest : public support::UiSceneTest {
protected:
    LoadingPointEffectTest() : dots(ui::LoadingPointEffect::create()) { scene->addChild(dots); }

    ui::LoadingPointEffect* dots;
};

TEST_F(LoadingPointEffectTest, DotsAppearOneAfterTheOther) {
    EXPECT_EQ(dots->getContentSize(), (engine::Size(40, 11)));
    EXPECT_EQ(dots->shownDots(), 0);
    dots->play();
    // A repeated play must leave one action running, as a second would drive the same dots twice.
    dots->play();
    EXPECT_EQ(engine::testing::actionsOf(dots).size(), 1u);
    std::vector<int> shown;
    for (int step = 0; step < 6; ++step) {
        TestClock::runFrames(1);
        shown.push_back(dots->shownDots());
        // Together with the frame already run this makes 0.3 s per round, so each reading falls
        // just after a change.
        TestClock::advance(0.3f - 1.0f / 60);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0, 1}));
}

TEST_F(LoadingPointEffectTest, StopHidesAndLeavingTheSceneStops) {
    dots->stop();
    EXPECT_TRUE(dots->isVisible());
    dots->play();
    dots->stop();
    EXPECT_FALSE(dots->isVisible());
    EXPECT_TRUE(engine::testing::actionsOf(dots).empty());
    dots->play();
    EXPECT_TRUE(dots->isVisible());
    // The extra reference keeps the node alive after its parent lets go, so that its state can
    // still be read.
    dots->retain();
    dots->removeFromParent();
    EXPECT_FALSE(dots->isPlaying());
    dots->release();
}

}  // namespace
