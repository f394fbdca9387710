/*
 * Records which type of buff a spell takes off its target.
 */
#pragma once

#include "entities/GameActionInfo.h"
#include "entities/GameEnums.h"

namespace entities {

class GameActionRemoveBuffInfo : public GameActionInfo {
public:
    explicit GameActionRemoveBuffInfo(uint16_t target) : GameActionInfo(REMOVE_BUFF, target) {}

    GameBuffType buffType{};
};

}  // namespace entities
