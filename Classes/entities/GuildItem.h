#pragma once

#include <cstdint>

#include "entities/GuildInfo.h"

namespace entities {

// A guild row of searches, invitations and rankings.
struct GuildItem : GuildInfo {
    uint8_t memberCount = 0;
    uint32_t build = 0;  // construction points
    int32_t applied = 0;  // 1 when the guild is among the player's invitations and applications
};

}  // namespace entities
