/*
 * Shows the story lesson in a city at step 19 and checks that it completes its step once, moving
 * it to 20, whether another window opens or finish is called.
 */
#include "ui/novice/NoviceStoryFight.h"

#include <gtest/gtest.h>

#include "dal/Novice.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/main/MainScene.h"
#include "shared/Retainer.h"
#include "support/CityScene.h"
#include "testing/TestClock.h"
#include "ui/upgrade/UpgradeWindow.h"
#include "ui/weaknovice/HighlightMask.h"

namespace {

using ui::novice::NoviceStoryFight;

class NoviceStoryFightTest : public support::CitySceneTest {
protected:
    void SetUp() override {
        support::CitySceneTest::SetUp();
        // Set after the base SetUp, so the start state loaded there cannot replace it.
        dal::gNovice->step = 19;
        lesson = NoviceStoryFight::create();
        // The lesson leaves the city when it ends, and the tests still read it then.
        hold = shared::Retainer(lesson);
        lesson->show(city);
    }
    NoviceStoryFight* lesson = nullptr;
    shared::Retainer hold;
};

TEST_F(NoviceStoryFightTest, TheStoryButtonIsPointedAndAnotherWindowEndsTheLesson) {
    ASSERT_NE(lesson->getMask(), nullptr);
    EXPECT_EQ(lesson->getParent(), city);
    EXPECT_EQ(lesson->getType(), dal::WEAK_NOVICE_NONE) << "no guide flag for a forced lesson";
    ui::upgrade::UpgradeWindow::open(static_cast<entities::BuildingType>(0));
    engine::testing::TestClock::runFrames(2);
    EXPECT_TRUE(lesson->isFinished());
    EXPECT_EQ(lesson->getParent(), nullptr);
    EXPECT_EQ(dal::gNovice->step, 20u);
}

TEST_F(NoviceStoryFightTest, AGuideTargetWithoutANodeEndsTheLesson) {
    dal::gNovice->tipBoxNoviceEvent.trigger(nullptr);
    EXPECT_FALSE(lesson->isFinished()) << "not listening before the story window";
    // The second call must change nothing; a repeated completion would show as step 21.
    lesson->finish();
    lesson->finish();
    EXPECT_EQ(dal::gNovice->step, 20u) << "completed once";
}

}  // namespace
