#pragma once

#include <cstdint>
#include <string>

#include "entities/GuildStoryRankInfo.h"

namespace entities {

// A guild's place in the guild battle.
class GuildStoryGuildRankItem : public GuildStoryRankInfo {
public:
    GuildStoryGuildRankItem() : GuildStoryRankInfo(GUILD_STORY_RANK_GUILD) {}

    void readFromXml(const tinyxml2::XMLElement& row) override;

    uint32_t guildId = 0;
    std::string guildName;
    uint16_t guildLevel = 0;
    uint32_t guildBuild = 0;  // construction points
};

}  // namespace entities
