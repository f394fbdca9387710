/*
 * Takes the guide raised at level 28 through the maze window by its step numbers: 0 on the
 * building, 1 and 2 on the two rows of text, 3 on the start button. Touches at steps 1 and 2 are
 * swallowed wherever they land, while the touch on the start button at step 3 ends the guide and
 * still presses the button. The other tests cover leaving the scene midway and a restart with the
 * flag stored.
 */
#include "ui/weaknovice/BuildingOpenMaze.h"

#include "ui/Button.h"
#include "ui/maze/MazeWindow.h"
#include "ui/weaknovice/BuildingRevealFixture.h"

namespace {

using engine::testing::TestClock;
using ui::weaknovice::BuildingOpenMaze;

class BuildingOpenMazeTest : public support::BuildingRevealFixture {
protected:
    // Level 28 with its notice: the guide queued and revealed, the maze tapped through its hole.
    BuildingOpenMaze* openMaze() {
        raiseLevel(28);
        BuildingOpenMaze* guide = queuedGuide<BuildingOpenMaze>();
        if (!guide) return nullptr;
        TestClock::advance(RevealSeconds);
        // The checks in this helper are not fatal: a failure is reported, yet the guide is still
        // returned and the test runs on.
        EXPECT_EQ(guide->getStep(), 0);
        EXPECT_TRUE(tapSwallowed(engine::Point(10, 10)));
        EXPECT_FALSE(tapHole(guide)) << "the maze";
        TestClock::advance(0.1f);
        return guide;
    }
};

TEST_F(BuildingOpenMazeTest, TwoTouchesAnywhereTurnTheRowsAndTheThirdEndsTheGuideAndPressesStart) {
    BuildingOpenMaze* guide = openMaze();
    ASSERT_NE(guide, nullptr);
    ui::maze::MazeWindow* maze = guide->getMazeWindow();
    ASSERT_NE(maze, nullptr);
    EXPECT_EQ(guide->getStep(), 1);
    EXPECT_FALSE(guide->isFinished()) << "the first lift ends nothing";
    EXPECT_EQ(guide->getMask()->touchPriority, 0);
    EXPECT_EQ(bubbleTexts(guide), (std::vector<std::string>{"Climb the", "first maze", "step by step for rewards."}));

    // Aimed at the start button on purpose: before step 3 even a touch there only turns the row.
    EXPECT_TRUE(tapSwallowed(maze->getStartBtn())) << "first touch: the second row";
    EXPECT_EQ(guide->getStep(), 2);
    EXPECT_EQ(bubbleTexts(guide), std::vector<std::string>{"The deep maze opens at step 100."});
    EXPECT_TRUE(tapSwallowed(engine::Point(10, 10))) << "second touch: the start button";
    EXPECT_EQ(guide->getStep(), 3);
    EXPECT_TRUE(holeOver(guide, maze->getStartBtn()));
    EXPECT_NE(guide->getRing(), nullptr);
    EXPECT_TRUE(guide->getArrow()->isVisible());
    EXPECT_FALSE(guide->isFinished());

    EXPECT_TRUE(tapReaches(maze->getStartBtn())) << "the third touch ends the guide and presses start";
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_EQ(flagRequests(settle()), (std::vector<int>{16, 16}));
}

TEST_F(BuildingOpenMazeTest, LeavingTheSceneAfterTheFirstRowEndsTheGuide) {
    BuildingOpenMaze* guide = openMaze();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(tapSwallowed(engine::Point(10, 10)));
    ASSERT_EQ(guide->getStep(), 2);
    // Removing the guide stands in for its scene going away; it has to end itself then, or its
    // number would stay marked as running.
    guide->removeFromParent();
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(dal::gNovice->runningWeakNovice, dal::WEAK_NOVICE_NONE);
}

TEST_F(BuildingOpenMazeTest, AfterARestartTheLevelNoticeRaisesNothing) {
    raiseLevel(28);
    ASSERT_NE(queuedGuide<BuildingOpenMaze>(), nullptr);
    collect();
    restart();
    EXPECT_TRUE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_MAZE_OPEN)) << "the server kept flag 16";
    // Drops what was gathered before the restart, so that the final check sees the requests of the
    // second notice alone.
    collected.clear();
    raiseLevel(28);
    EXPECT_EQ(queuedGuide<BuildingOpenMaze>(), nullptr);
    EXPECT_TRUE(flagRequests(collect()).empty());
}

}  // namespace
