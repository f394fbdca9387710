/*
 * Template of a placed monster; the MONSTER kind its constructor sets is what
 * MapUnitTpl::toMonster tests before casting back.
 */
#pragma once

#include <string>
#include <vector>

#include "entities/MapUnitTpl.h"

namespace entities {

struct MonsterTpl;

class MapUnitMonsterTpl : public MapUnitTpl {
public:
    // Keeps only the address of monsterTpl, so that object must outlive this one.
    MapUnitMonsterTpl(uint16_t unitTplid, const MonsterTpl& monsterTpl)
        : MapUnitTpl(MONSTER, unitTplid), monster(&monsterTpl) {}

    const MonsterTpl* monster;  // never null
    bool isNpc = false;
    bool patrols = false;
    bool isFinal = false;
    int32_t initDirection = 0;
    std::vector<std::string> words;
};

}  // namespace entities
