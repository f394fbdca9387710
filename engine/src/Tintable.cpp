/*
 * Works out the colour and opacity to show by multiplying a node's own values with its parent's
 * displayed ones, up the chain until a parent does not cascade.
 */
#include "engine/Tintable.h"

namespace engine {

namespace {
// 255 leaves a value unchanged; 128 with 128 gives 64.
uint8_t cascade(uint8_t own, uint8_t parent) { return static_cast<uint8_t>(own * parent / 255); }
}  // namespace

Rgb Tintable::getDisplayedColor() const {
    if (!parentTint_ || !parentTint_->colourCascades_) return colour_;
    const Rgb p = parentTint_->getDisplayedColor();
    return {cascade(colour_.r, p.r), cascade(colour_.g, p.g), cascade(colour_.b, p.b)};
}

uint8_t Tintable::getDisplayedOpacity() const {
    if (!parentTint_ || !parentTint_->opacityCascades_) return opacity_;
    return cascade(opacity_, parentTint_->getDisplayedOpacity());
}

}  // namespace engine
