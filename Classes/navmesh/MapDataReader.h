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
    // Null (logged) when the polygon ids leave a gap, a corner is not a finite number or an adjoin
    // list does not name one polygon per edge.
    static std::unique_ptr<MapData> read(const tinyxml2::XMLElement& navmesh);
};

}  // namespace navmesh
