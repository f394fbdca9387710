/*
 * Moves a progress timer from whatever percentage it has at the start to a given one. The starting
 * value is read in startWithTarget, which must run before update.
 */
#include "engine/ProgressTo.h"

#include "engine/Log.h"
#include "engine/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percentage) {
    auto* action = new ProgressTo();
    action->initWithDuration(duration, percentage);
    action->autorelease();
    return action;
}

bool ProgressTo::initWithDuration(float duration, float percentage) {
    to_ = percentage;
    setDuration(duration);
    return true;
}

ProgressTimer* ProgressTo::timer() const { return dynamic_cast<ProgressTimer*>(getTarget()); }

void ProgressTo::startWithTarget(Node* target) {
    // Goes first because timer() looks at getTarget().
    IntervalAction::startWithTarget(target);
    ProgressTimer* progress = timer();
    ENGINE_ASSERT(progress != nullptr, "ProgressTo: target is not a progress timer");
    from_ = progress ? progress->getPercentage() : 0;
}

void ProgressTo::update(float t) {
    // Starting at 40 with a goal of 100, t = 0.5 sets 70.
    if (ProgressTimer* progress = timer()) progress->setPercentage(from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::copy() const {
    auto* action = new ProgressTo();
    // from_ is left out, as startWithTarget reads it afresh.
    action->initWithDuration(getDuration(), to_);
    return action;
}

}  // namespace engine
