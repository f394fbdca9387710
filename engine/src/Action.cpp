/*
 * Supplies the base behaviour of actions: binding to a target, turning elapsed time into progress,
 * and fallbacks for what a subclass does not support. A run goes through startWithTarget(), then
 * step() until isDone(), then stop(). Interval actions pass update() a progress from 0 to 1, while
 * instant actions pass 1 in a single step.
 */
#include "engine/Action.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

// originalTarget_ is kept, so it still names the node of the last start.
void Action::stop() { target_ = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

// A plain action is done at once, so ActionManager retires it after its first step.
bool Action::isDone() const { return true; }

Action* Action::copy() const {
    Object::copy();
    return nullptr;
}

Action* Action::reverse() const {
    engine::log("reverse not supported");
    return nullptr;
}

FiniteTimeAction* FiniteTimeAction::copy() const {
    Object::copy();
    return nullptr;
}

FiniteTimeAction* FiniteTimeAction::reverse() const {
    Action::reverse();
    return nullptr;
}

void IntervalAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    firstStep_ = true;
}

void IntervalAction::step(float dt) {
    // The first step after a start ignores dt and shows progress 0. With duration 1 and steps of
    // 0.5, update() receives 0, 0.5 and 1.
    if (firstStep_)
        firstStep_ = false;
    else
        elapsed_ += dt;
    update(progressAt(elapsed_));
}

float IntervalAction::progressAt(double elapsed) const {
    const double duration = getDuration();
    // isDone() makes the same comparison, so the step that delivers exactly 1 also finishes the
    // action. A zero duration returns here, before the division.
    if (elapsed + kTimeTolerance >= duration) return 1.0f;
    return static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0));
}

bool IntervalAction::isDone() const { return elapsed_ + kTimeTolerance >= getDuration(); }

IntervalAction* IntervalAction::copy() const {
    Object::copy();
    return nullptr;
}

IntervalAction* IntervalAction::reverse() const {
    Action::reverse();
    return nullptr;
}

void InstantAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Reset so that a restarted action counts as not yet run.
    done_ = false;
}

void InstantAction::step(float) {
    update(1.0f);
    done_ = true;
}

InstantAction* InstantAction::copy() const {
    Object::copy();
    return nullptr;
}

InstantAction* InstantAction::reverse() const {
    Action::reverse();
    return nullptr;
}

}  // namespace engine
