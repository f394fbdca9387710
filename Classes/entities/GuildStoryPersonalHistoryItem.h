#pragma once

#include <cstdint>
#include <string>

#include "entities/GuildStoryRankInfo.h"

namespace entities {

// One fight of the player in the guild battle.
class GuildStoryPersonalHistoryItem : public GuildStoryRankInfo {
public:
    GuildStoryPersonalHistoryItem() : GuildStoryRankInfo(GUILD_STORY_RANK_HISTORY) {}

    void readFromXml(const tinyxml2::XMLElement& row) override;

    bool win = false;
    uint32_t uid = 0;
    std::string nickname;
    uint32_t fightGuild = 0;  // the opponent's guild id
    std::string fightGuildName;
    std::string fightNickname;
    uint32_t fightUid = 0;
};

}  // namespace entities
