#pragma once

#include <cstdint>
#include <vector>

#include "entities/DropItem.h"

namespace entities {

// One floor of a maze sweep and what it gave.
struct MazeSweepItemInfo {
    uint16_t floor = 0;  // 1-based
    uint32_t value = 0;
    std::vector<DropItem> drops;
};

}  // namespace entities
