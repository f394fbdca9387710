/*
 * Moves a node along a parabola that is worked out once, when the action starts, from the node's
 * position at that time. Each update then moves x evenly and reads y off the curve.
 */
#include "ui/itemeffect/FxParabolaBy.h"

#include <cstdint>

#include "engine/Node.h"
#include "ui/itemeffect/EffectMath.h"

namespace ui::itemeffect {

FxParabolaBy* FxParabolaBy::create(float duration, const engine::Point& offset, float height, bool flag) {
    return madeWithDuration<FxParabolaBy>(duration, offset, height, flag);
}

bool FxParabolaBy::initWithDuration(float duration, const engine::Point& by, float rise, bool withFlag) {
    setDuration(duration);
    offset = by;
    height = rise;
    flag = withFlag;
    return true;
}

void FxParabolaBy::startWithTarget(engine::Node* target) {
    engine::IntervalAction::startWithTarget(target);
    startCurve();
}

void FxParabolaBy::startCurve() {
    start = getTarget()->getPosition();
    const auto x1 = static_cast<int32_t>(start.x);
    const auto y1 = static_cast<int32_t>(start.y);
    const auto x3 = static_cast<int32_t>(start.x + offset.x);
    const auto y3 = static_cast<int32_t>(start.y + offset.y);
    const auto xm = static_cast<int32_t>(static_cast<float>(x1) + offset.x * 0.5f);
    // The height is measured from the start's y, not from the line between start and end.
    const auto ym = static_cast<int32_t>(static_cast<float>(y1) + height);
    // The squares are taken in 64 bits, as those of large coordinates would overflow 32.
    const int64_t A = int64_t{x1} * x1 - int64_t{xm} * xm;
    const int64_t B = int64_t{x3} * x3 - int64_t{x1} * x1;
    const int64_t divisor = A * (x1 - x3) + B * (x1 - xm);
    // Points that share an x give no curve: fly straight instead of dividing by zero.
    straight = A == 0 || divisor == 0;
    if (straight) return;
    // Subtracting the curve's equations removes c, then a, which leaves b. From (0, 0) by (100, 0)
    // with height 50, A is -2500, B is 10000 and the divisor -250000, so b is 2, a is -0.02 and c
    // is 0; at x 50 that gives y 50.
    b = static_cast<float>((A * (y1 - y3) + B * (y1 - ym)) / divisor);
    a = (static_cast<float>(y1 - ym) - b * static_cast<float>(x1 - xm)) / static_cast<float>(A);
    c = static_cast<float>(y1) - a * static_cast<float>(x1) * static_cast<float>(x1) - b * static_cast<float>(x1);
}

void FxParabolaBy::update(float t) {
    const float x = start.x + t * offset.x;
    if (straight) {
        getTarget()->setPosition(engine::Point(x, start.y + t * offset.y));
        return;
    }
    getTarget()->setPosition(engine::Point(x, a * x * x + b * x + c));
}

FxParabolaBy* FxParabolaBy::copy() const { return create(getDuration(), offset, height, flag); }

FxParabolaBy* FxParabolaBy::reverse() const {
    return create(getDuration(), engine::Point(-offset.x, -offset.y), -height, true);
}

}  // namespace ui::itemeffect
