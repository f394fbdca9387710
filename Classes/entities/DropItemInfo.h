#pragma once

#include <cstdint>
#include <string>

namespace entities {

// A reward shown by name, as the maze reward table lists it.
struct DropItemInfo {
    std::string name;
    int8_t count = 0;
    int32_t color = 0;
};

}  // namespace entities
