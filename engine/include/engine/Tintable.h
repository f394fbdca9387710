#pragma once

#include <cstdint>

#include "engine/Types.h"

namespace engine {

class Node;

// Colour and opacity of a node, as fades and tints change them. Cascading to children that are
// tintable too is off unless enabled. Shared by RGBA nodes and colour layers, which have different
// node bases.
class Tintable {
public:
    virtual ~Tintable() = default;

    virtual void setColor(const Rgb& colour) { colour_ = colour; }
    const Rgb& getColor() const { return colour_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    // Own values combined with the parent's displayed ones when the parent cascades.
    Rgb getDisplayedColor() const;
    uint8_t getDisplayedOpacity() const;
    void setColorCascades(bool on) { colourCascades_ = on; }
    bool isColorCascades() const { return colourCascades_; }
    void setOpacityCascades(bool on) { opacityCascades_ = on; }
    bool isOpacityCascades() const { return opacityCascades_; }

private:
    // The node tree keeps the parent's tint base current as children are added and removed,
    // so drawing never has to look it up.
    friend class Node;

    Rgb colour_;
    uint8_t opacity_ = 255;
    bool colourCascades_ = false;
    bool opacityCascades_ = false;
    const Tintable* parentTint_ = nullptr;
};

}  // namespace engine
