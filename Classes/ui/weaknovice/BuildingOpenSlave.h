#pragma once

#include "ui/weaknovice/BuildingOpenBase.h"

namespace ui::slave {
class SlaveWindow;
}

namespace ui::weaknovice {

// Guide 24: reveals the slave building, explains its window and points at the help button; a
// touch on the button ends it and opens the help.
class BuildingOpenSlave : public BuildingOpenBase {
public:
    static constexpr float StepDelay = 0.05f;

    static BuildingOpenSlave* create();
    BuildingOpenSlave();

    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    ui::slave::SlaveWindow* getSlaveWindow() const;
    int getStep() const { return step; }

protected:
    void showBuildingEffect(float dt) override;
    void pointBuilding() override;

private:
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window);
    void delayDescription(float dt);
    void showDescription();
    void pointHelp();
    void onClick(bool inside);

    WeakHandle<ui::slave::SlaveWindow> window;
    bool windowFound = false;
    signed char step = 0;
};

}  // namespace ui::weaknovice
