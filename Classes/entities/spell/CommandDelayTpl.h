#pragma once

#include <string>
#include <vector>

#include "entities/spell/CommandTpl.h"

namespace entities::spell {

// Waits before its end commands.
class CommandDelayTpl : public CommandTpl {
public:
    CommandDelayTpl() : CommandTpl(DELAY) {}

    float duration = 0;
    CommandList endCommands;
};

}  // namespace entities::spell
