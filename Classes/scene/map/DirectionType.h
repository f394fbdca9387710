/*
 * Numbers eight directions from 1 to 8, so that tables can be indexed by value minus one.
 */
#pragma once

#include <cstdint>

namespace scene::map {

enum DirectionType : std::int32_t {
    DIRECTION_NONE = 0,
    DIRECTION_UP = 1,
    DIRECTION_DOWN = 2,
    DIRECTION_LEFT = 3,
    DIRECTION_RIGHT = 4,
    DIRECTION_UP_RIGHT = 5,
    DIRECTION_DOWN_RIGHT = 6,
    DIRECTION_UP_LEFT = 7,
    DIRECTION_DOWN_LEFT = 8,
};

}  // namespace scene::map
