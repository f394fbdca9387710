/*
 * Draws a line of text from a texture cut into equal cells. init retains the texture and stores
 * the cell layout, setText sizes the node, and draw turns each byte into a cell index counted from
 * startChar_ and paints that cell in the displayed colour and opacity.
 */
#include "engine/CharMapLabel.h"

#include "engine/Painter.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace engine {

CharMapLabel* CharMapLabel::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                   int itemHeight, int startChar) {
    return createAutoreleased<CharMapLabel>(text, charMapFile, itemWidth, itemHeight, startChar);
}

CharMapLabel::~CharMapLabel() {
    if (texture_) texture_->release();
}

bool CharMapLabel::init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                        int startChar) {
    if (!RgbaNode::init()) return false;
    texture_ = TextureCache::getInstance()->textureFor(charMapFile);
    if (texture_ == nullptr) return false;
    texture_->retain();
    setAnchorPoint(Point(0.5f, 0.5f));
    charMapFile_ = charMapFile;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    // Must come after the cell sizes are stored, because setText computes the content size from
    // them.
    setText(text);
    return true;
}

void CharMapLabel::setText(const std::string& text) {
    text_ = text;
    // One cell per byte, whether or not the map holds that character.
    setContentSize(Size(static_cast<float>(text_.size() * itemWidth_), static_cast<float>(itemHeight_)));
}

void CharMapLabel::draw() {
    // A cell size of zero or less gives zero columns or rows, which avoids a division by zero and
    // ends the draw below.
    const int columns = itemWidth_ > 0 ? texture_->getWidth() / itemWidth_ : 0;
    const int rows = itemHeight_ > 0 ? texture_->getHeight() / itemHeight_ : 0;
    if (columns == 0 || rows == 0) return;
    const Rgb colour = getDisplayedColor();
    const Rgba tint{colour.r, colour.g, colour.b, getDisplayedOpacity()};
    const auto w = static_cast<float>(itemWidth_), h = static_cast<float>(itemHeight_);
    for (size_t i = 0; i < text_.size(); ++i) {
        // Characters the map does not hold keep their cell empty.
        const int index = static_cast<unsigned char>(text_[i]) - startChar_;
        if (index < 0 || index >= columns * rows) continue;
        // Cells are numbered row by row from zero: with 16 columns and startChar_ 32, the byte 65
        // has index 33, which is column 1 of row 2.
        const Rect source(w * static_cast<float>(index % columns), h * static_cast<float>(index / columns), w, h);
        Painter::drawQuad(this, Rect(w * static_cast<float>(i), 0, w, h), TexturedQuad{texture_, source},
                          tint, BlendFunc::textured());
    }
}

}  // namespace engine
