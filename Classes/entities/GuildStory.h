#pragma once

#include <cstdint>
#include <string>

namespace entities {

// One entry of the guild event log.
struct GuildStory {
    uint32_t id = 0;
    uint8_t kind = 0;  // a GuildEvent
    std::string text1;
    std::string text2;
    uint8_t value8 = 0;
    uint32_t value32 = 0;
    uint64_t time = 0;
    std::string timeText;  // in local time
};

}  // namespace entities
