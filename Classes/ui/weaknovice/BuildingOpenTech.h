#pragma once

#include "ui/weaknovice/BuildingOpenBase.h"

namespace scene::main {
class CityBuildingMenu;
}
namespace ui::tech {
class TechWindow;
class UpgradeBox;
}  // namespace ui::tech

namespace ui::weaknovice {

// Guide 10: reveals the institute and leads through its ring menu into the technology window,
// the gold technology's box and its research; the player must afford it and have no research
// running.
class BuildingOpenTech : public BuildingOpenBase {
public:
    static constexpr float MenuDelay = 0.3f;
    static constexpr float StepDelay = 0.05f;

    static BuildingOpenTech* create();
    BuildingOpenTech();

    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    // No research running and the crystal for the gold technology's first level; a missing
    // level record is not affordable.
    static bool canResearch();
    // Whether the crystal pays that level of the gold technology; a missing level record does not.
    static bool crystalPaysGoldLevel(std::uint16_t level);

    ui::tech::TechWindow* getTechWindow() const;
    ui::tech::UpgradeBox* getUpgradeBox() const;
    bool isUpgraded() const { return upgraded; }

protected:
    void pointBuilding() override;

private:
    void onMenuOpen(scene::main::CityBuildingMenu* menu);
    void delayPointMenu(float dt);
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window);
    void pointTectItem(float dt);
    void pointUpgradeBtn(float dt);
    void onTechUpdate();

    WeakHandle<ui::tech::TechWindow> techWindow;
    WeakHandle<ui::tech::UpgradeBox> upgradeBox;
    WeakHandle<scene::main::CityBuildingMenu> buildingMenu;
    bool upgraded = false;
    bool menuAttached = false;
    bool techAttached = false;
};

}  // namespace ui::weaknovice
