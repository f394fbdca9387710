/*
 * Converts the final angle to radians and lets the circular move cover the difference from
 * wherever the target starts.
 */
#include "ui/itemeffect/RotationTo.h"

#include "ui/itemeffect/EffectMath.h"

namespace ui::itemeffect {

RotationTo* RotationTo::create(float duration, const engine::Point& centre, float finalDegrees, bool flag) {
    return madeWithDuration<RotationTo>(duration, centre, finalDegrees, flag);
}

bool RotationTo::initWithDuration(float duration, const engine::Point& around, float finalDegrees, bool withFlag) {
    finalAngle = static_cast<float>(toRadians(finalDegrees));
    return RotationBy::initWithDuration(duration, around, 0, withFlag);
}

void RotationTo::startWithTarget(engine::Node* target) {
    RotationBy::startWithTarget(target);
    // startAngle is set by the call above. The difference is not reduced to the shorter way: from
    // -170 to 190 degrees is a full turn.
    change = finalAngle - startAngle;
}

}  // namespace ui::itemeffect
