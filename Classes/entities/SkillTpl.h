#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "entities/SkillItemTpl.h"

namespace tinyxml2 {
class XMLElement;
}

namespace entities {

// One role's skill list of "config/skill.xml": the grid list (keyed by skill id) or the natural
// list (keyed by group id).
struct SkillTpl {
    // The "Pro" entries of a "Role" element (and every element after the first of them).
    static std::unique_ptr<SkillTpl> readGrid(const tinyxml2::XMLElement& role);
    // The "natural" entries, read the same way.
    static std::unique_ptr<SkillTpl> readNatural(const tinyxml2::XMLElement& role);

    uint16_t roleId = 0;
    std::map<uint16_t, std::unique_ptr<SkillItemTpl>> entries;
};

}  // namespace entities
