#pragma once

#include "engine/Action.h"

namespace engine {

class ProgressTimer;

// Moves a progress timer's percentage between two given values.
class ProgressFromTo : public IntervalAction {
public:
    static ProgressFromTo* create(float duration, float from, float to);
    bool initWithDuration(float duration, float from, float to);

    void update(float t) override;
    ProgressFromTo* copy() const override;
    ProgressFromTo* reverse() const override;

private:
    float from_ = 0;
    float to_ = 0;
};

}  // namespace engine
