/*
 * Carries the target along a circle. The start turns its position into a radius and an angle
 * around the centre, and updates place it from these two values, so the path begins where the
 * target stands. A target on the centre has radius 0 and stays there.
 */
#include "ui/itemeffect/RotationBy.h"

#include <cmath>

#include "engine/Node.h"
#include "ui/itemeffect/EffectMath.h"

namespace ui::itemeffect {

RotationBy* RotationBy::create(float duration, const engine::Point& centre, float change, bool flag) {
    return madeWithDuration<RotationBy>(duration, centre, change, flag);
}

bool RotationBy::initWithDuration(float duration, const engine::Point& around, float by, bool withFlag) {
    setDuration(duration);
    centre = around;
    change = by;
    flag = withFlag;
    return true;
}

void RotationBy::startWithTarget(engine::Node* target) {
    engine::IntervalAction::startWithTarget(target);
    const engine::Point from = target->getPosition() - centre;
    radius = std::hypot(from.x, from.y);
    startAngle = std::atan2(from.y, from.x);
}

void RotationBy::update(float t) {
    const float angle = startAngle + t * change;
    getTarget()->setPosition(engine::Point(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)));
}

}  // namespace ui::itemeffect
