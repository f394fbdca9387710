/*
 * Records that a spell puts a buff on its target for a number of turns.
 */
#pragma once

#include "entities/GameActionInfo.h"
#include "entities/GameEnums.h"

namespace entities {

class GameActionAddBuffInfo : public GameActionInfo {
public:
    explicit GameActionAddBuffInfo(uint16_t target) : GameActionInfo(ADD_BUFF, target) {}

    GameBuffType buffType{};
    int8_t turns = 0;
};

}  // namespace entities
