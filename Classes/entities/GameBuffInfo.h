#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "entities/GameEnums.h"

namespace entities {

// A buff on a creature: up to five stacks, each with its own remaining turns (0 = empty).
struct GameBuffInfo {
    static constexpr std::size_t kStacks = 5;

    // Stacking types refresh their weakest stack; the others keep the longer duration.
    void addStack(int8_t turns, bool* isNew);
    static bool stacks(GameBuffType type);

    GameBuffType type{};
    uint16_t activeStacks = 0;
    std::array<int8_t, kStacks> turns{};
};

}  // namespace entities
