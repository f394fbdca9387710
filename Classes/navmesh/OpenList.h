#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace navmesh {

class Mesh;
struct Edge;

// The search frontier: lowest cost first, equal costs in the order they came. A binary heap keyed
// on (cost, arrival); each polygon's queued flag says whether it is in, so a search's repeated
// offers of a queued polygon cost no lookup.
class OpenList {
public:
    OpenList() = default;
    OpenList(const OpenList&) = delete;
    OpenList& operator=(const OpenList&) = delete;
    ~OpenList() { clear(); }

    // Empties the list; the polygons still queued leave it.
    void clear();

    // Keeps a cheaper entry already there; else (re)inserts the mesh and sets its search links.
    void addOrUpdate(float cost, const Mesh* mesh, const Mesh* parent, const Edge* entry);
    // Removes and returns the cheapest mesh; null when empty.
    const Mesh* popFront();
    bool empty() const { return heap_.empty(); }
    size_t size() const { return heap_.size(); }

private:
    // Cost and arrival folded into one number that orders the same way, so that a comparison is
    // one integer compare.
    struct Entry {
        uint64_t key;
        const Mesh* mesh;
    };

    void siftUp(size_t at);
    void siftDown(size_t at);

    std::vector<Entry> heap_;
    uint32_t arrivals_ = 0;
};

}  // namespace navmesh
