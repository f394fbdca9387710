#include "engine/Tintable.h"

#include "engine/Node.h"

namespace engine {

namespace {
uint8_t cascade(uint8_t own, uint8_t parent) { return static_cast<uint8_t>(own * parent / 255); }
}  // namespace

const Tintable* Tintable::cascadingParent() const {
    const auto* node = dynamic_cast<const Node*>(this);
    return node ? dynamic_cast<const Tintable*>(node->getParent()) : nullptr;
}

Rgb Tintable::getDisplayedColor() const {
    const Tintable* parent = cascadingParent();
    if (!parent || !parent->colourCascades_) return colour_;
    const Rgb p = parent->getDisplayedColor();
    return {cascade(colour_.r, p.r), cascade(colour_.g, p.g), cascade(colour_.b, p.b)};
}

uint8_t Tintable::getDisplayedOpacity() const {
    const Tintable* parent = cascadingParent();
    if (!parent || !parent->opacityCascades_) return opacity_;
    return cascade(opacity_, parent->getDisplayedOpacity());
}

}  // namespace engine
