#pragma once

#include <cstdint>
#include <string>

namespace entities {

// One of the arena's top three.
struct ArenaTopInfo {
    uint32_t uid = 0;
    std::string name;
};

}  // namespace entities
