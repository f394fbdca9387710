#pragma once

#include "engine/Action.h"
#include "engine/Types.h"

namespace ui::itemeffect {

// Moves the target around a centre by an angle in radians, keeping its distance.
class RotationBy : public engine::IntervalAction {
public:
    static RotationBy* create(float duration, const engine::Point& centre, float change, bool flag);
    bool initWithDuration(float duration, const engine::Point& centre, float change, bool flag);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

protected:
    engine::Point centre;
    float change = 0;
    bool flag = false;
    float radius = 0;
    float startAngle = 0;
};

}  // namespace ui::itemeffect
