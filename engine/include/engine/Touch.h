#pragma once

#include "engine/Object.h"
#include "engine/Types.h"

namespace engine {

// Opaque event argument of the touch handler calls; may be null.
class TouchEvent;

// One finger: current, previous (before the latest move) and start locations, in world points.
class Touch : public Object {
public:
    Touch(int id, const Point& start);

    int getId() const { return id_; }
    const Point& getLocation() const { return location_; }
    const Point& getPreviousLocation() const { return previous_; }
    const Point& getStartLocation() const { return start_; }
    Point getDelta() const { return location_ - previous_; }
    void moveTo(const Point& location);

private:
    int id_;
    Point start_;
    Point previous_;
    Point location_;
};

}  // namespace engine
