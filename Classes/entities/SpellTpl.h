#pragma once

#include <cstdint>
#include <string>

namespace entities {

struct SpellCommandSetTpl;

// A spell of "tpl/spell.xml": a plain "spell_base" entry or, as SpellTpl, a learnable spell.
class SpellBaseTpl {
public:
    virtual ~SpellBaseTpl() = default;

    uint16_t spellId = 0;
    std::string name;
    const SpellCommandSetTpl* commandSet = nullptr;
};

class SpellTpl : public SpellBaseTpl {
public:
    int32_t level = 0;
    int32_t groupId = 0;
};

}  // namespace entities
