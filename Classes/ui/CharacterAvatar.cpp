/*
 * Builds a player's portrait by looping the body's animation, then the weapon's on a sprite of its
 * own, and refreshes both from new player data.
 */
#include "ui/CharacterAvatar.h"

#include "entities/PlayerPublicInfo.h"

namespace ui {

CharacterAvatar* CharacterAvatar::createWithPublicInfo(const entities::PlayerPublicInfo& info) {
    auto* avatar = new CharacterAvatar();
    if (!avatar->initWithPublicInfo(info)) {
        delete avatar;
        return nullptr;
    }
    avatar->autorelease();
    return avatar;
}

bool CharacterAvatar::initWithPublicInfo(const entities::PlayerPublicInfo& info) {
    // Without a body there is no portrait.
    if (!initWithBodyName(info.getBodyName(), kFrameDelay)) return false;
    weapon = addWeapon();
    // The result is ignored on purpose of form: a missing weapon animation does not fail the
    // portrait.
    updateWeaponName(info.getWeaponName());
    return true;
}

bool CharacterAvatar::updateWeaponName(const std::string& name) {
    return loopOn(weapon, loadAnimation("weapon/%s/avatar.animate.plist", "weapon/%s/avatar", name));
}

void CharacterAvatar::updateWithPublicInfo(const entities::PlayerPublicInfo& info) {
    updateBodyName(info.getBodyName());
    updateWeaponName(info.getWeaponName());
}

}  // namespace ui
