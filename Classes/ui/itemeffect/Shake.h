#pragma once

#include "engine/Action.h"

namespace ui::itemeffect {

// A damped vertical shake: every 0.1 s the target jumps to the other side of its rest height.
class Shake : public engine::IntervalAction {
public:
    static Shake* create(float duration, float amplitude, float damping);
    // A damping of 0 means 0.85.
    virtual bool init(float duration, float amplitude, float damping);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    bool isDone() const override;
    void stop() override;

    unsigned getStepIndex() const { return stepIndex; }
    unsigned getStepCount() const { return stepCount; }

private:
    float elapsed = 0;
    float stepLength = 0.1f;
    unsigned stepIndex = 1;
    unsigned stepCount = 0;
    float amplitude = 0;
    float damping = 0.85f;
    float baseY = 0;
};

}  // namespace ui::itemeffect
