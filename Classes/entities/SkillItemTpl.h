#pragma once

#include <cstdint>

namespace entities {

// One cell of a role's skill grid or natural list.
struct SkillItemTpl {
    uint16_t gridId = 0;
    uint16_t skillId = 0;
    uint16_t groupId = 0;
    uint16_t currentLevel = 0;
    uint16_t totalLevel = 0;
};

}  // namespace entities
