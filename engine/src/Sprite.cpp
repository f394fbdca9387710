/*
 * Draws a region of a texture, or a plain coloured rectangle when there is no texture. The region
 * comes from a texture and rectangle or from a sprite frame, which adds rotation, a trim offset
 * and the untrimmed size. setFrame goes through setTexture and setTextureRect, and both of these
 * forget the remembered frame, so changing either part by hand ends the link to it. The content
 * size is set to the untrimmed size, and draw places the trimmed part inside that box.
 */
#include "engine/Sprite.h"

#include "engine/FrameCache.h"
#include "engine/Painter.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace engine {

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    Texture* texture = TextureCache::getInstance()->textureFor(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::createWithFrameName(const std::string& name) {
    SpriteFrame* frame = FrameCache::getInstance()->frameByName(name);
    return frame ? createWithFrame(frame) : nullptr;
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    return frame ? createAutoreleased<Sprite>(frame) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (texture == nullptr) return nullptr;
    return createWithTexture(texture, Rect(Point(), texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return texture ? createAutoreleased<Sprite>(texture, rect) : nullptr;
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
    if (frame_) frame_->release();
}

bool Sprite::init() {
    if (!RgbaNode::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    if (frame == nullptr || !init()) return false;
    setFrame(frame);
    return true;
}

bool Sprite::init(Texture* texture, const Rect& rect) {
    if (texture == nullptr || !init()) return false;
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    // Retained before the release below, because the new texture may be the one already held and
    // would otherwise lose what could be its last reference.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    rememberFrame(nullptr);
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rotated_ = rotated;
    offset_ = Point();
    rememberFrame(nullptr);
    setContentSize(untrimmedSize);
}

void Sprite::setFrame(SpriteFrame* frame) {
    if (frame == nullptr) return;
    frame->retain();  // the frame may be the one remembered, which setTexture forgets
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // Has to follow setTextureRect, which resets the offset and forgets the frame.
    offset_ = frame->getOffset();
    rememberFrame(frame);
    frame->release();
}

void Sprite::rememberFrame(SpriteFrame* frame) {
    if (frame) frame->retain();
    if (frame_) frame_->release();
    frame_ = frame;
}

// Without a remembered frame, each call builds a new one from the current texture, rectangle and
// offset, and does not store it.
SpriteFrame* Sprite::getFrame() {
    if (frame_) return frame_;
    if (texture_ == nullptr) return nullptr;
    return SpriteFrame::createWithTexture(texture_, rect_, rotated_, offset_, getContentSize());
}

// Compares texture and rectangle, not the frame object, so another frame for the same region
// counts as shown; rotation and offset play no part.
bool Sprite::isShowingFrame(SpriteFrame* frame) const {
    return frame != nullptr && frame->getTexture() == texture_ && frame->getRect() == rect_;
}

void Sprite::setBlendFunc(const BlendFunc& blend) {
    blend_ = blend;
    blendSet_ = true;
}

BlendFunc Sprite::getBlendFunc() const {
    // Until a blend is set explicitly, the result follows the texture, so gaining or losing one
    // changes it.
    if (blendSet_) return blend_;
    return texture_ ? BlendFunc::textured() : BlendFunc::solid();
}

void Sprite::draw() {
    const Size content = getContentSize();
    // The trimmed rectangle sits at the frame's offset from the untrimmed centre; mirroring
    // mirrors that placement inside the content box.
    float x = offset_.x + (content.width - rect_.size.width) / 2;
    float y = offset_.y + (content.height - rect_.size.height) / 2;
    // With content 100 wide, a rectangle 60 wide and offset 5, x is 5 + 20 = 25; mirrored it
    // becomes 100 - 25 - 60 = 15.
    if (flipX_) x = content.width - x - rect_.size.width;
    if (flipY_) y = content.height - y - rect_.size.height;
    const Rect local(x, y, rect_.size.width, rect_.size.height);
    const Rgb colour = getDisplayedColor();
    const Rgba tint{colour.r, colour.g, colour.b, getDisplayedOpacity()};
    if (texture_ == nullptr) {
        Painter::fillRect(this, local, tint, getBlendFunc());
        return;
    }
    Painter::drawQuad(this, local, TexturedQuad{texture_, rect_, rotated_, flipX_, flipY_}, tint, getBlendFunc());
}

}  // namespace engine
