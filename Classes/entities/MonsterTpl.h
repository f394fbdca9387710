#pragma once

#include <cstdint>
#include <string>

namespace tinyxml2 {
class XMLElement;
}

namespace entities {

// A monster of "tpl/monster.xml".
struct MonsterTpl {
    void readFromXml(const tinyxml2::XMLElement& row);

    uint32_t monsterId = 0;
    std::string resKey;
    std::string name;
    std::string description;
    uint16_t level = 0;
    bool boss = false;
    std::string sound;  // "audio/<sound>.mp3", empty without one
};

}  // namespace entities
