/*
 * A unit template fixed to the BUILDING type, with the resKey that MapTpl's reader fills in.
 */
#pragma once

#include <string>

#include "entities/MapUnitTpl.h"

namespace entities {

class MapUnitBuildingTpl : public MapUnitTpl {
public:
    explicit MapUnitBuildingTpl(uint16_t unitTplid) : MapUnitTpl(BUILDING, unitTplid) {}

    std::string resKey;
};

}  // namespace entities
