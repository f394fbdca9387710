#pragma once

#include "ui/weaknovice/BuildingOpenBase.h"

namespace ui::maze {
class MazeWindow;
}

namespace ui::weaknovice {

// Guide 16: reveals the maze, explains two rows of its window with a touch each and points at
// the start button; the third touch ends it and reaches what lies under it.
class BuildingOpenMaze : public BuildingOpenBase {
public:
    static constexpr float StepDelay = 0.05f;

    static BuildingOpenMaze* create();
    BuildingOpenMaze();

    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onExit() override;

    ui::maze::MazeWindow* getMazeWindow() const;
    int getStep() const { return step; }

protected:
    void pointBuilding() override;

private:
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window);
    void delayPointMarket(float dt);
    void pointMarket();
    void pointStart();

    WeakHandle<ui::maze::MazeWindow> window;
    signed char step = 0;
};

}  // namespace ui::weaknovice
