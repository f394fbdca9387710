#pragma once

#include <cstdint>
#include <string>

#include "entities/GameEnums.h"

namespace entities {

// One capture-mode event between up to three players.
struct SlaveLogItem {
    SlaveEventType event{};
    uint32_t uid1 = 0;
    std::string name1;
    SlaveType role{};
    uint32_t uid2 = 0;
    std::string name2;
    uint32_t uid3 = 0;
    std::string name3;
    SlaveInteractiveType interaction{};
    uint32_t value = 0;
    uint64_t time = 0;
};

}  // namespace entities
