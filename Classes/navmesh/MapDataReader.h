#pragma once

#include <memory>

namespace tinyxml2 {
class XMLElement;
}

namespace navmesh {

class MapData;

// Reads one "navmesh" element of "tpl/map.xml" into a walkable area.
class MapDataReader {
public:
    // Null (logged) when the polygon ids leave a gap.
    static std::unique_ptr<MapData> read(const tinyxml2::XMLElement& navmesh);
};

}  // namespace navmesh
