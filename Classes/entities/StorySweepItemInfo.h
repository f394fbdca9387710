#pragma once

#include <cstdint>
#include <vector>

#include "entities/DropItem.h"

namespace entities {

// One run of a story sweep and what it gave.
struct StorySweepItemInfo {
    uint16_t run = 0;  // 1-based
    uint32_t value = 0;
    std::vector<DropItem> drops;
};

}  // namespace entities
