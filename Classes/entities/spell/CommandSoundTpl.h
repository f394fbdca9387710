#pragma once

#include <string>
#include <vector>

#include "entities/spell/CommandTpl.h"

namespace entities::spell {

// Plays a sound chosen by the player gender.
class CommandSoundTpl : public CommandTpl {
public:
    CommandSoundTpl() : CommandTpl(SOUND) {}

    std::string maleSound;    // "audio/<name>.mp3", empty without one
    std::string femaleSound;
};

}  // namespace entities::spell
