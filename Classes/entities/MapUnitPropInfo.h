/*
 * A prop on a map, tagged MAP_UNIT_PROP, with a tpl that starts null.
 */
#pragma once

#include "entities/MapUnitInfo.h"

namespace entities {

class MapUnitPropTpl;

class MapUnitPropInfo : public MapUnitInfo {
public:
    MapUnitPropInfo() : MapUnitInfo(MAP_UNIT_PROP) {}

    const MapUnitPropTpl* tpl = nullptr;
};

}  // namespace entities
