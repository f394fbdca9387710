#pragma once

#include <cstdint>

#include "entities/Enums.h"
#include "ui/WindowsType.h"
#include "ui/weaknovice/WeakHandle.h"
#include "ui/weaknovice/WeakNoviceBase.h"

namespace ui {
class BaseWindow;
}
namespace ui::army {
class ArmyWindow;
}

namespace ui::weaknovice {

class NoviceDrag;

// What the army guides share: the opening on the main menu's army button, the tab step, the
// formation drag, and the army window they point into, kept as a weak handle.
class ArmyGuideBase : public WeakNoviceBase {
public:
    static constexpr float StepDelay = 0.05f;

    // Whether the unit of that army type (the list's record at the same index) can go up a level.
    static bool canUpgrade(entities::ArmyType type);
    // Whether the first or the third formation slot holds a unit, or a unit of that type.
    static bool formationHoldsAny();
    static bool formationHolds(entities::ArmyType type);

    ui::army::ArmyWindow* getArmyWindow() const;
    NoviceDrag* getDrag() const { return drag; }

protected:
    // Mask, arrow, ring and bubble on the army button; false (finished) without the main menu.
    // The arrow stands heightFactor button heights plus extra above its origin.
    bool pointArmyButton(bool unfold, float heightFactor, float extra);
    void attachWindowEvent();
    virtual void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window) = 0;
    // Keeps the army window of the registry.
    void findArmyWindow();
    void keepArmyWindow(ui::army::ArmyWindow* window);
    // The tab item's hole, ring and arrow (arrowDy below it), and the tab handler; false
    // (finished) without the tab.
    bool pointTab(unsigned index, float arrowDy);
    virtual void onTabChange(int tab);
    // Touches reach the window; a hint and the drag hand from formation item `from`.
    void startDrag(unsigned char from);
    void endDrag();
    void attachFormation();
    virtual void onFormation();
    void attachArmyUpdate();
    virtual void onUpgrade();

    NoviceDrag* drag = nullptr;
    engine::Sprite* hint = nullptr;

private:
    WeakHandle<ui::army::ArmyWindow> window;
    bool windowAttached = false;
    // The window whose tab event the guide listens to: once per window.
    std::uint32_t tabWindowId = 0;
    bool formationAttached = false;
    bool upgradeAttached = false;
};

}  // namespace ui::weaknovice
