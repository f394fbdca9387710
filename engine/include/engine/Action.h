#pragma once

#include "engine/Object.h"

namespace engine {

class Node;

// Base of every action. The action manager calls startWithTarget when the action is run, then
// step(dt) once per action pass; after a step whose isDone() answers true it calls stop().
// Subclasses override startWithTarget and stop calling the base first, and update(t).
class Action : public Object {
public:
    virtual void startWithTarget(Node* target);
    // Clears the target; overrides do their own work first, then call the base.
    virtual void stop();
    virtual void step(float dt);
    // t is the progress from 0 to 1.
    void update(float t) override;
    virtual bool isDone() const;
    // A fresh, unstarted action with the same parameters (tag -1, no target); null when unsupported.
    Action* copy() const override;
    // A new autoreleased action; null (with a log line) when the kind has none.
    virtual Action* reverse() const;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // 0 for instant kinds.
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }

private:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = -1;
    float duration_ = 0;
};

// An action with a known, finite duration.
class FiniteTimeAction : public Action {
public:
    FiniteTimeAction* copy() const override;
    FiniteTimeAction* reverse() const override;
};

// Spreads update(t) over its duration: the first step counts no time (t = 0), later steps add
// dt; t = elapsed / duration clamped to [0, 1], and 1 at the first step for a duration of 0.
class IntervalAction : public FiniteTimeAction {
public:
    // Durations are compared at the clock's resolution, so n frames of dt reach n × dt.
    static constexpr double kTimeTolerance = 0.5e-6;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    IntervalAction* copy() const override;
    IntervalAction* reverse() const override;

    float getElapsed() const { return static_cast<float>(elapsed_); }
    // The progress the next update will be given at this elapsed time.
    float progressAt(double elapsed) const;

private:
    double elapsed_ = 0;
    bool firstStep_ = true;
};

// Performs in update(1) at its first step and is done after it.
class InstantAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    InstantAction* copy() const override;
    InstantAction* reverse() const override;

private:
    bool done_ = false;
};

using ActionInterval = IntervalAction;
using ActionInstant = InstantAction;

}  // namespace engine
