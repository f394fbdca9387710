/*
 * Differs from its base only in the MAP_UNIT_SILVER_BOX tag it passes on.
 */
#pragma once

#include "entities/MapUnitBoxInfo.h"

namespace entities {

class MapUnitSilverBoxInfo : public MapUnitBoxInfo {
public:
    MapUnitSilverBoxInfo() : MapUnitBoxInfo(MAP_UNIT_SILVER_BOX) {}
};

}  // namespace entities
