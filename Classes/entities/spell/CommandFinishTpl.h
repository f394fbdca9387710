/*
 * Carries the FINISH type tag and a delay, 0 when the attribute is missing.
 */
#pragma once

#include <string>
#include <vector>

#include "entities/spell/CommandTpl.h"

namespace entities::spell {

// Ends the spell.
class CommandFinishTpl : public CommandTpl {
public:
    CommandFinishTpl() : CommandTpl(FINISH) {}

    float delay = 0;
};

}  // namespace entities::spell
