/*
 * Fills a monster template from the attributes of one XML row.
 */
#include "entities/MonsterTpl.h"

#include "entities/SoundPath.h"
#include "entities/XmlRead.h"

namespace entities {

void MonsterTpl::readFromXml(const tinyxml2::XMLElement& row) {
    monsterId = xml::u32(row, "monster_id");
    name = xml::text(row, "name");
    description = xml::text(row, "description");
    resKey = xml::text(row, "reskey");
    level = xml::u16(row, "level");
    boss = xml::flag(row, "boss");
    // Attribute() returns null when the row has no sound, and soundPath accepts that.
    sound = soundPath(row.Attribute("sound"));
}

}  // namespace entities
