#pragma once

#include "ui/itemeffect/MoveByOneDirection.h"

namespace ui::itemeffect {

// Moves the target along one axis to a final coordinate under a constant acceleration.
class MoveToOneDirection : public MoveByOneDirection {
public:
    static MoveToOneDirection* create(float duration, float finalCoordinate, bool alongX, float acceleration);
    bool initWithDuration(float duration, float finalCoordinate, bool alongX, float acceleration);
    void startWithTarget(engine::Node* target) override;

private:
    float finalCoordinate = 0;
};

}  // namespace ui::itemeffect
