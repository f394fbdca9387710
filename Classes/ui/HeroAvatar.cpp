/*
 * Builds a figure from a player's public info, whose body and weapon names pick the animation
 * files to load. Creation sets up the body first and fails with it; later updates load both
 * animations anew and keep the weapon sprite already made.
 */
#include "ui/HeroAvatar.h"

#include "engine/Sprite.h"
#include "entities/PlayerPublicInfo.h"

namespace ui {

HeroAvatar* HeroAvatar::createWithPublicInfo(const entities::PlayerPublicInfo& info) {
    auto* avatar = new HeroAvatar();
    if (!avatar->initWithPublicInfo(info)) {
        delete avatar;
        return nullptr;
    }
    avatar->autorelease();
    return avatar;
}

engine::Animation* HeroAvatar::getBodyAnimation(const entities::PlayerPublicInfo& info) {
    return loadAnimation("body/%s/game.animate.plist", "body/%s/game/stand", info.getBodyName());
}

bool HeroAvatar::initWithPublicInfo(const entities::PlayerPublicInfo& info) {
    if (!initWithAnimation(getBodyAnimation(info), kFrameDelay)) return false;
    body->setFlipX(true);
    weapon = addWeapon();
    // The result is ignored, so a weapon whose animation cannot be looped does not make creation
    // fail.
    updateWeaponName(info.getWeaponName());
    return true;
}

bool HeroAvatar::updateWeaponName(const std::string& name) {
    return loopOn(weapon, loadAnimation("weapon/%s/game.animate.plist", "weapon/%s/game/stand", name));
}

void HeroAvatar::updateWithPublicInfo(const entities::PlayerPublicInfo& info) {
    updateAnimation(getBodyAnimation(info));
    updateWeaponName(info.getWeaponName());
}

}  // namespace ui
