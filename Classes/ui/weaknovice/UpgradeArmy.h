#pragma once

#include <cstdint>

#include "ui/weaknovice/ArmyGuideBase.h"

namespace ui::weaknovice {

// Guide 0: the army button, then the barrack panel's upgrade button; after the upgrade a touch
// anywhere ends it.
class UpgradeArmy : public ArmyGuideBase {
public:
    static UpgradeArmy* create();
    using ArmyGuideBase::init;
    bool init() override;
    void show(engine::Node* node) override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    std::uint8_t getStep() const { return step; }

protected:
    void onWindowOpen(bool opened, ui::WindowsType kind, ui::BaseWindow* window) override;
    void onUpgrade() override;

private:
    void pointUpgrade(float dt);

    std::uint8_t step = 0;
};

}  // namespace ui::weaknovice
