/*
 * Fills a row from its XML attributes; a vip_level or kills above 65535 is logged and becomes 0.
 */
#include "entities/GuildStoryAllRankItem.h"

#include <tinyxml2.h>

namespace entities {

void GuildStoryAllRankItem::readFromXml(const tinyxml2::XMLElement& row) {
    guildId = number(row, "guild_id");
    guildName = text(row, "guild_name");
    nickname = text(row, "nickname");
    uid = number(row, "uid");
    vipLevel = number16(row, "vip_level");
    kills = number16(row, "kills");
}

}  // namespace entities
