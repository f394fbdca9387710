#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "entities/MapUnitTpl.h"

namespace navmesh {
class MapData;
}

namespace tinyxml2 {
class XMLElement;
}

namespace entities {

struct MonsterTpl;

// A world map of "tpl/map.xml"; its walkable mesh is owned by the store's mesh table.
struct MapTpl {
    using Monsters = std::map<uint32_t, std::unique_ptr<MonsterTpl>>;

    // The map id and the units; a monster unit naming no monster is left out.
    void readFromXml(const tinyxml2::XMLElement& row, const Monsters& monsters);

    uint32_t mapId = 0;
    std::string resKey;
    std::vector<std::unique_ptr<MapUnitTpl>> units;
    const navmesh::MapData* mesh = nullptr;
};

}  // namespace entities
