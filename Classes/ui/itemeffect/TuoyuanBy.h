#pragma once

#include "engine/Action.h"
#include "engine/Types.h"

namespace ui::itemeffect {

// Moves the target along an ellipse around a centre, from a start angle by an angle (degrees).
class TuoyuanBy : public engine::IntervalAction {
public:
    static TuoyuanBy* create(float duration, const engine::Point& centre, float semiAxisX, float semiAxisY,
                             float startDegrees, float changeDegrees, bool flag);
    bool initWithDuration(float duration, const engine::Point& centre, float semiAxisX, float semiAxisY,
                          float startDegrees, float changeDegrees, bool flag);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

    float getChange() const { return change; }

protected:
    void placeAt(float angle);

    engine::Point centre;
    float semiAxisX = 0;
    float semiAxisY = 0;
    float startAngle = 0;
    float change = 0;
    bool flag = false;
    engine::Point placed;
};

}  // namespace ui::itemeffect
