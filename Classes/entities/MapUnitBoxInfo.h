#pragma once

#include <vector>

#include "entities/DropItem.h"
#include "entities/MapUnitInfo.h"

namespace entities {

// A treasure box; what it holds is known once the server told.
class MapUnitBoxInfo : public MapUnitInfo {
public:
    using MapUnitInfo::MapUnitInfo;

    bool contentsKnown = false;
    std::vector<DropItem> contents;
};

}  // namespace entities
