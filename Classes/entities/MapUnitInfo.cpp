/*
 * Converts a map unit to its concrete class by comparing unitType, which is fixed at construction,
 * and gives null on a mismatch. The subclass headers are needed because static_cast must see the
 * inheritance.
 */
#include "entities/MapUnitInfo.h"

#include "entities/MapUnitBigPrizeBoxInfo.h"
#include "entities/MapUnitBuildingInfo.h"
#include "entities/MapUnitMonsterInfo.h"
#include "entities/MapUnitPlayerInfo.h"
#include "entities/MapUnitPropInfo.h"
#include "entities/MapUnitSilverBoxInfo.h"

namespace entities {

namespace {

// The cast itself checks nothing, so matches must be true only when the unit really is a T.
template <typename T>
T* downCast(MapUnitInfo* unit, bool matches) {
    return matches ? static_cast<T*>(unit) : nullptr;
}

}  // namespace

MapUnitMonsterInfo* MapUnitInfo::toMonster() { return downCast<MapUnitMonsterInfo>(this, unitType == MAP_UNIT_MONSTER); }
MapUnitBuildingInfo* MapUnitInfo::toBuilding() {
    return downCast<MapUnitBuildingInfo>(this, unitType == MAP_UNIT_BUILDING);
}
MapUnitPlayerInfo* MapUnitInfo::toPlayer() { return downCast<MapUnitPlayerInfo>(this, unitType == MAP_UNIT_PLAYER); }
MapUnitPropInfo* MapUnitInfo::toProp() { return downCast<MapUnitPropInfo>(this, unitType == MAP_UNIT_PROP); }
// Accepts both box types, since MapUnitBoxInfo is their common base; a new kind of box has to be
// added to this condition.
MapUnitBoxInfo* MapUnitInfo::toBox() {
    return downCast<MapUnitBoxInfo>(this, unitType == MAP_UNIT_SILVER_BOX || unitType == MAP_UNIT_BIG_PRIZE_BOX);
}
MapUnitSilverBoxInfo* MapUnitInfo::toSilverBox() {
    return downCast<MapUnitSilverBoxInfo>(this, unitType == MAP_UNIT_SILVER_BOX);
}
MapUnitBigPrizeBoxInfo* MapUnitInfo::toBigPrizeBox() {
    return downCast<MapUnitBigPrizeBoxInfo>(this, unitType == MAP_UNIT_BIG_PRIZE_BOX);
}

}  // namespace entities
