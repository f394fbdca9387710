#pragma once

#include <cstdint>
#include <string>

namespace entities {

// A recent lucky buyer of the mystery shop.
struct LuckyPlayerInfo {
    uint32_t playerId = 0;
    std::string nickname;
    uint32_t value = 0;
    uint32_t itemTplId = 0;
};

}  // namespace entities
