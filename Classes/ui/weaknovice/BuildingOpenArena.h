#pragma once

#include "ui/weaknovice/BuildingOpenBase.h"

namespace ui::arena {
class ArenaWindow;
}

namespace ui::weaknovice {

// Guide 4: reveals the arena, explains the ranking in its window and points at the first
// opponent. Its queue entry ends once the guide stands over the window; the guide goes on until
// the window closes or the fight takes the city away.
class BuildingOpenArena : public BuildingOpenBase {
public:
    static constexpr float StepDelay = 0.05f;

    static BuildingOpenArena* create();
    BuildingOpenArena();

    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onExit() override;

    ui::arena::ArenaWindow* getArenaWindow() const;
    int getStep() const { return step; }

protected:
    void pointBuilding() override;

private:
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window);
    void pointRank(float dt);
    void pointFight();

    WeakHandle<ui::arena::ArenaWindow> window;
    bool windowFound = false;
    signed char step = 0;
};

}  // namespace ui::weaknovice
