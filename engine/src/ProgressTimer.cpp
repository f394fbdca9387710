/*
 * Draws part of a sprite's picture as a bar whose filled share follows a percentage. The timer
 * holds a reference to the sprite and takes its size, texture and texture rectangle, but draws
 * them itself with its own displayed colour and opacity. Percentage, midpoint and change rate are
 * clamped when set, so draw can rely on their ranges.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Painter.h"
#include "engine/Sprite.h"

namespace engine {

namespace {

Point clampedToUnit(const Point& p) {
    return Point(std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f));
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    if (!timer->initWithSprite(sprite)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!RgbaNode::init()) return false;
    if (!sprite) {
        log("progress timer: no sprite");
        return false;
    }
    setAnchorPoint(Point(0.5f, 0.5f));
    // Also sets the content size, from the sprite.
    setSprite(sprite);
    return true;
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

void ProgressTimer::setMidpoint(const Point& midpoint) { midpoint_ = clampedToUnit(midpoint); }

void ProgressTimer::setBarChangeRate(const Point& rate) { barChangeRate_ = clampedToUnit(rate); }

void ProgressTimer::setSprite(Sprite* sprite) {
    if (!sprite || sprite == sprite_) return;
    // The new sprite is retained before the old one is released, in case the old one held its last
    // reference.
    sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
    // The size is taken at this moment; setting the same sprite again returns early and does not
    // refresh it.
    setContentSize(sprite_->getContentSize());
}

void ProgressTimer::setColor(const Rgb& colour) {
    RgbaNode::setColor(colour);
    if (sprite_) sprite_->setColor(colour);
}

void ProgressTimer::setOpacity(unsigned char opacity) {
    RgbaNode::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(opacity);
}

void ProgressTimer::draw() {
    if (type_ != ProgressTimerType::Bar || !sprite_) return;
    // The filled share on each axis grows from the midpoint; an axis with rate 0 stays full.
    const float p = percentage_ / 100;
    // At 25 percent, rate 1 fills 0.25 of the axis, rate 0.5 fills 0.625 and rate 0 fills all of
    // it.
    const float fx = 1 - barChangeRate_.x + barChangeRate_.x * p;
    const float fy = 1 - barChangeRate_.y + barChangeRate_.y * p;
    if (fx <= 0 || fy <= 0) return;
    // The unfilled share is split by the midpoint: with fx = 0.25, midpoint 0 starts at 0, 0.5 at
    // 0.375 and 1 at 0.75, so the bar grows from the left, the centre or the right.
    const float x0 = midpoint_.x * (1 - fx), y0 = midpoint_.y * (1 - fy);
    const Size size = getContentSize();
    const Rect local(x0 * size.width, y0 * size.height, fx * size.width, fy * size.height);
    const Rgb colour = getDisplayedColor();
    const Rgba tint{colour.r, colour.g, colour.b, getDisplayedOpacity()};
    Texture* texture = sprite_->getTexture();
    if (!texture) {
        Painter::fillRect(this, local, tint, BlendFunc::solid());
        return;
    }
    // Frames stored turned in their sheet are drawn whole rather than cut.
    const Rect& r = sprite_->getTextureRect();
    Rect source = r;
    if (!sprite_->isTextureRectRotated()) {
        // Texture rows count down from the top while local y goes up. With y0 = 0 and fy = 0.25
        // the source starts 0.75 of the way down, which is the bottom quarter.
        source = Rect(r.origin.x + x0 * r.size.width, r.origin.y + (1 - y0 - fy) * r.size.height,
                      fx * r.size.width, fy * r.size.height);
    }
    Painter::drawQuad(this, local, TexturedQuad{texture, source, sprite_->isTextureRectRotated()}, tint,
                      BlendFunc::textured());
}

}  // namespace engine
