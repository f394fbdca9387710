#pragma once

#include <cstdint>

namespace entities {

class SpellTpl;

// A player's spell cast as the server echoes it.
struct GameSpellCastInfo {
    const SpellTpl* spell = nullptr;
    uint16_t casterMask = 0;
    uint16_t targetMask = 0;
};

}  // namespace entities
