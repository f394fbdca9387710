/*
 * Fills one fight's row from its XML attributes, the player's side and the opponent's.
 */
#include "entities/GuildStoryPersonalHistoryItem.h"

#include <tinyxml2.h>

namespace entities {

void GuildStoryPersonalHistoryItem::readFromXml(const tinyxml2::XMLElement& row) {
    win = flag(row, "win");
    uid = number(row, "uid");
    nickname = text(row, "nickname");
    fightGuild = number(row, "fight_guild");
    // This attribute has no underscore before "name", unlike guild_name in the other lists.
    fightGuildName = text(row, "fight_guildname");
    fightNickname = text(row, "fight_nickname");
    fightUid = number(row, "fight_uid");
}

}  // namespace entities
