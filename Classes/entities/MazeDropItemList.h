#pragma once

#include <cstdint>

namespace entities {

// The rewards of one maze level, from "config/mazeReward.xml".
struct MazeDropItemList {
    uint8_t level = 0;
};

}  // namespace entities
