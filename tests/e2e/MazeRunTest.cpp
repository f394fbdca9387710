// A maze run played against the game server's own mazes: the start is tapped in the maze window,
// the run's map comes with the step's monster, the step fight plays on the battle scene to its
// stop, and the settlement, the next step's map and its monster follow; a reset ends the run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dal/Game.h"
#include "dal/Map.h"
#include "dal/Maze.h"
#include "engine/Director.h"
#include "entities/MapInfo.h"
#include "entities/MazeInfo.h"
#include "scene/game/GameScene.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"
#include "support/Taps.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Scale9Button.h"
#include "support/BattleStop.h"
#include "ui/CityWindowFixture.h"
#include "ui/maze/MazeWindow.h"

namespace {

using engine::testing::TestClock;
using support::tap;
using support::tapTipBoxConfirm;
using ui::maze::MazeWindow;

// Drives one run through the window, the battle scene and back, checking the client's gMaze and
// gMap after each exchange with the server. Each phase starts from what the one before left: the
// tap on start brings the map and monster 901, beating that unit brings monster 902, and only then
// is there a started run to reset. The fixture supplies a level 30 character and the opening of
// the window, which the test does twice because the battle replaces the scene in between.
constexpr double BattleSeconds = 20;
constexpr std::uint32_t FirstStepMonster = 901;
constexpr std::uint32_t SecondStepMonster = 902;

class MazeRunTest : public support::CityWindowFixture {
protected:
    std::string character() const override { return R"({"uid": 1001, "level": 30})"; }

    // EXPECT_NE does not end the caller, so a failed open still returns null and each caller
    // asserts on the result before using it.
    MazeWindow* openMaze() {
        MazeWindow* maze = MazeWindow::open();
        EXPECT_NE(maze, nullptr);
        TestClock::runFrames(1);
        deliver("");
        return maze;
    }
    static bool holdsMonster(std::uint32_t unit) { return dal::gMap->units.count(unit) == 1; }
};

TEST_F(MazeRunTest, AStepIsFoughtSettledAndTheNextStepFollowsUntilTheReset) {
    MazeWindow* maze = openMaze();
    ASSERT_NE(maze, nullptr);
    EXPECT_EQ(dal::gMaze->maze1->runsLeft, 1) << "the run left came with the login";
    maze->getUseKeyBox()->setChecked(false);  // a run without a key
    tap(maze->getStartBtn());
    deliver("");
    ASSERT_NE(dal::gMap->mapInfo, nullptr) << "the run's map";
    EXPECT_EQ(dal::gMap->getType(), entities::MapInfo::MAZE);
    EXPECT_EQ(dal::gMaze->maze1->currentFloor, 1);
    ASSERT_TRUE(holdsMonster(FirstStepMonster)) << "the step's monster";

    // Created before the fight starts, so that it is already in place when the battle stops; the
    // checks below read its result.
    support::BattleStop stop;
    engine::Director::getInstance()->replaceScene(scene::GameScene::scene(1));
    dal::gMap->interact(FirstStepMonster);
    // Waits for both conditions, since the battle's stop alone does not show that the next step's
    // monster has arrived. If they are not both met within the time limit, the assert ends the
    // test before the result is read.
    ASSERT_TRUE(server.runUntil([&] { return stop.stopped && holdsMonster(SecondStepMonster); }, BattleSeconds))
        << "the step fight did not end in the next step";
    deliver("");
    EXPECT_TRUE(stop.win);
    EXPECT_EQ(stop.listed, (support::BattleStop::Listed{{5, 25}, {2, 8}})) << "the step's experience and soul";
    EXPECT_NE(dal::gMap->settlement, nullptr) << "the step's settlement";
    // The two floors differ by one here: currentFloor is the step to fight next, 2, while
    // bestFloor is the last one beaten, 1.
    EXPECT_EQ(dal::gMaze->maze1->currentFloor, 2);
    EXPECT_EQ(dal::gMaze->maze1->experience, 25u);
    ASSERT_EQ(dal::gMaze->maze1->drops.size(), 1u);
    EXPECT_EQ(dal::gMaze->maze1->bestFloor, 1) << "the first step counts as climbed";
    EXPECT_FALSE(holdsMonster(FirstStepMonster)) << "the reload cleared the beaten step";

    // An empty scene takes the battle's place, and one frame runs so that the switch happens
    // before the window is opened again. The pointer from the first opening is replaced, not
    // reused.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    TestClock::runFrames(1);
    maze = openMaze();
    ASSERT_NE(maze, nullptr);
    tap(maze->getResetBtn());
    ASSERT_NE(tipBox(), nullptr) << "the reset asks first";
    tapTipBoxConfirm();
    deliver("");
    // With no run in progress currentFloor holds 0xFFFF, not 0, so code that compares floors has
    // to rule this value out first.
    EXPECT_EQ(dal::gMaze->maze1->currentFloor, 0xFFFF) << "the run ended";
    EXPECT_EQ(dal::gMaze->maze1->runsLeft, 0) << "the reset took the run left";
    EXPECT_TRUE(dal::gMaze->maze1->drops.empty());
    EXPECT_EQ(dal::gMap->mapInfo, nullptr) << "the run's map was left";
}

}  // namespace
