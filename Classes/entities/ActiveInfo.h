#pragma once

#include <cstdint>

namespace entities {

struct ActiveTpl;

// One event stage of the story activities with its timing.
struct ActiveInfo {
    int64_t minutes() const {
        return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(minutesHigh)) << 32) |
                                    static_cast<uint32_t>(minutesLow));
    }
    void setMinutes(int64_t value) {
        minutesHigh = static_cast<int32_t>(value >> 32);
        minutesLow = static_cast<int32_t>(static_cast<uint32_t>(value));
    }

    const ActiveTpl* tpl = nullptr;
    int32_t minutesHigh = 0;  // with minutesLow, the 64-bit signed minutes to opening or closing
    int32_t minutesLow = 0;
    uint16_t runsLeft = 0;
};

}  // namespace entities
