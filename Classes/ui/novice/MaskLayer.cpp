#include "ui/novice/MaskLayer.h"

namespace ui::novice {

namespace {
MaskLayer* gMaskLayer = nullptr;
}

MaskLayer* MaskLayer::getInstance() {
    if (!gMaskLayer) {
        gMaskLayer = new MaskLayer();
        gMaskLayer->init();
    }
    return gMaskLayer;
}

void MaskLayer::destroyInstance() {
    delete gMaskLayer;
    gMaskLayer = nullptr;
}

}  // namespace ui::novice
