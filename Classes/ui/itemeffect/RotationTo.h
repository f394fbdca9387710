#pragma once

#include "ui/itemeffect/RotationBy.h"

namespace ui::itemeffect {

// Moves the target around a centre to a final angle given in degrees.
class RotationTo : public RotationBy {
public:
    static RotationTo* create(float duration, const engine::Point& centre, float finalDegrees, bool flag);
    bool initWithDuration(float duration, const engine::Point& centre, float finalDegrees, bool flag);
    void startWithTarget(engine::Node* target) override;

private:
    float finalAngle = 0;
};

}  // namespace ui::itemeffect
