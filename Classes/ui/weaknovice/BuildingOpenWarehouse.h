#pragma once

#include "ui/weaknovice/BuildingOpenBase.h"

namespace ui::upgrade {
class UpgradeWindow;
}

namespace ui::weaknovice {

// Guide 8: reveals the warehouse and points at its upgrade window's upgrade button; a touch on
// the button ends it and presses the button.
class BuildingOpenWarehouse : public BuildingOpenBase {
public:
    static constexpr float StepDelay = 0.05f;

    static BuildingOpenWarehouse* create();
    BuildingOpenWarehouse();

    void show(engine::Node* node) override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    ui::upgrade::UpgradeWindow* getUpgradeWindow() const;

protected:
    void pointBuilding() override;

private:
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window);
    void pointUpgrade(float dt);
    void onClick(bool inside);

    WeakHandle<ui::upgrade::UpgradeWindow> window;
    bool pointed = false;
};

}  // namespace ui::weaknovice
