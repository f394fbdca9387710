/*
 * A monster fighter that points at its template without copying it; the template must outlive it.
 */
#pragma once

#include "entities/GameCreatureInfo.h"

namespace entities {

struct MonsterTpl;

class GameCreatureMonsterInfo : public GameCreatureInfo {
public:
    explicit GameCreatureMonsterInfo(const MonsterTpl& tpl) : GameCreatureInfo(CREATURE_MONSTER), monster(&tpl) {}

    const MonsterTpl* monster;
};

}  // namespace entities
