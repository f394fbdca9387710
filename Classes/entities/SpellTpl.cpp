/*
 * Fills spell templates from XML rows, the learnable kind reading the shared fields through its
 * base first. commandSet is not set here.
 */
#include "entities/SpellTpl.h"

#include "entities/XmlRead.h"

namespace entities {

void SpellBaseTpl::readFromXml(const tinyxml2::XMLElement& row) {
    spellId = static_cast<uint16_t>(xml::i32(row, "spell_id"));
    name = xml::text(row, "name");
    description = xml::text(row, "description");
    resKey = xml::text(row, "reskey");
    attackType = xml::i32(row, "attack_type");
    longRange = xml::flag(row, "long_range");
    playTime = xml::i32(row, "play_time");
}

// Hides the base method and is not virtual: called through a SpellBaseTpl reference, only the
// shared fields would be read.
void SpellTpl::readFromXml(const tinyxml2::XMLElement& row) {
    SpellBaseTpl::readFromXml(row);
    passive = xml::flag(row, "passive");
    cooldown = xml::i32(row, "cd");
    needLevel = xml::u16(row, "need_level");
    neededSpells = xml::intList(xml::optionalText(row, "need_spell"));
    needProfession = xml::i32(row, "need_profession");
    level = xml::i32(row, "level");
    groupId = xml::i32(row, "group_id");
    manaCost = xml::u16(row, "mp_cost");
}

}  // namespace entities
