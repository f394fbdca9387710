#pragma once

#include <cstdint>

namespace entities {

// The guild battle's ranking lists; also the kind tag of their rows.
enum GuildStoryRankType : uint32_t {
    GUILD_STORY_RANK_GUILD = 1,     // guilds
    GUILD_STORY_RANK_PERSONAL = 2,  // players of the own guild
    GUILD_STORY_RANK_ALL = 3,       // players of all guilds
    GUILD_STORY_RANK_HISTORY = 4,   // the player's own fights
};

}  // namespace entities
