/*
 * Carries the target along an ellipse, with the angles converted from degrees once and kept in
 * radians. Starting moves the target to the start angle at once, wherever it stood before; updates
 * then add a share of the change. Both go through placeAt, which needs the target set.
 */
#include "ui/itemeffect/TuoyuanBy.h"

#include <cmath>

#include "engine/Node.h"
#include "ui/itemeffect/EffectMath.h"

namespace ui::itemeffect {

TuoyuanBy* TuoyuanBy::create(float duration, const engine::Point& centre, float semiAxisX, float semiAxisY,
                             float startDegrees, float changeDegrees, bool flag) {
    return madeWithDuration<TuoyuanBy>(duration, centre, semiAxisX, semiAxisY, startDegrees, changeDegrees, flag);
}

bool TuoyuanBy::initWithDuration(float duration, const engine::Point& around, float axisX, float axisY,
                                 float startDegrees, float changeDegrees, bool withFlag) {
    setDuration(duration);
    centre = around;
    semiAxisX = axisX;
    semiAxisY = axisY;
    startAngle = static_cast<float>(toRadians(startDegrees));
    change = static_cast<float>(toRadians(changeDegrees));
    flag = withFlag;
    return true;
}

// The angle is the ellipse's parameter, not the direction seen from the centre: semi-axes 200 and
// 100 at 45 degrees give the offset (141, 71), which lies at about 27 degrees.
void TuoyuanBy::placeAt(float angle) {
    getTarget()->setPosition(
        engine::Point(centre.x + semiAxisX * std::cos(angle), centre.y + semiAxisY * std::sin(angle)));
}

void TuoyuanBy::startWithTarget(engine::Node* target) {
    engine::IntervalAction::startWithTarget(target);
    placeAt(startAngle);
    placed = target->getPosition();
}

void TuoyuanBy::update(float t) { placeAt(startAngle + t * change); }

}  // namespace ui::itemeffect
