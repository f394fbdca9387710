#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "engine/Types.h"

namespace engine {

// A node with colour and opacity; cascading to RGBA children is off unless enabled.
class RgbaNode : public Node {
public:
    static RgbaNode* create();

    virtual void setColor(const Rgb& colour);
    const Rgb& getColor() const { return colour_; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    // Own values combined with the parent's displayed ones when the parent cascades.
    Rgb getDisplayedColor() const;
    uint8_t getDisplayedOpacity() const;
    void setColorCascades(bool on) { colourCascades_ = on; }
    bool isColorCascades() const { return colourCascades_; }
    void setOpacityCascades(bool on) { opacityCascades_ = on; }
    bool isOpacityCascades() const { return opacityCascades_; }

private:
    const RgbaNode* cascadingParent() const;

    Rgb colour_;
    uint8_t opacity_ = 255;
    bool colourCascades_ = false;
    bool opacityCascades_ = false;
};

}  // namespace engine
