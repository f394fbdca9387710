#pragma once

#include <cstdint>
#include <string>

#include "entities/GuildStoryRankInfo.h"

namespace entities {

// A member of the own guild by kills in the guild battle.
class GuildStoryPersonalRankItem : public GuildStoryRankInfo {
public:
    GuildStoryPersonalRankItem() : GuildStoryRankInfo(GUILD_STORY_RANK_PERSONAL) {}

    void readFromXml(const tinyxml2::XMLElement& row) override;

    uint32_t uid = 0;
    std::string nickname;
    uint8_t profession = 0;
    uint16_t vipLevel = 0;
    uint16_t kills = 0;
};

}  // namespace entities
