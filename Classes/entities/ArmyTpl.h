#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "entities/ArmyLevelTpl.h"
#include "entities/ArmyNatureTpl.h"

namespace tinyxml2 {
class XMLElement;
}

namespace entities {

// One army unit type of "tpl/army.xml".
struct ArmyTpl {
    // Overwrites the fields from an "army" row; its level rows are added to the ones held.
    void readFromXml(const tinyxml2::XMLElement& row);

    int32_t type = 0;  // an ArmyType
    std::string name;
    std::string description;
    std::string resKey;
    uint16_t openLevel = 0;
    std::string spellName;
    std::string spellDescription;
    int32_t spellAttackType = 0;  // a SpellAttackType
    std::vector<int32_t> spellTab;
    std::vector<ArmyLevelTpl> levels;  // indexed by level
    std::string sound;                 // "audio/<sound>.mp3", empty without one
};

}  // namespace entities
