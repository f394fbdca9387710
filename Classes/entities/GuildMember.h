#pragma once

#include <cstdint>
#include <string>

namespace entities {

// A member of the own guild.
struct GuildMember {
    uint32_t uid = 0;
    std::string nickname;
    uint16_t value = 0;
    uint8_t duty = 0;  // a GuildDuty
    uint8_t profession = 0;
    uint8_t gender = 1;
    uint16_t level = 0;
    uint32_t todayDonate = 0;
    uint32_t totalContribution = 0;
    uint32_t contribution = 0;  // not yet spent
    uint32_t value2 = 0;
    uint64_t stateTime = 0;  // last time online
    bool vip = false;
    bool online = false;
};

}  // namespace entities
