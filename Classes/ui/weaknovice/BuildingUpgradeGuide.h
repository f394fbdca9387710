#pragma once

#include <span>

#include "entities/Enums.h"
#include "ui/WindowsType.h"
#include "ui/weaknovice/BuildingOpenBase.h"

namespace ui {
class BaseWindow;
}
namespace ui::upgrade {
class UpgradeWindow;
}
namespace scene::main {
class CityBuildingMenu;
}

namespace ui::weaknovice {

// The forced steps that upgrade a building: tap the revealed building, its ring menu's upgrade
// button, the upgrade window's upgrade button, then close the window.
class BuildingUpgradeGuide : public BuildingOpenBase {
public:
    static constexpr float MenuDelay = 0.3f;
    static constexpr float PointDelay = 0.05f;
    static constexpr int MaxRetries = 3;

    // Where one building's steps put their hole, arrow and bubble.
    struct Layout {
        entities::ForceNoviceType step;
        engine::Point effectOffset;
        // The building's hole: its size is the building's less shrink, at the origin plus offset.
        engine::Size holeShrink;
        engine::Point holeOffset;
        engine::Point arrowOffset;  // from the building's origin plus half its width
        engine::Point bubble1;      // from the screen's centre
        std::span<const BubbleRun> runs1;
        DirectionType direction1;
        float menuArrowRotation;
        float menuArrowDy;  // from the target's origin less its height
        engine::Point bubble2;
        std::span<const BubbleRun> runs2;
        DirectionType direction2;
        // The arrow above the upgrade button: 70 scaled by the window, or not.
        bool scaleUpgradeArrow;
        std::span<const BubbleRun> runs3;
        std::span<const BubbleRun> runs4;
    };

    // Ends without the forced step and without the finish event: the step is done.
    void finish() override;

    bool isStepDone() const { return stepDone; }
    int getRetries() const { return retries; }

protected:
    BuildingUpgradeGuide(entities::BuildingType building, const Layout& layout);

    void pointBuilding() override;
    // The step done: what the city sees next.
    virtual void onStepEnded() = 0;

private:
    void onMenuOpen(scene::main::CityBuildingMenu* menu);
    void delayPointMenu(float dt);
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window);
    void pointUpgradeBtn(float dt);
    void onTechUpdate();
    void onMenuHandler(engine::Node* sender);
    // Ends without the step; the city's tutorial checks again on the finish event.
    void abandon(const char* why);
    void end();
    ui::upgrade::UpgradeWindow* upgradeWindow() const;

    const Layout& layout;
    WeakHandle<ui::upgrade::UpgradeWindow> window;
    WeakHandle<scene::main::CityBuildingMenu> buildingMenu;
    bool pointed = false;
    bool stepDone = false;
    int retries = 0;
    bool menuAttached = false;
    bool windowAttached = false;
    bool buildingAttached = false;
    bool closeAttached = false;
};

}  // namespace ui::weaknovice
