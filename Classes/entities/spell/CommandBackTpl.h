#pragma once

#include <string>
#include <vector>

#include "entities/spell/CommandTpl.h"

namespace entities::spell {

// Returns the caster to its grid.
class CommandBackTpl : public CommandTpl {
public:
    CommandBackTpl() : CommandTpl(BACK) {}

    float delay = 0;
};

}  // namespace entities::spell
