#pragma once

#include <cstdint>
#include <vector>

#include "entities/StorySweepItemInfo.h"

namespace entities {

// The running story sweep with the runs done so far.
struct StorySweepResultInfo {
    // True once the end time is not later than now.
    bool isExpired() const;

    uint16_t storyId = 0;
    uint16_t count = 0;
    uint32_t secondsLeft = 0;
    int64_t endTime = 0;  // local seconds
    std::vector<StorySweepItemInfo> runs;
};

}  // namespace entities
