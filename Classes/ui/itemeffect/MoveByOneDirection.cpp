/*
 * Drives one coordinate of the target with the formula for constant acceleration and leaves the
 * other alone. The start reads the first coordinate and solves for the speed that makes the move
 * cover its distance in its duration. Updates evaluate the formula from those two values, so
 * rounding errors do not add up from frame to frame.
 */
#include "ui/itemeffect/MoveByOneDirection.h"

#include "engine/Node.h"
#include "ui/itemeffect/EffectMath.h"

namespace ui::itemeffect {

MoveByOneDirection* MoveByOneDirection::create(float duration, float distance, bool alongX, float acceleration) {
    return madeWithDuration<MoveByOneDirection>(duration, distance, alongX, acceleration);
}

bool MoveByOneDirection::initWithDuration(float duration, float by, bool onX, float accel) {
    setDuration(duration);
    distance = by;
    alongX = onX;
    acceleration = accel;
    return true;
}

float MoveByOneDirection::coordinateOf(const engine::Node* node) const {
    return alongX ? node->getPositionX() : node->getPositionY();
}

void MoveByOneDirection::startWithTarget(engine::Node* target) {
    engine::IntervalAction::startWithTarget(target);
    startMove();
}

void MoveByOneDirection::startMove() {
    startCoordinate = coordinateOf(getTarget());
    const double T = getDuration();
    // From distance = v * T + a * T * T / 2. Distance 100, acceleration 50 and T = 2 give (100 -
    // 100) / 2 = 0: a start from rest that has covered 25 at half time and 100 at the end.
    startSpeed = T == 0 ? 0 : static_cast<float>((distance - acceleration * T * T * 0.5) / T);
}

void MoveByOneDirection::update(float t) {
    const double T = getDuration();
    const double s = t * T;
    // Without a duration there is no speed: the move ends on its end point.
    const double coordinate = T == 0 ? startCoordinate + t * distance
                                     : startCoordinate + startSpeed * s + acceleration * s * s * 0.5;
    if (alongX) {
        getTarget()->setPositionX(static_cast<float>(coordinate));
    } else {
        getTarget()->setPositionY(static_cast<float>(coordinate));
    }
}

MoveByOneDirection* MoveByOneDirection::copy() const { return create(getDuration(), distance, alongX, acceleration); }

MoveByOneDirection* MoveByOneDirection::reverse() const { return create(getDuration(), -distance, alongX, 0); }

}  // namespace ui::itemeffect
