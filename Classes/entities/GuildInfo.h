#pragma once

#include <cstdint>
#include <string>

namespace entities {

// A guild as the guild service keeps it.
struct GuildInfo {
    uint32_t guildId = 0;
    std::string name;
    uint32_t value = 0;
    std::string leaderNickname;
    std::string notice;
    uint32_t funds = 0;
    uint32_t value2 = 0;
    uint8_t level = 1;
    uint8_t unusedLevel = 1;  // no reply writes it
    uint8_t shopLevel = 1;
    uint8_t storehouseLevel = 1;
    uint8_t altarLevel = 1;
    uint8_t spellHallLevel = 1;
    int64_t time1 = 0;
    int64_t time2 = 0;
    uint32_t owed = 0;
};

}  // namespace entities
