#pragma once

#include "engine/Action.h"
#include "engine/Types.h"
#include "scene/map/DirectionType.h"

namespace scene::map {

// One leg of a creature's walk: turns the creature to the leg's direction and moves it.
class MoveToPoint : public engine::IntervalAction {
public:
    static MoveToPoint* create(const engine::Point& from, const engine::Point& to, float speed);
    // The leg's facing; a leg of length 0 faces down.
    static DirectionType directionOf(const engine::Point& from, const engine::Point& to);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    MoveToPoint* copy() const override;

    DirectionType getDirection() const { return direction; }

private:
    static MoveToPoint* make(const engine::Point& from, const engine::Point& to, float duration);

    engine::Point offset;
    engine::Point startPoint;
    engine::Point endPoint;
    DirectionType direction = DIRECTION_DOWN;
};

}  // namespace scene::map
