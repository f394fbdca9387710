/*
 * Tags a treasure box with the type that toBigPrizeBox checks before casting.
 */
#pragma once

#include "entities/MapUnitBoxInfo.h"

namespace entities {

class MapUnitBigPrizeBoxInfo : public MapUnitBoxInfo {
public:
    MapUnitBigPrizeBoxInfo() : MapUnitBoxInfo(MAP_UNIT_BIG_PRIZE_BOX) {}
};

}  // namespace entities
