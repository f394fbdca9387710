#include "engine/ProgressTimer.h"

#include <algorithm>

#include "engine/Log.h"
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
    setSprite(sprite);
    return true;
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

void ProgressTimer::setMidpoint(const Point& midpoint) { midpoint_ = clampedToUnit(midpoint); }

void ProgressTimer::setBarChangeRate(const Point& rate) { barChangeRate_ = clampedToUnit(rate); }

void ProgressTimer::setSprite(Sprite* sprite) {
    if (!sprite || sprite == sprite_) return;
    sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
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

}  // namespace engine
