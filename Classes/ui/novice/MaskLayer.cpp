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

void MaskLayer::show(engine::Node* target, const char* text, std::uint8_t direction, CircleEffect effect,
                     const engine::Point& ring, const engine::Point& arrow, bool swallow, bool /*follow*/,
                     engine::Node* /*container*/) {
    pointer = Pointer{target, text ? text : "", direction, effect, ring, arrow, swallow};
    shown = true;
    bare = false;
    engine::log("tutorial mask: %s", pointer.text.c_str());
}

void MaskLayer::showWithContainer(engine::Node* container, engine::Node* target, const char* text,
                                  std::uint8_t direction, CircleEffect effect, const engine::Point& ring,
                                  const engine::Point& arrow, bool swallow, bool follow) {
    show(target, text, direction, effect, ring, arrow, swallow, follow, container);
}

void MaskLayer::showMask(engine::Node* /*container*/) {
    pointer = Pointer{};
    shown = true;
    bare = true;
    engine::log("tutorial mask: bare");
}

void MaskLayer::resetMask() {
    pointer = Pointer{};
    shown = false;
    bare = false;
    swallowAll = false;
}

}  // namespace ui::novice
