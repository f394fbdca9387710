/*
 * A timed move along x or y whose start speed follows from distance, duration and acceleration; a
 * derived action can set the distance when it starts.
 */
#pragma once

#include "engine/Action.h"

namespace ui::itemeffect {

// Moves the target along one axis by a distance under a constant acceleration.
class MoveByOneDirection : public engine::IntervalAction {
public:
    static MoveByOneDirection* create(float duration, float distance, bool alongX, float acceleration);
    bool initWithDuration(float duration, float distance, bool alongX, float acceleration);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    MoveByOneDirection* copy() const override;
    MoveByOneDirection* reverse() const override;

protected:
    float coordinateOf(const engine::Node* node) const;
    // Needs the target, duration and distance to be set already.
    void startMove();

    float distance = 0;
    bool alongX = true;
    float acceleration = 0;
    float startCoordinate = 0;
    float startSpeed = 0;
};

}  // namespace ui::itemeffect
