#pragma once

#include <cstdint>
#include <string>

namespace entities {

// A player row of the capture-mode lists.
struct UserInfo {
    uint32_t uid = 0;
    std::string nickname;
    uint8_t profession = 0;
    uint8_t gender = 0;
    uint16_t level = 0;
    std::string guildName;
    uint8_t identity = 0;  // in the loser and enemy lists only
};

}  // namespace entities
