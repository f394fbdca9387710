/*
 * Describes a region of a texture together with its rotation, trim offset and untrimmed size, and
 * holds a reference to the texture until it is destroyed. The shorter factories end in the full
 * one, which passes its arguments on unchanged.
 */
#include "engine/SpriteFrame.h"

#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect) {
    Texture* texture = TextureCache::getInstance()->textureFor(textureFile);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Point(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect, bool rotated,
                                            const Point& offset, const Size& originalSize) {
    return createAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

bool SpriteFrame::init(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
                       const Size& originalSize) {
    if (texture == nullptr) return false;
    // Retained before the old texture is released, so initialising again with the same texture
    // can't free it.
    texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

// The copy is not autoreleased: the caller owns the reference and must release it.
SpriteFrame* SpriteFrame::copy() const {
    auto* frame = new SpriteFrame();
    frame->init(texture_, rect_, rotated_, offset_, originalSize_);
    return frame;
}

}  // namespace engine
