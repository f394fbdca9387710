#pragma once

#include <cstdint>

namespace entities {

// One active buff of the character: 1 strength, 2 armour, 3 intellect, 4 command, 5 physique,
// 6 experience, 7 fame.
struct BuffInfo {
    uint8_t type = 0;
    int32_t value = 0;
    uint32_t seconds = 0;  // left when received
};

}  // namespace entities
