/*
 * Shows a pick-up with an effect chosen by the own character's profession, then checks on a timer
 * whether the player is near. The first time he is, it asks the map service for the interaction
 * and stops asking.
 */
#include "scene/map/Prop.h"

#include "dal/Character.h"
#include "dal/Map.h"
#include "entities/MapUnitPropInfo.h"
#include "entities/MapUnitPropTpl.h"
#include "scene/map/Stage.h"
#include "shared/StringUtils.h"

namespace scene::map {

namespace {
enum Profession { WARRIOR = 1, MAGE = 2, ARCHER = 4 };
constexpr size_t kMaxEffectName = 120;

// Matches one profession exactly; 0, used when there is no character, gives null and so no effect.
const std::string* effectFor(const entities::MapUnitPropTpl& tpl, int profession) {
    switch (profession) {
        case MAGE: return &tpl.resKeyMage;
        case ARCHER: return &tpl.resKeyArcher;
        case WARRIOR: return &tpl.resKeyWarrior;
        default: return nullptr;
    }
}
}  // namespace

Prop* Prop::createWithPropInfo(Stage& stage, entities::MapUnitPropInfo* prop) {
    auto* node = new Prop(stage);
    if (!node->initProp(prop)) {
        node->release();
        return nullptr;
    }
    return engine::autoreleased(node);
}

bool Prop::initProp(entities::MapUnitPropInfo* prop) {
    if (!Unit::initWithInfo(prop)) return false;
    active = true;
    const int profession = dal::gCharacter ? dal::gCharacter->selfInfo.profession : 0;
    const std::string* effect = prop->tpl ? effectFor(*prop->tpl, profession) : nullptr;
    // The name comes from template data, so it must pass as a plain relative name before it is
    // played.
    if (effect && shared::isPlainRelativeName(*effect, kMaxEffectName)) playEffect(effect->c_str(), true);
    schedule(&Prop::checkPick, kCheckSeconds);
    return true;
}

void Prop::checkPick(float /*dt*/) {
    if (!active || !dal::gMap || !dal::gMap->mapInfo) return;
    if (!stage.findNearestPlayer(getPosition(), kPickRange)) return;
    // Cleared before the request, so later ticks do not repeat it.
    active = false;
    dal::gMap->interact(info->unitId);
}

}  // namespace scene::map
