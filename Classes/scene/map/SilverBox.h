/*
 * Adds to Box only a factory that takes the silver box's own record type.
 */
#pragma once

#include "scene/map/Box.h"

namespace entities {
class MapUnitSilverBoxInfo;
}

namespace scene::map {

class SilverBox : public Box {
public:
    static SilverBox* createWithBoxInfo(Stage& stage, entities::MapUnitSilverBoxInfo* box);
    using Box::Box;
};

}  // namespace scene::map
