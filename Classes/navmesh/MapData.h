#pragma once

#include <string>

namespace navmesh {

// One walkable area of "tpl/map.xml".
class MapData {
public:
    std::string resKey;
    std::string background;
};

}  // namespace navmesh
