/*
 * Draws a texture region stretched to any size while its corners keep theirs, by cutting it into
 * three columns and three rows. The create functions find a texture and a region and pass them to
 * initWithTexture, which retains the texture and sets the insets and size. Insets are stored as
 * given and clamped when used; draw works out the cuts anew each time from them and the content
 * size.
 */
#include "engine/NineSlice.h"

#include <algorithm>

#include "engine/FrameCache.h"
#include "engine/Log.h"
#include "engine/Painter.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

// A zero rect stands for one not given: the whole texture as a source, or even thirds as insets.
bool isZero(const Rect& r) { return r == Rect(); }

// Takes over a fresh slice: on failure it is deleted and null returned, otherwise the autorelease
// pool gets the creator's reference.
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

// One axis of the nine parts: the three source lengths from the source's start (left or top) and
// the three drawn lengths. Caps keep their size; when the target is shorter than both caps,
// the caps shrink in proportion and the middle vanishes.
struct Spans {
    float source[3];
    float drawn[3];
};

// With a source of 30, its middle from 10 to 20, a target of 50 draws 10, 30, 10. A target of 10
// is less than the caps' 20, so they shrink by half and it draws 5, 0, 5.
Spans spansOf(float sourceLength, float middleStart, float middleLength, float target) {
    const float first = middleStart;
    const float last = sourceLength - middleStart - middleLength;
    const float caps = first + last;
    const float shrink = caps > target && caps > 0 ? target / caps : 1;
    return Spans{{first, middleLength, last},
                 {first * shrink, std::max(0.0f, target - caps * shrink), last * shrink}};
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
    // A slice made this way has no texture, and draw returns early for it.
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
    // Needs texture_, sourceName_ and originalSize_ already set, since it checks the insets
    // against the source and names it in the log.
    setCapInsets(capInsets);
    setPreferredSize(originalSize_);
    return true;
}

Rect NineSlice::clampedIntoSource(const Rect& capInsets) const {
    const float x = std::clamp(capInsets.origin.x, 0.0f, originalSize_.width);
    const float y = std::clamp(capInsets.origin.y, 0.0f, originalSize_.height);
    // The start is clamped first, so the room left is never negative, as std::clamp needs its
    // bounds in order. In a source 30 wide, insets at x 20 with width 15 become 10 wide.
    const float width = std::clamp(capInsets.size.width, 0.0f, originalSize_.width - x);
    const float height = std::clamp(capInsets.size.height, 0.0f, originalSize_.height - y);
    return Rect(x, y, width, height);
}

void NineSlice::setCapInsets(const Rect& capInsets) {
    // Kept unclamped; centreRect clamps on each use, so the log line here is only a notice.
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

// Goes through setContentSize, so both ways of sizing keep preferredSize_ and the node's size
// equal.
void NineSlice::setPreferredSize(const Size& size) { setContentSize(size); }

void NineSlice::setContentSize(const Size& size) {
    preferredSize_ = size;
    // Named with its class, as a plain call would recurse into this method.
    RgbaNode::setContentSize(size);
}

void NineSlice::draw() {
    if (!texture_) return;
    const Rect centre = centreRect();
    const Size size = getContentSize();
    const Spans columns = spansOf(originalSize_.width, centre.origin.x, centre.size.width, size.width);
    const Spans rows = spansOf(originalSize_.height, centre.origin.y, centre.size.height, size.height);
    const Rgb colour = getDisplayedColor();
    const Rgba tint{colour.r, colour.g, colour.b, getDisplayedOpacity()};
    // Rows run from the source's top, which is the node's top (node space has y up).
    float sourceY = sourceRect_.origin.y;
    // Drawn y falls while source y grows. With a height of 50 and drawn rows of 10, 30 and 10, the
    // top row covers y 40 to 50, the middle 10 to 40 and the last 0 to 10.
    float drawnTop = size.height;
    for (int row = 0; row < 3; ++row) {
        float sourceX = sourceRect_.origin.x;
        float drawnX = 0;
        const float drawnBottom = drawnTop - rows.drawn[row];
        for (int column = 0; column < 3; ++column) {
            const Rect part(sourceX, sourceY, columns.source[column], rows.source[row]);
            const Rect local(drawnX, drawnBottom, columns.drawn[column], rows.drawn[row]);
            // Empty parts are skipped, yet the offsets below still advance. If the middle vanishes
            // on both axes, only the four corners are drawn.
            if (part.size.width > 0 && part.size.height > 0 && local.size.width > 0 && local.size.height > 0)
                Painter::drawQuad(this, local, TexturedQuad{texture_, part}, tint, BlendFunc::textured());
            sourceX += columns.source[column];
            drawnX += columns.drawn[column];
        }
        sourceY += rows.source[row];
        drawnTop = drawnBottom;
    }
}

}  // namespace engine
