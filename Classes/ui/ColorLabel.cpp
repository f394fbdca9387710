#include "ui/ColorLabel.h"

#include <algorithm>

#include "engine/Label.h"
#include "ui/TextCut.h"

namespace ui {

namespace {

constexpr size_t kRunTextBytes = 512;

std::string spaced(signed char spacing, const std::string& text) {
    switch (spacing) {
        case -1: return text;
        case 0: return " " + text + " ";
        case 1: return " " + text;
        default: return text + " ";
    }
}

}  // namespace

ColorLabel* ColorLabel::create() { return engine::createAutoreleased<ColorLabel>(); }

bool ColorLabel::init() {
    if (!engine::Node::init()) return false;
    setAnchorPoint(engine::Point(0, 0));
    return true;
}

void ColorLabel::setString(signed char spacing, const char* text, const engine::Rgb& colour, float fontSize,
                           const char* fontName) {
    // The run's buffer holds 512 bytes with its terminator.
    const std::string run = TextCut::head(spaced(spacing, text ? text : ""), kRunTextBytes - 1);
    engine::Label* label = engine::Label::create(run, fontName ? fontName : "", fontSize);
    label->setAnchorPoint(engine::Point(0, 0));
    label->setColor(colour);
    const engine::Size size = getContentSize();
    label->setPosition(size.width, 0);
    addChild(label);
    const engine::Size& runSize = label->getContentSize();
    setContentSize(engine::Size(size.width + runSize.width, std::max(size.height, runSize.height)));
}

void ColorLabel::setString(const char* text, const engine::Rgb& colour, float fontSize, const char* fontName) {
    setString(-1, text, colour, fontSize, fontName);
}

}  // namespace ui
