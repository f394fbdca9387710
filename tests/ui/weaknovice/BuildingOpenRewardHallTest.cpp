/*
 * Walks the guide raised at level 24 from its reveal over the main menu into the bounty window,
 * where three texts follow one another. A table gives the expected step, hole height and first
 * text, and the touch closing each round of the loop moves the guide to the next row or, after the
 * last, ends it. The window stays open throughout because the guide swallows those touches.
 */
#include "ui/weaknovice/BuildingOpenRewardHall.h"

#include "scene/main/MainMenuLayer.h"
#include "ui/quest/RewardQuestWindow.h"
#include "ui/weaknovice/BuildingRevealFixture.h"

namespace {

using engine::testing::TestClock;
using ui::weaknovice::BuildingOpenRewardHall;

class BuildingOpenRewardHallTest : public support::BuildingRevealFixture {
protected:
    // One below the level that raises the guide, so the notice in the test is a real rise.
    int level() const override { return 23; }
};

TEST_F(BuildingOpenRewardHallTest, ThreeTextsATouchEachAndTheFourthTouchEndsTheGuideSwallowed) {
    raiseLevel(24);
    BuildingOpenRewardHall* guide = queuedGuide<BuildingOpenRewardHall>();
    ASSERT_NE(guide, nullptr) << "level 24 raises guide 22";
    EXPECT_EQ(guide->getParent(), city->getMenuLayer()) << "shown over the main menu";
    TestClock::advance(RevealSeconds);
    EXPECT_TRUE(guide->isTouchPass());
    EXPECT_EQ(guide->getArrow()->getRotation(), -90);
    EXPECT_TRUE(tapSwallowed(engine::Point(10, 10)));
    EXPECT_FALSE(tapHole(guide)) << "the reward hall";
    collect();
    TestClock::advance(0.1f);
    ASSERT_NE(guide->getQuestWindow(), nullptr);

    struct Step {
        int step;
        float holeHeight;
        const char* firstText;
    };
    const Step steps[] = {{1, 365, "These are today's bounties."}, {2, 97, "Accept a bounty here."},
                          {3, 0, "Come back every day"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.step);
        EXPECT_EQ(guide->getStep(), step.step);
        ASSERT_NE(guide->getMask(), nullptr);
        EXPECT_EQ(guide->getMask()->touchPriority, 0);
        const engine::ColorLayer* hole = guide->getMask()->getClearRect();
        // A missing hole counts as height 0, which is what the row for step 3 expects. The table
        // holds unscaled heights: at a scale factor of 2, the 365 of step 1 would be compared as
        // 730.
        EXPECT_EQ(hole ? hole->getContentSize().height : 0, step.holeHeight * guide->getScaleFactor());
        // Fatal, because taking the front of an empty list on the next line would be undefined.
        ASSERT_FALSE(bubbleTexts(guide).empty());
        EXPECT_EQ(bubbleTexts(guide).front(), step.firstText);
        EXPECT_FALSE(guide->getArrow()->isVisible());
        EXPECT_TRUE(tapSwallowed(engine::Point(480, 320))) << "each touch is the guide's";
    }
    EXPECT_TRUE(guide->isFinished()) << "the fourth touch";
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_NE(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_REWARD_QUEST), nullptr)
        << "the swallowed touch left the window alone";
    EXPECT_EQ(flagRequests(collect()), (std::vector<int>{22, 22}));
}

}  // namespace
