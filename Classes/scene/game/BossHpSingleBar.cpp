/*
 * Shows a value with two stacked progress bars, the front one added last so that it covers the
 * trail. Setting a percentage moves the front at once and schedules the trail, which runs to the
 * latest target. When that target is practically empty, the end of the trail's run hides the bar
 * and triggers the blank event. resetTo() cancels all of this and makes the bar usable again.
 */
#include "scene/game/BossHpSingleBar.h"

#include "engine/IntervalActions.h"
#include "engine/ProgressTimer.h"
#include "engine/ProgressTo.h"
#include "scene/game/FunctionCall.h"
#include "scene/game/Game.h"

namespace scene::game {

namespace {

constexpr float Full = 99.99f;
constexpr float Blank = 0.1f;
constexpr float FrontSeconds = 0.01f;

}  // namespace

BossHpSingleBar* BossHpSingleBar::createWithBarUrl(const std::string& front, const std::string& back) {
    auto* bar = new BossHpSingleBar();
    if (!bar->initWithBarUrl(front, back)) {
        delete bar;
        return nullptr;
    }
    return engine::autoreleased(bar);
}

engine::ProgressTimer* BossHpSingleBar::barOf(const std::string& picture) {
    engine::ProgressTimer* bar = engine::ProgressTimer::create(Game::createSprite(picture));
    bar->setType(engine::ProgressTimerType::Bar);
    // Midpoint and anchor both sit at the right end and only the width changes, so the bar empties
    // towards the right.
    bar->setMidpoint(engine::Point(1, 0.5f));
    bar->setBarChangeRate(engine::Point(1, 0));
    bar->setAnchorPoint(engine::Point(1, 0.5f));
    bar->setPosition(engine::Point(-64, 24));
    bar->setPercentage(Full);
    return bar;
}

bool BossHpSingleBar::initWithBarUrl(const std::string& front, const std::string& back) {
    if (!engine::RgbaNode::init()) return false;
    setOpacityCascades(true);
    trail_ = barOf(back);
    addChild(trail_);
    front_ = barOf(front);
    addChild(front_);
    return true;
}

void BossHpSingleBar::setCurrentHpPercent(float percent) {
    target_ = percent;
    front_->stopAllActions();
    front_->runAction(engine::ProgressTo::create(FrontSeconds, percent));
    // A new value restarts the delay: with hits at 0 and 0.3 seconds, the trail sets off once, at
    // 0.8 seconds, for the second value.
    unschedule(&BossHpSingleBar::setCurrentProgressHp);
    scheduleOnce(&BossHpSingleBar::setCurrentProgressHp, TrailDelay);
}

void BossHpSingleBar::setCurrentProgressHp(float) {
    trail_->stopAllActions();
    engine::FiniteTimeAction* trail = engine::ProgressTo::create(TrailSeconds, target_);
    if (target_ <= Blank) {
        trail = engine::Sequence::create(trail, FunctionCall::create(shared::bind_observer(&BossHpSingleBar::reachBrank, this, observer_)));
    }
    trail_->runAction(trail);
}

void BossHpSingleBar::reachBrank() {
    setVisible(false);
    // The tag tells listeners which bar ran empty; it is narrowed to one byte, so tags must lie
    // within 0 to 255.
    reachBlankEvent.trigger(static_cast<unsigned char>(getTag()));
}

void BossHpSingleBar::resetTo(float percent) {
    // A pending or running move would overwrite the percentages set below, so everything is
    // stopped first.
    unschedule(&BossHpSingleBar::setCurrentProgressHp);
    stopAllActions();
    front_->stopAllActions();
    trail_->stopAllActions();
    target_ = percent;
    front_->setPercentage(percent);
    trail_->setPercentage(percent);
    setVisible(true);
}

}  // namespace scene::game
