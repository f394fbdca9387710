#pragma once

#include <cstdint>

#include "entities/GameEnums.h"

namespace entities {

// What an invoke-buff command does, as the battle scene plays it.
struct GameBuffInvokeInfo {
    uint16_t targetMask = 0;
    GameBuffType buffType{};
    uint32_t hpAmount = 0;
    int32_t shownAmount = 0;  // positive heals; damage arrives with both values negative
};

}  // namespace entities
