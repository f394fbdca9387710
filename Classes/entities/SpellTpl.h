#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace entities {

struct SpellCommandSetTpl;

// A spell of "tpl/spell.xml": a plain "spell_base" entry or, as SpellTpl, a learnable spell.
class SpellBaseTpl {
public:
    virtual ~SpellBaseTpl() = default;

    // The fields both kinds of entry share.
    void readFromXml(const tinyxml2::XMLElement& row);

    uint16_t spellId = 0;
    std::string name;
    std::string description;
    std::string resKey;
    bool longRange = false;
    int32_t attackType = 0;  // a SpellAttackType
    int32_t playTime = 0;
    const SpellCommandSetTpl* commandSet = nullptr;
};

class SpellTpl : public SpellBaseTpl {
public:
    void readFromXml(const tinyxml2::XMLElement& row);

    bool passive = false;
    int32_t cooldown = 0;
    std::vector<int32_t> neededSpells;
    uint16_t needLevel = 0;
    int32_t needProfession = 0;  // profession bits
    int32_t level = 0;
    int32_t groupId = 0;
    uint16_t manaCost = 0;
};

}  // namespace entities
