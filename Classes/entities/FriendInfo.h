#pragma once

#include <cstdint>

#include "entities/PlayerPublicInfo.h"

namespace entities {

// A friend of the player with the energy-gift states.
struct FriendInfo {
    PlayerPublicInfo publicInfo;
    bool banned = false;
    int32_t state = 0;  // 1 online
    bool energySent = false;
    uint8_t energyGiftState = 2;  // 1: a gift waits
    uint8_t energyThird = 3;
};

}  // namespace entities
