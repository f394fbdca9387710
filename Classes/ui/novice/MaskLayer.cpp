#include "ui/novice/MaskLayer.h"

#include "engine/Log.h"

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

void MaskLayer::resetMask() { engine::log("novice mask reset"); }

}  // namespace ui::novice
