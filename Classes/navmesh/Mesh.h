#pragma once

#include <cstdint>
#include <vector>

#include "navmesh/Edge.h"
#include "navmesh/Vertex.h"

namespace navmesh {

// One convex polygon of a walkable area, wound so that its interior lies right of each edge.
class alignas(64) Mesh {
public:
    Mesh() = default;
    Mesh(const Mesh&) = delete;  // the edges point into this polygon's own vertices
    Mesh& operator=(const Mesh&) = delete;

    // Takes a closed outline (the last entry repeats the first, at least three entries).
    bool setVertex(const std::vector<Vertex>& outline);
    // One neighbour per edge, in edge order; null marks a wall.
    bool establishAdjoin(const std::vector<const Mesh*>& neighbours);
    // Points on an edge count as inside.
    bool isPointInSide(const Vertex& p) const;
    bool isWalkable() const { return (mask & 1) != 0; }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Edge>& edges() const { return edges_; }

    // Everything a search reads or writes of a polygon comes first, in its first cache line.
    uint32_t id = 0;
    int32_t mask = 0;
    Vertex centroid;
    // Whether the polygon waits in an open list, and at which cost (kept by `OpenList`).
    mutable bool queued = false;
    mutable float queuedCost = 0;

private:
    std::vector<Edge> edges_;

public:
    // Scratch links of the last search; a search on read-only map data still writes them.
    mutable const Edge* entryEdge = nullptr;
    mutable const Mesh* parent = nullptr;

    float minX = 0, minY = 0, maxX = 0, maxY = 0;

private:
    void computeBounds();

    std::vector<Vertex> vertices_;
};

}  // namespace navmesh
