/*
 * Records the mana a spell takes from its target; reached through GameActionInfo::toRemoveMp.
 */
#pragma once

#include "entities/GameActionInfo.h"

namespace entities {

class GameActionRemoveMpInfo : public GameActionInfo {
public:
    explicit GameActionRemoveMpInfo(uint16_t target) : GameActionInfo(REMOVE_MP, target) {}

    uint16_t mana = 0;
};

}  // namespace entities
