#pragma once

#include <cstdint>

#include "entities/spell/CommandTpl.h"

namespace entities {

// The animation commands of one spell, from "config/spellCommandSet.xml".
struct SpellCommandSetTpl {
    uint16_t spellId = 0;
    spell::CommandList commands;

    void clear() { commands.clear(); }
};

}  // namespace entities
