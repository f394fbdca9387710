#pragma once

#include <cstdint>
#include <string>

namespace entities {

// A player row of the level and score rankings.
struct RangeItem {
    uint32_t uid = 0;
    std::string nickname;
    int32_t profession = 0;
    uint16_t level = 0;  // level ranking
    uint32_t score = 0;  // score ranking
    bool vip = false;
    uint16_t vipLevel = 0;
};

}  // namespace entities
