#pragma once

#include <cstdint>

#include "entities/Enums.h"

namespace entities {

// A friend hired onto a battle grid.
struct MercenaryInfo {
    GameGridType grid = GameGridType{};
    uint32_t uid = 0;
};

}  // namespace entities
