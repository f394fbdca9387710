#include "engine/NineSlice.h"

#include <algorithm>

#include "engine/FrameCache.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

bool isZero(const Rect& r) { return r == Rect(); }

NineSlice* made(NineSlice* slice, bool ok) {
    if (!ok) {
        delete slice;
        return nullptr;
    }
    slice->autorelease();
    return slice;
}

NineSlice* fromTexture(Texture* texture, const Rect& rect, const Rect& capInsets, const std::string& name) {
    auto* slice = new NineSlice();
    return made(slice, slice->initWithTexture(texture, rect, capInsets, name));
}

}  // namespace

NineSlice* NineSlice::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    return fromTexture(TextureCache::getInstance()->textureFor(file), rect, capInsets, file);
}

NineSlice* NineSlice::createWithFrameName(const std::string& name, const Rect& capInsets) {
    SpriteFrame* frame = FrameCache::getInstance()->frameByName(name);
    if (!frame) return nullptr;
    return fromTexture(frame->getTexture(), frame->getRect(), capInsets, name);
}

NineSlice* NineSlice::createWithFrameName(const std::string& name) { return createWithFrameName(name, Rect()); }

NineSlice* NineSlice::createWithFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) {
        log("nine-slice: no frame");
        return nullptr;
    }
    return fromTexture(frame->getTexture(), frame->getRect(), capInsets, "");
}

NineSlice* NineSlice::createWithSprite(Sprite* sprite, const Rect& capInsets) {
    if (!sprite) {
        log("nine-slice: no sprite");
        return nullptr;
    }
    const std::string name = sprite->getTexture() ? sprite->getTexture()->getKey() : "";
    return fromTexture(sprite->getTexture(), sprite->getTextureRect(), capInsets, name);
}

NineSlice* NineSlice::create() {
    auto* slice = new NineSlice();
    const bool ok = slice->RgbaNode::init();
    if (ok) slice->setAnchorPoint(Point(0.5f, 0.5f));
    return made(slice, ok);
}

NineSlice::~NineSlice() {
    if (texture_) texture_->release();
}

bool NineSlice::initWithTexture(Texture* texture, const Rect& rect, const Rect& capInsets,
                                const std::string& sourceName) {
    if (!RgbaNode::init()) return false;
    if (!texture) {
        log("nine-slice: no source for \"%s\"", sourceName.c_str());
        return false;
    }
    texture->retain();
    texture_ = texture;
    sourceRect_ = isZero(rect) ? Rect(Point(0, 0), texture->getContentSize()) : rect;
    sourceName_ = sourceName;
    originalSize_ = sourceRect_.size;
    setAnchorPoint(Point(0.5f, 0.5f));
    setCapInsets(capInsets);
    setPreferredSize(originalSize_);
    return true;
}

Rect NineSlice::clampedIntoSource(const Rect& capInsets) const {
    const float x = std::clamp(capInsets.origin.x, 0.0f, originalSize_.width);
    const float y = std::clamp(capInsets.origin.y, 0.0f, originalSize_.height);
    const float width = std::clamp(capInsets.size.width, 0.0f, originalSize_.width - x);
    const float height = std::clamp(capInsets.size.height, 0.0f, originalSize_.height - y);
    return Rect(x, y, width, height);
}

void NineSlice::setCapInsets(const Rect& capInsets) {
    capInsets_ = capInsets;
    if (texture_ && !isZero(capInsets) && clampedIntoSource(capInsets) != capInsets) {
        log("nine-slice: cap insets outside \"%s\", clamped", sourceName_.c_str());
    }
}

Rect NineSlice::centreRect() const {
    const Size& size = originalSize_;
    if (isZero(capInsets_)) return Rect(size.width / 3, size.height / 3, size.width / 3, size.height / 3);
    return clampedIntoSource(capInsets_);
}

void NineSlice::setPreferredSize(const Size& size) { setContentSize(size); }

void NineSlice::setContentSize(const Size& size) {
    preferredSize_ = size;
    RgbaNode::setContentSize(size);
}

}  // namespace engine
