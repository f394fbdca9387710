#pragma once

#include <cstdint>

namespace entities {

class SpellTpl;

// One slot of a player's spell bar in battle; the two values are carried for the battle screens.
struct SpellbarItmeInfo {
    const SpellTpl* spell = nullptr;  // null = empty slot
    uint16_t secondValue = 0;
    uint16_t firstValue = 0;
};

}  // namespace entities
