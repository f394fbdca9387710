#pragma once

#include <string>
#include <vector>

#include "entities/spell/CommandTpl.h"

namespace entities::spell {

// Applies the hits: beat back and shake the targets.
class CommandDoWorkTpl : public CommandTpl {
public:
    CommandDoWorkTpl() : CommandTpl(DO_WORK) {}

    bool beatBack = false;
    float beatBackDuration = 0;
    float shakeDuration = 0;
    float shakeRate = 0;
    float shakeDecay = 0;
};

}  // namespace entities::spell
