#pragma once

#include <cstdint>
#include <string>

#include "entities/GuildStoryRankInfo.h"

namespace entities {

// A player of any guild by kills in the guild battle.
class GuildStoryAllRankItem : public GuildStoryRankInfo {
public:
    GuildStoryAllRankItem() : GuildStoryRankInfo(GUILD_STORY_RANK_ALL) {}

    void readFromXml(const tinyxml2::XMLElement& row) override;

    uint32_t guildId = 0;
    std::string guildName;
    std::string nickname;
    uint32_t uid = 0;
    uint16_t vipLevel = 0;
    uint16_t kills = 0;
};

}  // namespace entities
