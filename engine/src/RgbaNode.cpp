#include "engine/RgbaNode.h"

namespace engine {

namespace {
uint8_t cascade(uint8_t own, uint8_t parent) { return static_cast<uint8_t>(own * parent / 255); }
}  // namespace

RgbaNode* RgbaNode::create() { return createAutoreleased<RgbaNode>(); }

void RgbaNode::setColor(const Rgb& colour) { colour_ = colour; }

void RgbaNode::setOpacity(uint8_t opacity) { opacity_ = opacity; }

const RgbaNode* RgbaNode::cascadingParent() const { return dynamic_cast<const RgbaNode*>(getParent()); }

Rgb RgbaNode::getDisplayedColor() const {
    const RgbaNode* parent = cascadingParent();
    if (!parent || !parent->colourCascades_) return colour_;
    const Rgb p = parent->getDisplayedColor();
    return {cascade(colour_.r, p.r), cascade(colour_.g, p.g), cascade(colour_.b, p.b)};
}

uint8_t RgbaNode::getDisplayedOpacity() const {
    const RgbaNode* parent = cascadingParent();
    if (!parent || !parent->opacityCascades_) return opacity_;
    return cascade(opacity_, parent->getDisplayedOpacity());
}

}  // namespace engine
