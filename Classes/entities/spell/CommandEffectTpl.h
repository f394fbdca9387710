/*
 * Holds what an effect command needs: its data text, duration and position, plus the commands
 * started at given frames and those from its "end" children.
 */
#pragma once

#include <string>
#include <vector>

#include "entities/spell/CommandTpl.h"
#include "entities/spell/CommandAtFrame.h"
#include "entities/spell/CommandPosition.h"

namespace entities::spell {

// Shows an effect animation at a position.
class CommandEffectTpl : public CommandTpl {
public:
    CommandEffectTpl() : CommandTpl(EFFECT) {}

    std::string data;
    float duration = 0;
    CommandPosition position;
    std::vector<CommandAtFrame> frameTriggers;
    CommandList endCommands;
};

}  // namespace entities::spell
