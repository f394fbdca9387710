/*
 * Draws a hit point bar from two horizontal progress timers laid over a background sprite, and
 * animates both towards the latest percentage. setCurrentHp moves the front timer at once and
 * schedules setCurrentProgressHp, which brings the trailing timer to whatever percentage_ holds by
 * then.
 */
#include "scene/game/HpBar.h"

#include "engine/ProgressTimer.h"
#include "engine/ProgressTo.h"
#include "engine/Sprite.h"
#include "scene/game/Game.h"

namespace scene::game {

namespace {

engine::ProgressTimer* bar(const char* file) {
    engine::ProgressTimer* timer = engine::ProgressTimer::create(Game::createSprite(file));
    timer->setType(engine::ProgressTimerType::Bar);
    timer->setMidpoint(engine::Point(0, 0.5f));
    timer->setBarChangeRate(engine::Point(1, 0));
    timer->setPercentage(99.99f);
    return timer;
}

}  // namespace

HpBar* HpBar::create() { return engine::createAutoreleased<HpBar>(); }

bool HpBar::init() {
    if (!engine::RgbaNode::init()) return false;
    setOpacityCascades(true);
    addChild(Game::createSprite("scene/game/hp_bg.png"));
    trail_ = bar("scene/game/hp_inner_bg.png");
    front_ = bar("scene/game/hp_inner.png");
    addChild(trail_);
    addChild(front_);
    return true;
}

void HpBar::setCurrentHp(std::uint32_t hp, std::uint32_t maxHp) {
    front_->stopAllActions();
    if (front_->getPercentage() == 100.0f) front_->setPercentage(99.999f);
    // 30 of 120 points gives 25; a maximum of 0 gives an empty bar instead of a division by zero.
    percentage_ = maxHp == 0  ? 0.0f
                  : hp >= maxHp ? 100.0f
                                : static_cast<float>(static_cast<double>(hp) * 100.0 / static_cast<double>(maxHp));
    front_->runAction(engine::ProgressTo::create(FrontTime, percentage_));
    // A further change within the delay restarts the wait, so quick hits in a row move the trail
    // once, to the last value.
    unschedule(&HpBar::setCurrentProgressHp);
    scheduleOnce(&HpBar::setCurrentProgressHp, TrailDelay);
}

void HpBar::setCurrentProgressHp(float) {
    trail_->stopAllActions();
    trail_->runAction(engine::ProgressTo::create(TrailTime, percentage_));
}

}  // namespace scene::game
