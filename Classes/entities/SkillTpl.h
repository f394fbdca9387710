#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace entities {

struct SkillItemTpl {
    uint16_t gridId = 0;
    uint16_t skillId = 0;
    uint16_t groupId = 0;
    uint16_t currentLevel = 0;
    uint16_t totalLevel = 0;
};

// One role's skill list of "config/skill.xml": the grid list (keyed by skill id) or the natural
// list (keyed by group id).
struct SkillTpl {
    uint16_t roleId = 0;
    std::map<uint16_t, std::unique_ptr<SkillItemTpl>> entries;
};

}  // namespace entities
