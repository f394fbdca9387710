/*
 * Carries the BLACK type tag and one duration, which stays 0 when the attribute is missing.
 */
#pragma once

#include <string>
#include <vector>

#include "entities/spell/CommandTpl.h"

namespace entities::spell {

// Darkens the field.
class CommandBlackTpl : public CommandTpl {
public:
    CommandBlackTpl() : CommandTpl(BLACK) {}

    float duration = 0;
};

}  // namespace entities::spell
