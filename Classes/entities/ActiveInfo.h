#pragma once

#include <cstdint>

namespace entities {

struct ActiveTpl;

// One event stage of the story activities with its timing.
struct ActiveInfo {
    const ActiveTpl* tpl = nullptr;
    int32_t minutesHigh = 0;  // with minutesLow, the 64-bit signed minutes to opening or closing
    int32_t minutesLow = 0;
    uint16_t runsLeft = 0;
};

}  // namespace entities
