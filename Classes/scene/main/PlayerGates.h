#pragma once

#include <cstdint>

namespace scene::main {

// What opens the city's features: the player's level, the forced tutorial's step and the
// feature-guide flags, read from the services (as before the session: level 0, tutorial done).
class PlayerGates {
public:
    static std::uint16_t level();
    static std::uint32_t tutorialStep();
    // Whether the tutorial service holds the guide's flag; false for a negative number.
    static bool guideSet(int guide);
};

}  // namespace scene::main
