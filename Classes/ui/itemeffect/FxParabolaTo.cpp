/*
 * Flies a node to a fixed point by turning it into an offset at the start and reusing the curve of
 * FxParabolaBy.
 */
#include "ui/itemeffect/FxParabolaTo.h"

#include "engine/Node.h"
#include "ui/itemeffect/EffectMath.h"

namespace ui::itemeffect {

FxParabolaTo* create(float duration, const engine::Point& end, float height, bool flag) {
    return madeWithDuration<FxParabolaTo>(duration, end, height, flag);
}

bool FxParabolaTo::initWithDuration(float duration, const engine::Point& end, float rise, bool withFlag) {
    endPoint = end;
    return FxParabolaBy::initWithDuration(duration, engine::Point(), rise, withFlag);
}

void FxParabolaTo::startWithTarget(engine::Node* target) {
    // Skips FxParabolaBy's own start, which would compute the curve before the offset is set.
    engine::IntervalAction::startWithTarget(target);
    offset = endPoint - target->getPosition();
    startCurve();
}

// The qualified name picks the free function above; a plain create would find a member first.
FxParabolaTo* FxParabolaTo::copy() const { return itemeffect::create(getDuration(), endPoint, height, flag); }

}  // namespace ui::itemeffect
