/*
 * Plays one maze floor from the city and back, mixing steps of its own with the battle and exit
 * steps of ModeWalk. Progress is read from dal::gMaze and from the units on the map's stage.
 * floor_ ties the steps together: onFloor() stores the floor reached, touchMonster() fights that
 * floor's monster, and nextFloor() waits until the current floor differs from it.
 */
#include "MazeWalk.h"

#include "SceneWalk.h"
#include "dal/Map.h"
#include "dal/Maze.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "entities/MazeInfo.h"
#include "scene/SceneType.h"
#include "scene/map/Stage.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/maze/MazeWindow.h"

namespace {

// The city's maze building (scene/main/MainCityLayer).
constexpr std::uint32_t kMazeBuilding = 14;
// The floor's monster is this unit plus the floor (devserver/replies/maze.py).
constexpr std::uint32_t kFloorMonster = 900;

std::uint16_t currentFloor() { return dal::gMaze->maze1->currentFloor; }

}  // namespace

MazeWalk* MazeWalk::create() { return engine::createAutoreleased<MazeWalk>(); }

StepWalk::Beat MazeWalk::takeStep(int index) {
    using Step = bool (MazeWalk::*)();
    // The fight and exit steps are inherited; as they are protected in ModeWalk, their addresses
    // can be taken only through MazeWalk.
    static constexpr Step steps[] = {&MazeWalk::openMaze,   &MazeWalk::startRun,  &MazeWalk::onFloor,
                                     &MazeWalk::touchMonster, &MazeWalk::inFight, &MazeWalk::afterFight,
                                     &MazeWalk::nextFloor,  &MazeWalk::exitMap,   &MazeWalk::confirmExit,
                                     &MazeWalk::inCity};
    return stepOf(*this, steps, index);
}

// True means the building was activated, not that the window is up; startRun() waits for that.
bool MazeWalk::openMaze() { return tapCityBuilding(kMazeBuilding); }

// A run without a key.
bool MazeWalk::startRun() {
    auto* maze = SceneWalk::shown<ui::maze::MazeWindow>();
    if (!maze) return false;
    engine::log("demo: maze window: best %s, runs %s", maze->getBestLabel()->getText().c_str(),
                maze->getRunsLabel()->getText().c_str());
    // Cleared before the start is tapped, so that the run begins without a key whatever the box
    // showed.
    maze->getUseKeyBox()->setChecked(false);
    picture("window");
    engine::testing::TouchInput::tapNode(maze->getStartBtn());
    return true;
}

bool MazeWalk::onFloor() {
    scene::map::Stage* on = stage();
    // The floor number alone is not enough, as the monster must be there to be touched: on floor 3
    // this waits for unit 903.
    if (!on || !on->findUnit(kFloorMonster + currentFloor())) return false;
    floor_ = currentFloor();
    engine::log("demo: on the maze's floor %u with its monster", static_cast<unsigned>(floor_));
    picture("floor");
    return true;
}

bool MazeWalk::touchMonster() {
    scene::map::Stage* on = stage();
    if (!on) return false;
    tapUnit(on, kFloorMonster + floor_);
    return true;
}

// The run's map again, a floor higher, with that floor's monster.
bool MazeWalk::nextFloor() {
    scene::map::Stage* on = stage();
    // After floor 1 this needs the map back, floor 2 current and unit 902 on it. A floor that does
    // not change keeps the step waiting until the walk's deadline.
    if (!on || currentFloor() == floor_ || !on->findUnit(kFloorMonster + currentFloor())) return false;
    engine::log("demo: the maze's next floor %u: experience %u, %zu drops, best floor %u",
                static_cast<unsigned>(currentFloor()), dal::gMaze->maze1->experience, dal::gMaze->maze1->drops.size(),
                static_cast<unsigned>(dal::gMaze->maze1->bestFloor));
    picture("next_floor");
    return true;
}
