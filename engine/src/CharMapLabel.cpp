#include "engine/CharMapLabel.h"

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
    setText(text);
    return true;
}

void CharMapLabel::setText(const std::string& text) {
    text_ = text;
    // One cell per byte, whether or not the map holds that character.
    setContentSize(Size(static_cast<float>(text_.size() * itemWidth_), static_cast<float>(itemHeight_)));
}

}  // namespace engine
