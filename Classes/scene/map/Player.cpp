/*
 * Builds the node of a character on the map and keeps a second sprite, the weapon, in step with
 * the body. Each stand or run goes to Creature first, and followWeapon then repeats the motion on
 * the weapon. The end of a walk is reported to the map service, and a monster that catches the
 * player turns the walk into a request for a fight.
 */
#include "scene/map/Player.h"

#include "dal/Bag.h"
#include "dal/Character.h"
#include "dal/Map.h"
#include "engine/AnimationCache.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/MapUnitPlayerInfo.h"
#include "entities/PlayerPublicInfo.h"
#include "scene/map/Monster.h"

namespace scene::map {

namespace {
constexpr float kNameAboveBody = 10;
const engine::Rgb kNameColour{0, 222, 255};

// Called before a pose is set, so that the weapon's motions are in the cache by then; "sword"
// loads weapon/sword/map.animate.plist.
void loadWeapon(const std::string& weapon) {
    engine::AnimationCache::getInstance()->addAnimationFile("weapon/" + weapon + "/map.animate.plist");
}
}  // namespace

Player* Player::createWithInfo(Stage& stage, entities::MapUnitPlayerInfo* info) {
    auto* player = new Player(stage);
    if (!player->initWithInfo(info)) {
        player->release();
        return nullptr;
    }
    return engine::autoreleased(player);
}

bool Player::initWithInfo(entities::MapUnitPlayerInfo* playerInfo) {
    if (!playerInfo || !playerInfo->publicInfo) return false;
    const entities::PlayerPublicInfo& record = *playerInfo->publicInfo;
    weaponName = record.getWeaponName();
    if (!initWithBodyName(playerInfo, record.getBodyName())) return false;
    speed += kExtraSpeed;
    weaponSprite = engine::Sprite::create();
    addChild(weaponSprite, 1);
    loadWeapon(weaponName);
    stand(DIRECTION_DOWN, false);
    engine::Label* name = engine::Label::create(record.nickname, "HelveticaNeue", 16);
    name->setColor(kNameColour);
    name->setPosition(0, bodySize.height + kNameAboveBody);
    addChild(name, 2);
    // onWeaponChange reads the own character's record, so attaching it for other players would
    // hand them the own weapon.
    if (dal::gMap && playerInfo == dal::gMap->selfUnit && dal::gBag)
        dal::gBag->bagUpdateEvent.attach(shared::bind_observer(&Player::onWeaponChange, this, observer));
    return true;
}

entities::MapUnitPlayerInfo* Player::getPlayerInfo() const { return info ? info->toPlayer() : nullptr; }

bool Player::followWeapon(bool moved, DirectionType newDirection, bool runMotion) {
    // The sprite is null until initWithInfo makes it; a pose set earlier moves the body alone.
    if (!moved || !weaponSprite) return moved;
    bool mirrored = false;
    const char* motion = motionName(newDirection, runMotion, mirrored);
    loopMotion(weaponSprite, "weapon", weaponName, motion, mirrored, nullptr);
    return true;
}

bool Player::stand(DirectionType newDirection, bool force) {
    return followWeapon(Creature::stand(newDirection, force), newDirection, false);
}

bool Player::run(DirectionType newDirection) { return followWeapon(Creature::run(newDirection), newDirection, true); }

void Player::onMoveBegin() { moving = true; }

void Player::onMoveEnd() {
    Creature::onMoveEnd();
    if (dal::gMap) dal::gMap->move(getPositionX(), getPositionY());
    moving = false;
}

void Player::beAttack(Monster* monster) {
    // Nothing here clears the flag, so a second monster cannot start another fight.
    if (engaged) return;
    stopMove();
    engaged = true;
    displayEffect(EFFECT_FIGHT);
    if (!dal::gMap) return;
    // Kept for Stage::holdWinnerOfLostFight, which needs to know the opponent after a defeat.
    dal::gMap->foughtUnit = monster->getInfo()->unitId;
    dal::gMap->interact(monster->getInfo()->unitId);
    dal::gMap->move(getPositionX(), getPositionY());
}

void Player::onWeaponChange() {
    if (!dal::gCharacter) return;
    const std::string weapon = dal::gCharacter->selfInfo.getWeaponName();
    // Bag updates that leave the weapon unchanged stop here and do not restart the motion.
    if (weapon == weaponName) return;
    weaponName = weapon;
    loadWeapon(weaponName);
    stand(direction, true);
}

}  // namespace scene::map
