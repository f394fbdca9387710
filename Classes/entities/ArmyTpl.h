#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace entities {

struct ArmyLevelTpl {
    uint16_t level = 0;
    uint32_t cost = 0;
    int32_t hp = 0;
    int32_t attackPhysic = 0;
    int32_t attackMagic = 0;
    int32_t defencePhysic = 0;
    int32_t defenceMagic = 0;
    int32_t critRate = 0;
};

// One army unit type of "tpl/army.xml".
struct ArmyTpl {
    int32_t type = 0;  // an ArmyType
    std::string name;
    uint16_t openLevel = 0;
    std::vector<ArmyLevelTpl> levels;  // indexed by level
};

struct ArmyNatureTpl {
    int32_t type = 0;  // an ArmyNatureType
    uint16_t level = 0;
    int32_t value = 0;
    std::string description;
};

}  // namespace entities
