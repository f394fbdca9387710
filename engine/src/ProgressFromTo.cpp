/*
 * Moves a progress timer's percentage in a straight line between two fixed values over the
 * action's duration.
 */
#include "engine/ProgressFromTo.h"

#include "engine/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    auto* action = new ProgressFromTo();
    action->initWithDuration(duration, from, to);
    action->autorelease();
    return action;
}

bool ProgressFromTo::initWithDuration(float duration, float from, float to) {
    from_ = from;
    to_ = to;
    setDuration(duration);
    return true;
}

void ProgressFromTo::update(float t) {
    // From 20 to 80, t = 0.25 sets 35. A target of another type is left alone.
    if (auto* progress = dynamic_cast<ProgressTimer*>(getTarget())) progress->setPercentage(from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::copy() const {
    // Not autoreleased, unlike create, so the caller must release it.
    auto* action = new ProgressFromTo();
    action->initWithDuration(getDuration(), from_, to_);
    return action;
}

ProgressFromTo* ProgressFromTo::reverse() const { return create(getDuration(), to_, from_); }

}  // namespace engine
