/*
 * Makes a silver box node and hands it over autoreleased, or releases it and returns null when
 * initBox fails.
 */
#include "scene/map/SilverBox.h"

#include "entities/MapUnitSilverBoxInfo.h"

namespace scene::map {

SilverBox* SilverBox::createWithBoxInfo(Stage& stage, entities::MapUnitSilverBoxInfo* box) {
    auto* node = new SilverBox(stage);
    if (!node->initBox(box)) {
        node->release();
        return nullptr;
    }
    return engine::autoreleased(node);
}

}  // namespace scene::map
