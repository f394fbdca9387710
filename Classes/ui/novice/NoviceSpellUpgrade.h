#pragma once

#include "ui/WindowsType.h"
#include "ui/weaknovice/WeakHandle.h"
#include "ui/weaknovice/WeakNoviceBase.h"

namespace ui {
class BaseWindow;
}
namespace ui::spell {
class SpellTabsWindow;
}

namespace ui::novice {

// Forced step 21, chained by the spell card: the menu's spell button, the first learnable skill,
// the skill tip's upgrade button, then the spell window's close button. Its finish completes the
// step and ends the card.
class NoviceSpellUpgrade : public weaknovice::WeakNoviceBase {
public:
    static constexpr int FilterPriority = -130;
    static constexpr int TipMaskPriority = -129;
    static constexpr float ItemDelay = 0.05f;
    static constexpr float TipDelay = 0.1f;

    static NoviceSpellUpgrade* create();
    bool init() override;
    void show(engine::Node* node) override;
    void finish() override;
    // Lets through only touches on the tip's button once it is pointed; claims the rest.
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    bool isPassingThrough() const { return passThrough; }
    engine::Node* getTargetNode() const { return target.get(); }

private:
    void pointMenu();
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window);
    void pointSpellItem(float dt);
    void noviceTip(engine::Node* button);
    void delayNoviceTip(float dt);
    void pointClose();
    void onClick(bool inside);

    weaknovice::WeakHandle<ui::spell::SpellTabsWindow> spellWindow;
    weaknovice::WeakHandle<engine::Node> target;
    bool passThrough = true;
    bool tipAttached = false;
    bool updateAttached = false;
};

}  // namespace ui::novice
