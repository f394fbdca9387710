#include "engine/Label.h"

#include "engine/TextMetric.h"

namespace engine {

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextHAlignment::Left, TextVAlignment::Top);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize,
                     const Size& dimensions, TextHAlignment hAlign) {
    return create(text, fontName, fontSize, dimensions, hAlign, TextVAlignment::Top);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize,
                     const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return createAutoreleased<Label>(text, fontName, fontSize, dimensions, hAlign, vAlign);
}

bool Label::init(const std::string& text, const std::string& fontName, float fontSize,
                 const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    if (!RgbaNode::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    relayout();
    return true;
}

void Label::setText(const std::string& text) {
    text_ = text;
    relayout();
}

void Label::setFontName(const std::string& fontName) {
    fontName_ = fontName;
    relayout();
}

void Label::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    relayout();
}

void Label::setDimensions(const Size& dimensions) {
    dimensions_ = dimensions;
    relayout();
}

void Label::setShadow(const Size& offset, float opacity, float blur) {
    hasShadow_ = true;
    shadowOffset_ = offset;
    shadowOpacity_ = opacity;
    shadowBlur_ = blur;
}

std::vector<std::string> Label::getLines() const {
    return TextMetric::layoutLines(text_, fontSize_, dimensions_.width);
}

void Label::relayout() { setContentSize(TextMetric::measure(text_, fontName_, fontSize_, dimensions_)); }

}  // namespace engine
