#pragma once

#include "engine/Action.h"

namespace engine {

class ProgressTimer;

// Moves a progress timer's percentage from its value at start to a given one.
class ProgressTo : public IntervalAction {
public:
    static ProgressTo* create(float duration, float percentage);
    bool initWithDuration(float duration, float percentage);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* copy() const override;

protected:
    // Null when the target is not a progress timer.
    ProgressTimer* timer() const;

    float from_ = 0;
    float to_ = 0;
};

}  // namespace engine
