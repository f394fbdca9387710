#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Types.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// A text label measured with the fixed text metric, drawn with the built-in dot font.
class Label : public RgbaNode {
public:
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    // A box; a height of 0 means unlimited.
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& dimensions, TextHAlignment hAlign);
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign);

    using RgbaNode::init;
    bool init(const std::string& text, const std::string& fontName, float fontSize,
              const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign);

    virtual void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }

    void setHorizontalAlignment(TextHAlignment a) {
        hAlign_ = a;
        dotsValid_ = false;
    }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    void setVerticalAlignment(TextVAlignment a) {
        vAlign_ = a;
        dotsValid_ = false;
    }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }

    void setShadow(const Size& offset, float opacity, float blur);
    void clearShadow() { hasShadow_ = false; }
    bool hasShadow() const { return hasShadow_; }
    const Size& getShadowOffset() const { return shadowOffset_; }
    float getShadowOpacity() const { return shadowOpacity_; }
    float getShadowBlur() const { return shadowBlur_; }

    // The lines the text is laid out in (after '\n' splits and wrapping).
    std::vector<std::string> getLines() const;

    void draw() override;

private:
    void relayout();
    // The glyph dots in the label's space, laid out again only when the text, its font, box or
    // alignment changed: most frames draw an unchanged label.
    const std::vector<Rect>& glyphDots();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 0;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    bool hasShadow_ = false;
    Size shadowOffset_;
    float shadowOpacity_ = 0;
    float shadowBlur_ = 0;
    std::vector<Rect> dots_;
    Size dotsBox_;
    bool dotsValid_ = false;
};

}  // namespace engine
