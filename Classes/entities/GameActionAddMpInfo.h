/*
 * Records the mana a spell gives its target; reached through GameActionInfo::toAddMp.
 */
#pragma once

#include "entities/GameActionInfo.h"

namespace entities {

class GameActionAddMpInfo : public GameActionInfo {
public:
    explicit GameActionAddMpInfo(uint16_t target) : GameActionInfo(ADD_MP, target) {}

    uint16_t mana = 0;
};

}  // namespace entities
