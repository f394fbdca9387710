/*
 * Leads from the revealed maze building into its window, past two market rows and on to the start
 * button. The window's opening event schedules the first market step, and touches bring the
 * following ones. The step counter selects what is shown: 1 and 2 are the rows, 3 is the start
 * button. Each step finishes the guide if the window has gone.
 */
#include "ui/weaknovice/BuildingOpenMaze.h"

#include "engine/AnimationCache.h"
#include "scene/main/MainScene.h"
#include "ui/Button.h"
#include "ui/maze/MazeWindow.h"

namespace ui::weaknovice {

namespace {

constexpr entities::BuildingType kMaze{14};
constexpr float kShiftX = 60;
constexpr float kRowWidth = 446;
constexpr float kRowHeight = 140;
// Rows of the two market steps, from the screen's centre in window units.
constexpr float kRowDy[] = {20, -120};
const engine::Point kBubble(-100, -130);  // from the screen's centre

constexpr BubbleRun kBuildingRuns[] = {white("weaknovice_maze1_1"), red("weaknovice_maze1_2", false, 0),
                                       white("weaknovice_maze1_3")};
constexpr BubbleRun kMarket1Runs[] = {white("weaknovice_maze2_1"), red("weaknovice_maze2_2", false, 0),
                                      red("weaknovice_maze2_3", true)};
constexpr BubbleRun kMarket2Runs[] = {white("weaknovice_maze3_1")};
constexpr BubbleRun kStartRuns[] = {white("weaknovice_maze4_1"), red("weaknovice_maze4_2", false, 0),
                                    white("weaknovice_maze4_3")};

}  // namespace

BuildingOpenMaze* BuildingOpenMaze::create() { return engine::createAutoreleased<BuildingOpenMaze>(); }

BuildingOpenMaze::BuildingOpenMaze() : BuildingOpenBase(kMaze, dal::WEAK_NOVICE_MAZE_OPEN) {}

void BuildingOpenMaze::pointBuilding() {
    BuildingOpenBase::pointBuilding();
    engine::Point at;
    engine::Size size;
    // The shifted origin goes into both the hole and the arrow, so changing kShiftX moves them
    // together.
    if (!buildingFrame(at, size, kShiftX)) return;
    newMask(size.width / 2, size.height / 2 + 10, at + engine::Point(0, 40), true);
    placeArrow(engine::Point(at.x + size.width / 2 - 120, at.y + size.height - 20), 90);
    writeBubble(screenCentre() + kBubble, kBuildingRuns, DIRECTION_LEFT_BELOW);
    attachWindowEvent(shared::bind_observer(&BuildingOpenMaze::onWindowOpen, this, observer));
}

void BuildingOpenMaze::onWindowOpen(bool opened, ui::WindowsType, ui::BaseWindow*) {
    auto* maze = dynamic_cast<ui::maze::MazeWindow*>(awaitWindow(opened, ui::WINDOW_MAZE));
    if (!maze) return;
    window.reset(maze);
    // The reveal is over, so the dragging that show() had locked is given back here, before the
    // guide ends.
    if (scene::MainScene* city = getMainScene()) city->setEnableMove(true);
    scheduleOnce(&BuildingOpenMaze::delayPointMarket, StepDelay);
}

// The timer needs a callback with a float, while touches call pointMarket() directly.
void BuildingOpenMaze::delayPointMarket(float) { pointMarket(); }

void BuildingOpenMaze::pointMarket() {
    // Counted before anything else, because the lift below runs onExit(), which compares the step.
    ++step;
    ui::maze::MazeWindow* maze = window.get();
    if (!maze) {
        finish();
        return;
    }
    // Only the first step lifts the guide and takes the scale; later steps reuse both.
    if (step == 1) liftOver(maze);
    removeRing();
    hideArrow();
    if (step > 2) {
        pointStart();
        return;
    }
    const float s = scaleFactor;
    const engine::Point centre = screenCentre();
    // The step is 1 or 2 here, which keeps the index within the two rows. With the centre at (320,
    // 480) and scale 0.5, step 2 puts a hole of 223 by 70 at (320, 420).
    newMask(kRowWidth * s, kRowHeight * s, engine::Point(centre.x, centre.y + kRowDy[step - 1] * s), true, 0, 0);
    writeBubble(centre + kBubble, step == 1 ? std::span<const BubbleRun>(kMarket1Runs) : std::span<const BubbleRun>(kMarket2Runs),
                DIRECTION_LEFT_BELOW);
}

void BuildingOpenMaze::pointStart() {
    ui::maze::MazeWindow* maze = window.get();
    ui::Button* target = maze ? maze->getStartBtn() : nullptr;
    // Also covers a window closed since the last touch, when the handle gives null.
    if (!target) {
        finish();
        return;
    }
    engine::AnimationCache::getInstance()->addAnimationFile("effect/guide/around2.animate.plist");
    const float s = scaleFactor;
    const engine::Point at = worldOrigin(target);
    const engine::Size size = target->getContentSize();
    newMask(size.width * s, size.height * s, at, true, 0, 0);
    placeArrow(engine::Point(at.x + (size.width / 2 - 180) * s, at.y + size.height * s / 2), 0);
    placeRing("around2", at + engine::Point(size.width * s / 2, size.height * s / 2), s);
    writeBubble(screenCentre() + kBubble, kStartRuns, DIRECTION_LEFT_ABOVE);
}

bool BuildingOpenMaze::onTouchBegan(engine::Touch*, engine::TouchEvent*) {
    if (!touchPass) return true;
    // At step 0 the building must receive the touch, since opening the window is what moves the
    // guide on.
    if (step == 0) return false;
    if (step <= 2) {
        pointMarket();
        return true;
    }
    // At the start button any touch ends the guide, and returning false lets that same touch go on
    // to the button.
    finish();
    return false;
}

void BuildingOpenMaze::onExit() {
    BuildingOpenBase::onExit();
    // The lifts happen at steps 0 and 1 and must not end the guide, so only an exit from step 2 on
    // does.
    if (step > 1) finish();
}

ui::maze::MazeWindow* BuildingOpenMaze::getMazeWindow() const { return window.get(); }

}  // namespace ui::weaknovice
