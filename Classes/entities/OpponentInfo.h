#pragma once

#include <cstdint>
#include <string>

namespace entities {

// An arena opponent; name and level come with the player's public record.
struct OpponentInfo {
    uint32_t uid = 0;
    uint16_t ranking = 0;
    std::string name;
    uint16_t level = 0;
};

}  // namespace entities
