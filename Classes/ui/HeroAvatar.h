#pragma once

#include "ui/Avatar.h"

namespace entities {
class PlayerPublicInfo;
}

namespace ui {

// A player's hero in battle pose, mirrored: body and weapon looping their stand animations.
class HeroAvatar : public Avatar {
public:
    static constexpr float kFrameDelay = 0.15f;

    // Null when the body's animation is missing.
    static HeroAvatar* createWithPublicInfo(const entities::PlayerPublicInfo& info);
    // The body's stand animation, after loading its file.
    static engine::Animation* getBodyAnimation(const entities::PlayerPublicInfo& info);

    bool initWithPublicInfo(const entities::PlayerPublicInfo& info);
    bool updateWeaponName(const std::string& name);
    void updateWithPublicInfo(const entities::PlayerPublicInfo& info);
    engine::Sprite* getWeapon() const { return weapon; }

private:
    engine::Sprite* weapon = nullptr;
};

}  // namespace ui
