#pragma once

#include "engine/Action.h"

namespace engine {
class Node;
}

namespace ui::itemeffect {

// Turns another node by an angle while the target keeps fixed scales.
class FxRotateCircleWithScaleBy : public engine::IntervalAction {
public:
    static FxRotateCircleWithScaleBy* create(float duration, float angle, float scaleX, float scaleY,
                                             engine::Node* sprite);
    bool initWithDuration(float duration, float angle, float scaleX, float scaleY, engine::Node* sprite);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    FxRotateCircleWithScaleBy* copy() const override;
    FxRotateCircleWithScaleBy* reverse() const override;

private:
    float angle = 0;
    float scaleX = 1;
    float scaleY = 1;
    engine::Node* rotated = nullptr;  // kept alive by the caller
    float startAngle = 0;
};

}  // namespace ui::itemeffect
