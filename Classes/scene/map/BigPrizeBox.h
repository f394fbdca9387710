#pragma once

#include "scene/map/Box.h"

namespace entities {
class MapUnitBigPrizeBoxInfo;
}

namespace scene::map {

// The map's final prize, pointed at by a jumping arrow while it waits to be opened.
class BigPrizeBox : public Box {
public:
    static BigPrizeBox* createWithBoxInfo(Stage& stage, entities::MapUnitBigPrizeBoxInfo* box);
    using Box::Box;
    void onBeforeRemove() override {}
    void showArrowTip();
    void hideArrowTip();
    engine::Sprite* getArrow() const { return arrow; }

private:
    bool initBigBox(entities::MapUnitBigPrizeBoxInfo* box);

    engine::Sprite* arrow = nullptr;
};

}  // namespace scene::map
