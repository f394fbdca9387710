/*
 * Turns a move to a fixed coordinate into a move by a distance, which is known once the target's
 * position can be read.
 */
#include "ui/itemeffect/MoveToOneDirection.h"

#include "ui/itemeffect/EffectMath.h"

namespace ui::itemeffect {

MoveToOneDirection* MoveToOneDirection::create(float duration, float finalCoordinate, bool alongX, float acceleration) {
    return madeWithDuration<MoveToOneDirection>(duration, finalCoordinate, alongX, acceleration);
}

bool MoveToOneDirection::initWithDuration(float duration, float to, bool onX, float accel) {
    finalCoordinate = to;
    return MoveByOneDirection::initWithDuration(duration, 0, onX, accel);
}

void MoveToOneDirection::startWithTarget(engine::Node* target) {
    // Skips the direct base's start, which would compute the speed before the distance is updated.
    engine::IntervalAction::startWithTarget(target);
    distance = finalCoordinate - coordinateOf(target);
    startMove();
}

}  // namespace ui::itemeffect
