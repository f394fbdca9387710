#pragma once

#include <cstdint>
#include <string>

namespace navmesh {
class MapData;
}

namespace entities {

// A world map of "tpl/map.xml"; its walkable mesh is owned by the store's mesh table.
struct MapTpl {
    uint32_t mapId = 0;
    std::string resKey;
    const navmesh::MapData* mesh = nullptr;
};

}  // namespace entities
