/*
 * A map tagged MAZE, with two extra values that start at zero.
 */
#pragma once

#include "entities/MapInfo.h"

namespace entities {

class MazeMapInfo : public MapInfo {
public:
    MazeMapInfo() : MapInfo(MAZE) {}

    uint16_t value16 = 0;
    uint8_t value8 = 0;
};

}  // namespace entities
