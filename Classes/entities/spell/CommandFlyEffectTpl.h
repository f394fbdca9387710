/*
 * Holds a flight's two end points, timing, flags and scaling, plus two separate lists of follow-up
 * commands.
 */
#pragma once

#include <string>
#include <vector>

#include "entities/spell/CommandTpl.h"
#include "entities/spell/CommandPosition.h"

namespace entities::spell {

// Flies a missile from one position to another.
class CommandFlyEffectTpl : public CommandTpl {
public:
    CommandFlyEffectTpl() : CommandTpl(FLY_EFFECT) {}

    std::string data;
    CommandPosition start;
    CommandPosition destination;
    float duration = 0;
    float standDuration = 0;
    bool repeat = false;
    bool aim = false;
    bool scaleEnabled = false;
    float scaleFrom = 0;
    float scaleTo = 0;
    float scaleDuration = 0;
    // Filled from "move_end" children, whereas endCommands comes from "end" children, so neither
    // list stands in for the other.
    CommandList flightEndCommands;
    CommandList endCommands;
};

}  // namespace entities::spell
