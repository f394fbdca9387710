/*
 * Picks the signed change that leads from the start to the end angle in the wanted direction, then
 * leaves the motion to the elliptical base.
 */
#include "ui/itemeffect/TuoyuanTo.h"

#include "ui/itemeffect/EffectMath.h"

namespace ui::itemeffect {

namespace {
constexpr float FullTurn = 6.283185f;
}

TuoyuanTo* TuoyuanTo::create(float duration, const engine::Point& centre, float semiAxisX, float semiAxisY,
                             float startDegrees, float endDegrees, bool clockwise) {
    return madeWithDuration<TuoyuanTo>(duration, centre, semiAxisX, semiAxisY, startDegrees, endDegrees, clockwise);
}

bool TuoyuanTo::initWithDuration(float duration, const engine::Point& around, float axisX, float axisY,
                                 float startDegrees, float endDegrees, bool clockwise) {
    endAngle = static_cast<float>(toRadians(endDegrees));
    return TuoyuanBy::initWithDuration(duration, around, axisX, axisY, startDegrees, 0, clockwise);
}

void TuoyuanTo::startWithTarget(engine::Node* target) {
    float end = endAngle;
    // Clockwise means falling angles. From 30 to 90 degrees clockwise the end becomes -270 and the
    // change -300; from 270 to 90 the other way it becomes 450 and the change 180. One turn is
    // enough while both angles lie within the same turn; equal angles give no motion.
    if (flag && end > startAngle) end -= FullTurn;
    if (!flag && end < startAngle) end += FullTurn;
    change = end - startAngle;
    TuoyuanBy::startWithTarget(target);
}

}  // namespace ui::itemeffect
