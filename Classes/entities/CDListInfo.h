#pragma once

#include <cstdint>

#include "entities/Enums.h"

namespace entities {

// One cooldown list of the city, as the last reply 110 that named its kind left it.
struct CDListInfo {
    CDListType type = CDListType(0);
    uint32_t seconds = 0;  // left when received
    int32_t count = 0;     // for example the uses left
    int32_t limit = 0;
    int64_t endTime = 0;  // seconds since the epoch

    // True when the end time is at or before now.
    bool isExpired() const;
    // Seconds to the end time, never below 0.
    int64_t getExpireSec() const;
};

}  // namespace entities
