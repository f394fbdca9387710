/*
 * Wraps an interval action and bends its progress: update passes ease(t) to the inner action in
 * place of t, and the subclasses supply the curves. Starting and stopping are passed on to the
 * inner action, which the wrapper retains until its own destruction.
 */
#include "engine/EaseActions.h"

#include <cmath>

#include "engine/Log.h"

namespace engine {

ActionEase::~ActionEase() {
    if (inner_) inner_->release();
}

bool ActionEase::validInner(IntervalAction* inner) {
    if (inner) return true;
    engine::log("ease: no action to ease");
    return false;
}

void ActionEase::setInner(IntervalAction* inner) {
    inner->retain();
    inner_ = inner;
    // Sharing the duration lets both actions cover 0 to 1 in the same time.
    setDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    IntervalAction::stop();
}

void ActionEase::update(float t) { inner_->update(ease(t)); }

ActionEase* ActionEase::copy() const {
    IntervalAction::copy();
    return nullptr;
}

EaseExponentialInOut* EaseExponentialInOut::create(IntervalAction* inner) {
    return autoreleased(make<EaseExponentialInOut>(inner));
}

EaseExponentialInOut* EaseExponentialInOut::copy() const { return copyAs<EaseExponentialInOut>(); }

float EaseExponentialInOut::ease(float t) const {
    // The formula would give about 0.0005 at 0 and 0.9995 at 1, so the ends are returned exactly.
    if (t == 0 || t == 1) return t;
    const float u = 10 * (2 * t - 1);
    if (t < 0.5f) return 0.5f * std::pow(2.0f, u);
    return 0.5f * (2 - std::pow(2.0f, -u));
}

EaseBackOut* EaseBackOut::create(IntervalAction* inner) { return autoreleased(make<EaseBackOut>(inner)); }

EaseBackOut* EaseBackOut::copy() const { return copyAs<EaseBackOut>(); }

float EaseBackOut::ease(float t) const {
    constexpr float s = 1.70158f;
    const float u = t - 1;
    // Overshoots before settling: t = 0 gives 0, t = 0.5 gives about 1.088 and t = 1 gives 1.
    return u * u * ((s + 1) * u + s) + 1;
}

EaseIn* EaseIn::make(IntervalAction* inner, float rate) {
    EaseIn* ease = ActionEase::make<EaseIn>(inner);
    if (ease) ease->rate_ = rate;
    return ease;
}

EaseIn* EaseIn::create(IntervalAction* inner, float rate) { return autoreleased(make(inner, rate)); }

EaseIn* EaseIn::copy() const {
    EaseIn* ease = copyAs<EaseIn>();
    if (ease) ease->rate_ = rate_;
    return ease;
}

// A rate above 1 starts slowly: with rate 2, t = 0.5 gives 0.25.
float EaseIn::ease(float t) const { return std::pow(t, rate_); }

}  // namespace engine
