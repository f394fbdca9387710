/*
 * A player on a map, tagged MAP_UNIT_PLAYER; publicInfo starts null, so test it before use.
 */
#pragma once

#include "entities/MapUnitInfo.h"

namespace entities {

class PlayerPublicInfo;

class MapUnitPlayerInfo : public MapUnitInfo {
public:
    MapUnitPlayerInfo() : MapUnitInfo(MAP_UNIT_PLAYER) {}

    uint32_t uid = 0;
    uint16_t area = 0;
    bool dead = false;
    const PlayerPublicInfo* publicInfo = nullptr;  // when known; not owned
};

}  // namespace entities
