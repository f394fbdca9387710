#pragma once

#include <cstdint>

namespace entities {

class MapUnitMonsterTpl;
class MapUnitBuildingTpl;
class MapUnitPropTpl;

// A unit placed on a world map by "tpl/map.xml".
class MapUnitTpl {
public:
    enum Kind : int32_t { MONSTER = 3, BUILDING = 6, PROP = 12 };

    MapUnitTpl(int32_t unitKind, uint16_t unitTplid) : tplid(unitTplid), kind(unitKind) {}
    virtual ~MapUnitTpl() = default;
    MapUnitTpl(const MapUnitTpl&) = delete;
    MapUnitTpl& operator=(const MapUnitTpl&) = delete;

    const MapUnitMonsterTpl* toMonster() const;
    const MapUnitBuildingTpl* toBuilding() const;
    const MapUnitPropTpl* toProp() const;

    uint16_t tplid;  // the unit's id on its map
    const int32_t kind;
};

}  // namespace entities
