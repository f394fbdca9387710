/*
 * A soldier fighter with its own level; it points at the army template, which must outlive it.
 */
#pragma once

#include "entities/GameCreatureInfo.h"

namespace entities {

struct ArmyTpl;

class GameCreatureSoldierInfo : public GameCreatureInfo {
public:
    GameCreatureSoldierInfo(const ArmyTpl& tpl, uint16_t level)
        : GameCreatureInfo(CREATURE_SOLDIER), army(&tpl), armyLevel(level) {}

    const ArmyTpl* army;
    uint16_t armyLevel;
};

}  // namespace entities
