#pragma once

#include <cstdint>

#include "entities/Enums.h"

namespace entities {

// One army unit of the character.
struct ArmyInfo {
    ArmyType type = ARMY_SENTRY;
    uint16_t level = 0;
    ArmyNatureType nature = ARMY_NATURE_ATTACK_PHYSIC;
};

}  // namespace entities
