#pragma once

#include <cstdint>
#include <vector>

#include "entities/MazeSweepItemInfo.h"

namespace entities {

// The running maze sweep with the floors cleared so far.
struct MazeSweepResultInfo {
    // True once the end time is not later than now.
    bool isExpired() const;

    int32_t value8 = 0;  // holds the byte the server sends
    uint16_t value1 = 0;
    uint16_t value2 = 0;
    uint32_t secondsLeft = 0;
    int64_t endTime = 0;  // local seconds
    std::vector<MazeSweepItemInfo> floors;
};

}  // namespace entities
