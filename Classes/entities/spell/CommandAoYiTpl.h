/*
 * Pairs the AOYI type tag with the follow-up commands that the element's "end" children supply.
 */
#pragma once

#include <string>
#include <vector>

#include "entities/spell/CommandTpl.h"

namespace entities::spell {

// The ultimate-move banner.
class CommandAoYiTpl : public CommandTpl {
public:
    CommandAoYiTpl() : CommandTpl(AOYI) {}

    CommandList endCommands;
};

}  // namespace entities::spell
