#pragma once

#include <cstdint>

#include "entities/UserInfo.h"

namespace entities {

// One cage of the player; the slave fields hold only while state is 2 (occupied).
struct CageItem {
    UserInfo slave;
    uint8_t cageIndex = 0;
    uint8_t state = 0;  // 0 locked, 1 open and empty, 2 occupied
    uint32_t servitudeSeconds = 0;
    uint32_t interactionCooldown = 0;
    uint16_t value16 = 0;
    uint32_t experience = 0;
    int64_t receivedAt = 0;
};

}  // namespace entities
