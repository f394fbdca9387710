/*
 * Lays out text in a box and draws its glyphs as sets of small rectangles. Changes to the text,
 * font or dimensions go through relayout, which measures the new content size and marks the cached
 * rectangles stale. The next draw rebuilds them in glyphDots and hands them to Painter, so several
 * changes between two frames cost one rebuild.
 */
#include "engine/Label.h"

#include "engine/GlyphSet.h"
#include "engine/Painter.h"
#include "engine/TextMetric.h"
#include "engine/Utf8.h"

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
    // Comes last because it measures from the fields set above.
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

// Wraps to the requested width in dimensions_, whereas glyphDots aligns the lines within the
// content size.
std::vector<std::string> Label::getLines() const {
    return TextMetric::layoutLines(text_, fontSize_, dimensions_.width);
}

void Label::draw() {
    const std::vector<Rect>& dots = glyphDots();
    if (dots.empty()) return;
    // Colour and opacity are read at each draw and are not part of the cache, so changing them
    // needs no relayout.
    const Rgb colour = getDisplayedColor();
    Painter::fillCells(this, Rect(Point(), getContentSize()), dots,
                       Rgba{colour.r, colour.g, colour.b, getDisplayedOpacity()}, BlendFunc::solid());
}

// Returns a reference to the cache, which the next rebuild overwrites. The box is compared as well
// as the flag, so a content size set by another path also causes a rebuild.
const std::vector<Rect>& Label::glyphDots() {
    const Size box = getContentSize();
    if (dotsValid_ && box == dotsBox_) return dots_;
    const std::vector<std::string> lines = getLines();
    const float block = fontSize_ * static_cast<float>(lines.size());
    float top = box.height;
    // Here y grows upwards and top is the upper edge of the text block. With a box height of 100
    // and two lines at size 20, block is 40 and top is 70, leaving 30 above and below. Bottom
    // alignment starts at 40, so the last line ends at 0.
    if (vAlign_ == TextVAlignment::Center) top = box.height - (box.height - block) / 2;
    if (vAlign_ == TextVAlignment::Bottom) top = block;
    dots_.clear();
    for (const std::string& line : lines) {
        const float width = TextMetric::lineWidth(line, fontSize_);
        float x = 0;
        if (hAlign_ == TextHAlignment::Center) x = (box.width - width) / 2;
        if (hAlign_ == TextHAlignment::Right) x = box.width - width;
        // Lowered before the glyphs are placed, because the rectangle below starts at the line's
        // lower edge.
        top -= fontSize_;
        for (char32_t c : utf8::decode(line)) {
            const float advance = TextMetric::advance(c, fontSize_);
            // A space adds no rectangles but still moves x on.
            if (c != U' ') {
                std::vector<Rect> glyph = GlyphSet::cells(c, Rect(x, top, advance, fontSize_));
                dots_.insert(dots_.end(), glyph.begin(), glyph.end());
            }
            x += advance;
        }
    }
    dotsBox_ = box;
    dotsValid_ = true;
    return dots_;
}

void Label::relayout() {
    setContentSize(TextMetric::measure(text_, fontName_, fontSize_, dimensions_));
    // Needed even if the size comes out equal, since different text can fill the same box.
    dotsValid_ = false;
}

}  // namespace engine
