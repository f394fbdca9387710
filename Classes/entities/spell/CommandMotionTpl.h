/*
 * Holds the animation's data text and timings, plus the commands started at given frames and those
 * from its "end" children, both owned here.
 */
#pragma once

#include <string>
#include <vector>

#include "entities/spell/CommandTpl.h"
#include "entities/spell/CommandAtFrame.h"

namespace entities::spell {

// Plays one of the caster's animations.
class CommandMotionTpl : public CommandTpl {
public:
    CommandMotionTpl() : CommandTpl(MOTION) {}

    std::string data;
    float duration = 0;
    float holdDuration = 0;
    std::vector<CommandAtFrame> frameTriggers;
    CommandList endCommands;
};

}  // namespace entities::spell
