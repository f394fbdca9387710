#pragma once

#include "ui/Avatar.h"

namespace entities {
struct ArmyTpl;
}

namespace ui {

// A soldier of an army type, mirrored, looping its stand animation; its touch rectangle sits on the
// figure inside the animation's large frames.
class ArmyAvatar : public Avatar {
public:
    static constexpr float kFrameDelay = 0.15f;

    // Null when the template's animation is missing.
    static ArmyAvatar* createWithArmyTpl(const entities::ArmyTpl* tpl);

    bool initWithArmyTpl(const entities::ArmyTpl* tpl);
    // Keeps the template; the stand animation of its resource key, after loading its file.
    engine::Animation* getAnimationByArmyTpl(const entities::ArmyTpl* tpl);
    bool updateWithArmyTpl(const entities::ArmyTpl* tpl);
    engine::Rect getRect() override;

private:
    const entities::ArmyTpl* armyTpl = nullptr;
};

}  // namespace ui
