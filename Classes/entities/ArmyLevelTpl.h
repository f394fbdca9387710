#pragma once

#include <cstdint>

namespace entities {

// The numbers of one army type at one level.
struct ArmyLevelTpl {
    uint16_t level = 0;
    uint32_t cost = 0;
    int32_t hp = 0;
    int32_t attackPhysic = 0;
    int32_t attackMagic = 0;
    int32_t defencePhysic = 0;
    int32_t defenceMagic = 0;
    int32_t critRate = 0;
};

}  // namespace entities
