/*
 * A map unit tagged as a building so toBuilding can cast to it; tpl starts out null.
 */
#pragma once

#include "entities/MapUnitInfo.h"

namespace entities {

class MapUnitBuildingTpl;

class MapUnitBuildingInfo : public MapUnitInfo {
public:
    MapUnitBuildingInfo() : MapUnitInfo(MAP_UNIT_BUILDING) {}

    const MapUnitBuildingTpl* tpl = nullptr;
};

}  // namespace entities
