/*
 * Downcasts from the base template that return null when kind names another class. The static_cast
 * checks nothing itself, so kind must match the object's real class.
 */
#include "entities/MapUnitTpl.h"

#include "entities/MapUnitBuildingTpl.h"
#include "entities/MapUnitMonsterTpl.h"
#include "entities/MapUnitPropTpl.h"

namespace entities {

const MapUnitMonsterTpl* MapUnitTpl::toMonster() const {
    return kind == MONSTER ? static_cast<const MapUnitMonsterTpl*>(this) : nullptr;
}

const MapUnitBuildingTpl* MapUnitTpl::toBuilding() const {
    return kind == BUILDING ? static_cast<const MapUnitBuildingTpl*>(this) : nullptr;
}

const MapUnitPropTpl* MapUnitTpl::toProp() const {
    return kind == PROP ? static_cast<const MapUnitPropTpl*>(this) : nullptr;
}

}  // namespace entities
