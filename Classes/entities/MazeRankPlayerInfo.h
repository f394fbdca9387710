#pragma once

#include <cstdint>
#include <string>

namespace entities {

// One line of a maze's ranking list.
struct MazeRankPlayerInfo {
    uint16_t place = 0;
    int32_t value = 0;  // the low 16 bits of what the server sends
    std::string name;
    uint16_t floor = 0;
};

}  // namespace entities
