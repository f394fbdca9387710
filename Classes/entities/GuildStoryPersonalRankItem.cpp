/*
 * Fills a member's row from XML attributes; a profession above 255 is logged and becomes 0.
 */
#include "entities/GuildStoryPersonalRankItem.h"

#include <tinyxml2.h>

namespace entities {

void GuildStoryPersonalRankItem::readFromXml(const tinyxml2::XMLElement& row) {
    uid = number(row, "uid");
    nickname = text(row, "nickname");
    profession = number8(row, "profession");
    vipLevel = number16(row, "vip_level");
    kills = number16(row, "kills");
}

}  // namespace entities
