/*
 * Reads one map row and its units from XML. readFromXml hands each child of the units element to
 * readUnit, which chooses a reader by element name; a reader returns an owned unit, or null to
 * have it left out. The monster table must be filled before maps are read, since monster units are
 * resolved against it right away. The mesh pointer is not touched here.
 */
#include "entities/MapTpl.h"

#include <cstring>

#include "entities/MapUnitBuildingTpl.h"
#include "entities/MapUnitMonsterTpl.h"
#include "entities/MapUnitPropTpl.h"
#include "entities/MonsterTpl.h"
#include "entities/XmlRead.h"

namespace entities {

namespace {

using tinyxml2::XMLElement;

std::unique_ptr<MapUnitTpl> readBuilding(const XMLElement& e) {
    auto building = std::make_unique<MapUnitBuildingTpl>(xml::u16(e, "tplid"));
    building->resKey = xml::text(e, "reskey");
    return building;
}

std::unique_ptr<MapUnitTpl> readProp(const XMLElement& e) {
    auto prop = std::make_unique<MapUnitPropTpl>(xml::u16(e, "tplid"));
    prop->resKeyMage = xml::text(e, "reskey_mage");
    prop->resKeyWarrior = xml::text(e, "reskey_warrior");
    prop->resKeyArcher = xml::text(e, "reskey_archer");
    return prop;
}

std::unique_ptr<MapUnitTpl> readMonster(const XMLElement& e, const MapTpl::Monsters& monsters) {
    // A missing monster drops the unit because the constructor needs an actual MonsterTpl to refer
    // to.
    auto found = monsters.find(xml::u32(e, "monster_id"));
    if (found == monsters.end()) {
        return nullptr;
    }
    auto monster = std::make_unique<MapUnitMonsterTpl>(xml::u16(e, "tplid"), *found->second);
    monster->isNpc = xml::flag(e, "is_npc");
    monster->isFinal = xml::flag(e, "is_final");
    monster->patrols = xml::flag(e, "is_patrol");
    monster->initDirection = xml::i32(e, "init_direction");
    if (const XMLElement* words = e.FirstChildElement("words")) {
        xml::eachChild(*words, "w", [&](const XMLElement& w) {
            // GetText returns null for an element without text, and a string must not be built
            // from null.
            if (const char* line = w.GetText()) {
                monster->words.emplace_back(line);
            }
        });
    }
    return monster;
}

std::unique_ptr<MapUnitTpl> readUnit(const XMLElement& e, const MapTpl::Monsters& monsters) {
    if (std::strcmp(e.Name(), "building") == 0) {
        return readBuilding(e);
    }
    if (std::strcmp(e.Name(), "monster") == 0) {
        return readMonster(e, monsters);
    }
    if (std::strcmp(e.Name(), "prop") == 0) {
        return readProp(e);
    }
    // Unknown element names are skipped without failing the whole map.
    return nullptr;
}

}  // namespace

void MapTpl::readFromXml(const XMLElement& row, const Monsters& monsters) {
    mapId = xml::u32(row, "map_id");
    resKey = xml::text(row, "reskey");
    const XMLElement* unitList = row.FirstChildElement("units");
    // A map without a units element is still valid; it keeps its id and resKey and has no units.
    if (unitList == nullptr) {
        return;
    }
    xml::eachChild(*unitList, nullptr, [&](const XMLElement& e) {
        if (auto unit = readUnit(e, monsters)) {
            units.push_back(std::move(unit));
        }
    });
}

}  // namespace entities
