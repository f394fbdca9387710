/*
 * Builds a monster from its info and its table entry, which supply the body, the hit points, the
 * name label and the sound played when it loses hit points.
 */
#include "scene/game/Monster.h"

#include "engine/Audio.h"
#include "entities/GameCreatureMonsterInfo.h"
#include "entities/MonsterTpl.h"

namespace scene::game {

Monster* Monster::createWithMonsterInfo(Game& field, entities::GameCreatureMonsterInfo* info) {
    auto* monster = new Monster(field, info);
    if (!monster->initWithMonsterInfo()) {
        // Not autoreleased yet, so a monster that failed to initialise is deleted directly.
        delete monster;
        return nullptr;
    }
    return engine::autoreleased(monster);
}

bool Monster::initWithMonsterInfo() {
    const entities::MonsterTpl& tpl = *getMonsterInfo().monster;
    if (!initWithBody(tpl.resKey.c_str())) return false;
    initHpAndMaxHp(info_->hp, info_->maxHp);
    setNameText(tpl.name, tpl.level);
    return true;
}

entities::GameCreatureMonsterInfo& Monster::getMonsterInfo() const {
    // The cast is unchecked and relies on createWithMonsterInfo having passed a monster's info.
    return static_cast<entities::GameCreatureMonsterInfo&>(*info_);
}

void Monster::onRealRemoveHp() {
    const std::string& sound = getMonsterInfo().monster->sound;
    if (!sound.empty()) engine::Audio::getInstance()->playEffect(sound);
}

}  // namespace scene::game
