#pragma once

#include <cstdint>
#include <string>

namespace entities {

// One fight of the arena log.
struct ArenaLogInfo {
    uint32_t id = 0;
    std::string name;
    bool attacked = false;  // the other player started it
    bool won = false;
    uint32_t ranking = 0;  // 0 unchanged, 65535 out of the ranking
};

}  // namespace entities
