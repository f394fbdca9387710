/*
 * A monster standing on a map, tagged MAP_UNIT_MONSTER so that code holding a plain MapUnitInfo
 * can tell it apart.
 */
#pragma once

#include "entities/MapUnitInfo.h"

namespace entities {

class MapUnitMonsterTpl;

class MapUnitMonsterInfo : public MapUnitInfo {
public:
    MapUnitMonsterInfo() : MapUnitInfo(MAP_UNIT_MONSTER) {}

    const MapUnitMonsterTpl* tpl = nullptr;
    bool flag = false;
};

}  // namespace entities
