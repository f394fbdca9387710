#pragma once

#include "entities/GameActionInfo.h"
#include "entities/GameEnums.h"

namespace entities {

class GameActionAddHpInfo : public GameActionInfo {
public:
    explicit GameActionAddHpInfo(uint16_t target) : GameActionInfo(ADD_HP, target) {}

    CureType cureType{};
    uint32_t hpGained = 0;  // applied, capped at the creature's max hp
    uint32_t shownAmount = 0;
};

}  // namespace entities
