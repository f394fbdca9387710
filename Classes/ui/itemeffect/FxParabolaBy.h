#pragma once

#include "engine/Action.h"
#include "engine/Types.h"

namespace ui::itemeffect {

// Flies the target by an offset along the parabola through its start, a point `height` above the
// middle and its end (all taken at integer coordinates).
class FxParabolaBy : public engine::IntervalAction {
public:
    static FxParabolaBy* create(float duration, const engine::Point& offset, float height, bool flag);
    bool initWithDuration(float duration, const engine::Point& offset, float height, bool flag);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    FxParabolaBy* copy() const override;
    FxParabolaBy* reverse() const override;

    float getA() const { return a; }
    float getB() const { return b; }
    float getC() const { return c; }
    bool isStraight() const { return straight; }

protected:
    void startCurve();

    engine::Point offset;
    float height = 0;
    bool flag = false;
    engine::Point start;
    float a = 0;
    float b = 0;
    float c = 0;
    bool straight = false;
};

}  // namespace ui::itemeffect
