/*
 * A player fighter, whose constructor sets the type tag that toPlayer checks before its cast.
 */
#pragma once

#include <vector>

#include "entities/GameCreatureInfo.h"
#include "entities/PlayerPublicInfo.h"
#include "entities/SpellbarItmeInfo.h"

namespace entities {

class GameCreaturePlayerInfo : public GameCreatureInfo {
public:
    GameCreaturePlayerInfo() : GameCreatureInfo(CREATURE_PLAYER) {}

    uint32_t uid = 0;
    uint16_t area = 0;
    uint16_t extra = 0;
    PlayerPublicInfo publicInfo;
    // Check the size before indexing; the list starts empty.
    std::vector<SpellbarItmeInfo> spellBar;  // indexed by slot
};

}  // namespace entities
