#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "entities/ActiveInfo.h"

namespace entities {

// The stages of one activity grouped by mode (normal, hero, hell).
struct ActiveGroupInfo {
    // Takes the stage's minutes; the stage fills the slot of its mode (1 to 3).
    void AddToGroup(const ActiveInfo& stage);
    int64_t minutes() const { return ActiveInfo{nullptr, minutesHigh, minutesLow, 0}.minutes(); }

    std::string name;
    int32_t minutesHigh = 0;
    int32_t minutesLow = 0;
    std::array<ActiveInfo, 3> modes{};
};

}  // namespace entities
