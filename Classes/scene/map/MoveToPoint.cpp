/*
 * Moves a node evenly along a straight line and, when the node is a Creature, starts it running in
 * one of eight directions. The facing is fixed when the leg is made; the position follows from the
 * progress given to update().
 */
#include "scene/map/MoveToPoint.h"

#include <cmath>

#include "scene/map/Creature.h"

namespace scene::map {

namespace {
constexpr float kAxisRatio = 0.3f;
}

MoveToPoint* MoveToPoint::make(const engine::Point& from, const engine::Point& to, float duration) {
    // Returned without autorelease: create() adds that, while copy() hands the new object to its
    // caller.
    auto* leg = new MoveToPoint();
    leg->setDuration(duration);
    leg->startPoint = from;
    leg->endPoint = to;
    leg->offset = to - from;
    leg->direction = directionOf(from, to);
    return leg;
}

MoveToPoint* MoveToPoint::create(const engine::Point& from, const engine::Point& to, float speed) {
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    // A speed of 0 or less gives duration 0 instead of a division by zero; 300 units at speed 150
    // take 2 seconds.
    return engine::autoreleased(make(from, to, speed > 0 ? distance / speed : 0));
}

DirectionType MoveToPoint::directionOf(const engine::Point& from, const engine::Point& to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    if (dx == 0) return dy > 0 ? DIRECTION_UP : DIRECTION_DOWN;
    if (dy == 0) return dx > 0 ? DIRECTION_RIGHT : DIRECTION_LEFT;
    const DirectionType horizontal = dx > 0 ? DIRECTION_RIGHT : DIRECTION_LEFT;
    const DirectionType vertical = dy > 0 ? DIRECTION_UP : DIRECTION_DOWN;
    const DirectionType diagonal = dx > 0 ? (dy > 0 ? DIRECTION_UP_RIGHT : DIRECTION_DOWN_RIGHT)
                                    : (dy > 0 ? DIRECTION_UP_LEFT : DIRECTION_DOWN_LEFT);
    // The smaller side is ignored below 0.3 of the larger: (100, 20) faces right, (100, 50)
    // up-right. Zero sides have returned above, so neither division fails.
    if (std::fabs(dy) / std::fabs(dx) < kAxisRatio) return horizontal;
    if (std::fabs(dx) / std::fabs(dy) < kAxisRatio) return vertical;
    return diagonal;
}

void MoveToPoint::startWithTarget(engine::Node* target) {
    engine::IntervalAction::startWithTarget(target);
    if (auto* creature = dynamic_cast<Creature*>(target)) creature->run(direction);
}

void MoveToPoint::update(float t) {
    // Taken from the start point each time, so rounding errors do not add up.
    if (engine::Node* target = getTarget()) target->setPosition(startPoint + offset * t);
}

MoveToPoint* MoveToPoint::copy() const { return make(startPoint, endPoint, getDuration()); }

}  // namespace scene::map
