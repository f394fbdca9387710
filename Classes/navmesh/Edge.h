#pragma once

namespace navmesh {

class Mesh;
struct Vertex;

// One side of a polygon; its corners point into the owning polygon's vertex list.
struct Edge {
    const Mesh* neighbour = nullptr;  // null for an outer wall
    const Vertex* first = nullptr;
    const Vertex* second = nullptr;
};

}  // namespace navmesh
