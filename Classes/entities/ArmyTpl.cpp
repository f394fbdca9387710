/*
 * Fills one army type from its XML row: the plain fields first, then one ArmyLevelTpl for each
 * level element, stored at the index equal to its level number.
 */
#include "entities/ArmyTpl.h"

#include "entities/SoundPath.h"
#include "entities/XmlRead.h"

namespace entities {

void ArmyTpl::readFromXml(const tinyxml2::XMLElement& row) {
    type = xml::i32(row, "type");
    name = xml::text(row, "name");
    description = xml::text(row, "description");
    resKey = xml::text(row, "reskey");
    spellName = xml::text(row, "spell_name");
    spellDescription = xml::text(row, "spell_description");
    openLevel = xml::u16(row, "open_level");
    spellAttackType = xml::i32(row, "spell_attack_type");
    spellTab = xml::intList(xml::optionalText(row, "spell_tab"));
    sound = soundPath(row.Attribute("sound"));
    const tinyxml2::XMLElement* levelList = row.FirstChildElement("levels");
    // Without a levels element the plain fields are already replaced, while the levels held before
    // stay.
    if (levelList == nullptr) {
        return;
    }
    xml::eachChild(*levelList, "level", [&](const tinyxml2::XMLElement& e) {
        const uint16_t level = xml::u16(e, "level");
        // Growing on demand lets the rows come in any order: level 5 in an empty table makes six
        // entries, and those not yet read keep zeros. A level read twice overwrites its entry.
        if (levels.size() <= level) {
            levels.resize(level + 1u);
        }
        ArmyLevelTpl& data = levels[level];
        data.level = level;
        data.cost = xml::u32(e, "cost");
        data.hp = xml::i32(e, "hp");
        data.attackPhysic = xml::i32(e, "attack_physic");
        data.attackMagic = xml::i32(e, "attack_magic");
        data.defencePhysic = xml::i32(e, "defence_physic");
        data.defenceMagic = xml::i32(e, "defence_magic");
        data.critRate = xml::i32(e, "crit_rate");
    });
}

}  // namespace entities
