#pragma once

#include <cstdint>

#include "entities/GuildMember.h"

namespace entities {

// An application to join the own guild; the applicant's unnamed value is kept in value2.
struct GuildVerifyItem : GuildMember {
    uint64_t applyTime = 0;
};

}  // namespace entities
