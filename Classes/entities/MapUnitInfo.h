#pragma once

#include <cstdint>

#include "engine/Object.h"
#include "engine/Types.h"
#include "entities/GameEnums.h"

namespace entities {

class MapUnitMonsterInfo;
class MapUnitBuildingInfo;
class MapUnitPlayerInfo;
class MapUnitPropInfo;
class MapUnitBoxInfo;
class MapUnitSilverBoxInfo;
class MapUnitBigPrizeBoxInfo;

// A unit standing on the current map; reference-counted because the map stage retains it.
class MapUnitInfo : public engine::Object {
public:
    explicit MapUnitInfo(MapUnitType type) : unitType(type) {}

    MapUnitMonsterInfo* toMonster();
    MapUnitBuildingInfo* toBuilding();
    MapUnitPlayerInfo* toPlayer();
    MapUnitPropInfo* toProp();
    MapUnitBoxInfo* toBox();
    MapUnitSilverBoxInfo* toSilverBox();
    MapUnitBigPrizeBoxInfo* toBigPrizeBox();

    const MapUnitType unitType;
    uint32_t unitId = 0;
    engine::Point position;
};

}  // namespace entities
