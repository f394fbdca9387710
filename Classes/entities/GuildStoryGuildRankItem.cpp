/*
 * Fills a guild's row from its XML attributes; guild_level is limited to 16 bits, guild_build to
 * 32.
 */
#include "entities/GuildStoryGuildRankItem.h"

#include <tinyxml2.h>

namespace entities {

void GuildStoryGuildRankItem::readFromXml(const tinyxml2::XMLElement& row) {
    guildId = number(row, "guild_id");
    guildName = text(row, "guild_name");
    guildLevel = number16(row, "guild_level");
    guildBuild = number(row, "guild_build");
}

}  // namespace entities
