/*
 * Declares a layer whose width, height and blend function can be changed after creation. Both
 * setBlendFunc overloads write the same field, so the last call wins.
 */
#pragma once

#include "engine/BlendFunc.h"
#include "engine/Layer.h"
#include "engine/Tintable.h"
#include "engine/Types.h"

namespace engine {

// A layer drawn as a solid rectangle of its colour and opacity.
class ColorLayer : public Layer, public Tintable {
public:
    // Window-sized.
    static ColorLayer* create(const Rgba& colour);
    static ColorLayer* create(const Rgba& colour, float width, float height);

    using Layer::init;
    bool init(const Rgba& colour, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void setBlendFunc(BlendFactor src, BlendFactor dst) { blend_ = BlendFunc{src, dst}; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw() override;

private:
    // Weights by the colour's own alpha: at opacity 51 of 255, the result is 0.2 of the colour
    // plus 0.8 of what lies beneath.
    BlendFunc blend_ = BlendFunc::solid();
};

}  // namespace engine
