#pragma once

#include <cstdint>

namespace entities {

// The animation commands of one spell, from "config/spellCommandSet.xml".
struct SpellCommandSetTpl {
    uint16_t spellId = 0;
};

}  // namespace entities
