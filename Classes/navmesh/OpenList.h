#pragma once

#include <cstddef>
#include <map>

namespace navmesh {

class Mesh;
struct Edge;

// The search frontier: lowest cost first, equal costs in the order they came.
class OpenList {
public:
    // Keeps a cheaper entry already there; else (re)inserts the mesh and sets its search links.
    void addOrUpdate(float cost, const Mesh* mesh, const Mesh* parent, const Edge* entry);
    // Removes and returns the cheapest mesh; null when empty.
    const Mesh* popFront();
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

private:
    std::multimap<float, const Mesh*> entries_;
};

}  // namespace navmesh
