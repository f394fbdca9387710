#pragma once

#include <cstdint>

#include "entities/UserInfo.h"

namespace entities {

// The player's own capture state; windows copy it.
struct SlaveItem {
    static constexpr uint32_t Free = 1;
    static constexpr uint32_t Master = 2;
    static constexpr uint32_t Captive = 3;

    UserInfo master;  // filled only while the player is a slave
    uint32_t identity = Free;
    uint8_t interactionsLeft = 0;
    uint8_t catchesLeft = 0;
    uint16_t timesBought = 0;  // prices extra catches and resists
    uint8_t resistsLeft = 0;
    uint16_t value16 = 0;
    uint32_t value32 = 0;
    uint32_t servitudeSeconds = 0;     // slave only
    uint32_t interactionCooldown = 0;  // slave only
    uint32_t experienceToday = 0;
    int64_t receivedAt = 0;
};

}  // namespace entities
