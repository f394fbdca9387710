/*
 * Spins one node while the action runs on another: the target receives its two scales once, at the
 * start, and the node passed as sprite gets a new rotation on each update. The start reads that
 * node's current rotation, and updates add the covered share of the angle to it. Copies and
 * reversed actions point at the same node, so it has to outlive them too.
 */
#include "ui/itemeffect/FxRotateCircleWithScaleBy.h"

#include "engine/Node.h"
#include "ui/itemeffect/EffectMath.h"

namespace ui::itemeffect {

FxRotateCircleWithScaleBy* FxRotateCircleWithScaleBy::create(float duration, float angle, float scaleX, float scaleY,
                                                             engine::Node* sprite) {
    return madeWithDuration<FxRotateCircleWithScaleBy>(duration, angle, scaleX, scaleY, sprite);
}

bool FxRotateCircleWithScaleBy::initWithDuration(float duration, float degrees, float x, float y,
                                                 engine::Node* sprite) {
    setDuration(duration);
    angle = degrees;
    scaleX = x;
    scaleY = y;
    rotated = sprite;
    return true;
}

void FxRotateCircleWithScaleBy::startWithTarget(engine::Node* target) {
    engine::IntervalAction::startWithTarget(target);
    // Read at the start rather than at creation, so earlier actions may turn the node first.
    startAngle = rotated->getRotation();
    target->setScaleX(scaleX);
    target->setScaleY(scaleY);
}

void FxRotateCircleWithScaleBy::update(float t) {
    rotated->setRotation(t * angle + startAngle);
    const float rotation = rotated->getRotation();
    if (rotation > 360) startAngle = rotation - 360;
    if (rotation < 0) startAngle = rotation + 360;
}

FxRotateCircleWithScaleBy* FxRotateCircleWithScaleBy::copy() const {
    return create(getDuration(), angle, scaleX, scaleY, rotated);
}

FxRotateCircleWithScaleBy* FxRotateCircleWithScaleBy::reverse() const {
    return create(getDuration(), -angle, scaleX, scaleY, rotated);
}

}  // namespace ui::itemeffect
