/*
 * Builds an army unit from its info and its army table entry, and adds a victory pose and a sound
 * on losing hit points to the behaviour of Creature.
 */
#include "scene/game/Soldier.h"

#include "engine/Audio.h"
#include "entities/ArmyTpl.h"
#include "entities/GameCreatureSoldierInfo.h"

namespace scene::game {

Soldier* Soldier::createWithSoldierInfo(Game& field, entities::GameCreatureSoldierInfo* info) {
    auto* soldier = new Soldier(field, info);
    if (!soldier->initWithSoldierInfo()) {
        // Not autoreleased yet, so a failed soldier is deleted directly.
        delete soldier;
        return nullptr;
    }
    return engine::autoreleased(soldier);
}

bool Soldier::initWithSoldierInfo() {
    const entities::GameCreatureSoldierInfo& info = getSoldierInfo();
    if (!initWithBody(info.army->resKey.c_str())) return false;
    initHpAndMaxHp(info.hp, info.maxHp);
    setNameText(info.army->name, info.armyLevel);
    return true;
}

entities::GameCreatureSoldierInfo& Soldier::getSoldierInfo() const {
    // Unchecked cast; createWithSoldierInfo accepts no other kind of info.
    return static_cast<entities::GameCreatureSoldierInfo&>(*info_);
}

void Soldier::onGameStop(entities::TeamType winner) {
    // Soldiers of the losing side keep their current motion.
    if (getTeam() == winner) pushMotion("victory", false, 0, 0, false);
}

void Soldier::onRealRemoveHp() {
    const std::string& sound = getSoldierInfo().army->sound;
    // An army entry may come without a sound.
    if (!sound.empty()) engine::Audio::getInstance()->playEffect(sound);
}

}  // namespace scene::game
