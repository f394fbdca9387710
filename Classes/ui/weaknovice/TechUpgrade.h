#pragma once

#include "ui/WindowsType.h"
#include "ui/weaknovice/WeakHandle.h"
#include "ui/weaknovice/WeakNoviceBase.h"

namespace scene::main {
class CityBuildingMenu;
class MainCityLayer;
}  // namespace scene::main
namespace ui {
class BaseWindow;
}
namespace ui::tech {
class TechWindow;
class UpgradeBox;
}  // namespace ui::tech

namespace ui::weaknovice {

// Guide 11, the gold technology's upgrade: the institute, its menu's enter button, the gold
// technology and the upgrade box's button. Nothing raises it, and type 11 having no quest, its
// show ends it at once.
class TechUpgrade : public WeakNoviceBase {
public:
    static constexpr float MoveDelay = 0.1f;
    static constexpr float MoveSeconds = 0.3f;
    static constexpr float PointDelay = 0.7f;
    static constexpr float MenuDelay = 0.3f;
    static constexpr float StepDelay = 0.05f;

    static TechUpgrade* create();
    using WeakNoviceBase::init;
    bool init() override;
    void show(engine::Node* node) override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    // Whether the crystals pay the gold technology's second level; a missing level record does not.
    static bool crystalsPayGoldLevel2();

private:
    void moveToTech(float dt);
    void pointTech(float dt);
    void onMenuOpen(scene::main::CityBuildingMenu* menu);
    void delayPointMenu(float dt);
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window);
    void pointTectItem(float dt);
    void pointUpgradeBtn(float dt);
    void onTechUpdate();
    void clearSteps();

    WeakHandle<scene::MainScene> mainScene;
    WeakHandle<scene::main::MainCityLayer> cityLayer;
    WeakHandle<ui::tech::TechWindow> techWindow;
    WeakHandle<ui::tech::UpgradeBox> upgradeBox;
    WeakHandle<scene::main::CityBuildingMenu> buildingMenu;
    bool finishOnTouch = false;
    bool passTouches = false;
    bool menuAttached = false;
    bool windowAttached = false;
    bool techAttached = false;
};

}  // namespace ui::weaknovice
