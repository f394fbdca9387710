#pragma once

#include "ui/itemeffect/TuoyuanBy.h"

namespace ui::itemeffect {

// Moves the target along an ellipse from a start to an end angle (degrees), clockwise or not.
class TuoyuanTo : public TuoyuanBy {
public:
    static TuoyuanTo* create(float duration, const engine::Point& centre, float semiAxisX, float semiAxisY,
                             float startDegrees, float endDegrees, bool clockwise);
    bool initWithDuration(float duration, const engine::Point& centre, float semiAxisX, float semiAxisY,
                          float startDegrees, float endDegrees, bool clockwise);
    void startWithTarget(engine::Node* target) override;

private:
    float endAngle = 0;
};

}  // namespace ui::itemeffect
