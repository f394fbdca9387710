/*
 * A layer that fills its content rectangle with one colour. init hands the colour, opacity and
 * size to the inherited setters, and draw reads the displayed colour and opacity back, so later
 * changes through those setters show up in the next draw.
 */
#include "engine/ColorLayer.h"

#include "engine/Director.h"
#include "engine/Painter.h"

namespace engine {

ColorLayer* ColorLayer::create(const Rgba& colour) {
    // The window size is read once, at creation, and passed on as a fixed size.
    const Size window = Director::getInstance()->getWindowSize();
    return create(colour, window.width, window.height);
}

ColorLayer* ColorLayer::create(const Rgba& colour, float width, float height) {
    return createAutoreleased<ColorLayer>(colour, width, height);
}

bool ColorLayer::init(const Rgba& colour, float width, float height) {
    if (!Layer::init()) return false;
    setColor(colour.rgb());
    setOpacity(colour.a);
    setContentSize(Size(width, height));
    return true;
}

void ColorLayer::changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }

void ColorLayer::changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }

void ColorLayer::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

void ColorLayer::draw() {
    Painter::fillRect(this, Rect(Point(), getContentSize()), Rgba(getDisplayedColor(), getDisplayedOpacity()), blend_);
}

}  // namespace engine
