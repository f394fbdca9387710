#pragma once

#include "ui/Avatar.h"

namespace entities {
class PlayerPublicInfo;
}

namespace ui {

// A player's portrait: body and weapon looping their avatar animations at 0.2 s per frame.
class CharacterAvatar : public Avatar {
public:
    static constexpr float kFrameDelay = 0.2f;

    // Null when the body's animation is missing.
    static CharacterAvatar* createWithPublicInfo(const entities::PlayerPublicInfo& info);

    bool initWithPublicInfo(const entities::PlayerPublicInfo& info);
    // False when the weapon's animation is missing.
    bool updateWeaponName(const std::string& name);
    void updateWithPublicInfo(const entities::PlayerPublicInfo& info);
    engine::Sprite* getWeapon() const { return weapon; }

private:
    engine::Sprite* weapon = nullptr;
};

}  // namespace ui
