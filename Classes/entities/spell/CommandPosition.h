#pragma once

#include <cstdint>

#include "engine/Types.h"

namespace entities::spell {

// Where a spell command happens: a reference point of the battle grid plus an offset.
struct CommandPosition {
    enum Kind : uint32_t {
        SELF_GRID_CENTER = 0, TARGET_GRID_CENTER = 1, TARGET_HIT_POINT = 2,
        TARGET_TEAM_CENTER = 3, SELF_TEAM_CENTER = 4, TARGET_GRID_LINE = 5,
    };

    uint32_t kind = SELF_GRID_CENTER;
    engine::Point offset;

    // "KIND+{x,y}"; the kind may be abbreviated to any prefix of its name.
    bool parseFromString(const char* text);
};

}  // namespace entities::spell
