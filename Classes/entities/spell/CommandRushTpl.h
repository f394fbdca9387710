#pragma once

#include <string>
#include <vector>

#include "entities/spell/CommandTpl.h"
#include "entities/spell/CommandPosition.h"

namespace entities::spell {

// Moves the caster to a position.
class CommandRushTpl : public CommandTpl {
public:
    CommandRushTpl() : CommandTpl(RUSH) {}

    float duration = 0;
    CommandPosition destination;
    CommandList endCommands;
};

}  // namespace entities::spell
