#pragma once

#include "engine/Types.h"

namespace navmesh {

// A point in map coordinates.
struct Vertex {
    float x = 0;
    float y = 0;

    constexpr Vertex() = default;
    constexpr Vertex(float px, float py) : x(px), y(py) {}
    constexpr explicit Vertex(const engine::Point& p) : x(p.x), y(p.y) {}

    constexpr engine::Point toPoint() const { return {x, y}; }
    constexpr bool operator==(const Vertex&) const = default;
    constexpr float distanceSquared(const Vertex& o) const {
        return (x - o.x) * (x - o.x) + (y - o.y) * (y - o.y);
    }
};

// Which way the path turns at b going from a to c: -1 left (counter-clockwise), 1 right, 0 straight.
int calculateVectorInflect(const Vertex& a, const Vertex& b, const Vertex& c);

}  // namespace navmesh
