#include "navmesh/OpenList.h"

#include <algorithm>
#include <bit>

#include "navmesh/Mesh.h"

namespace navmesh {

namespace {

// A float's bits reordered so that unsigned comparison follows the float order (negatives
// flipped), then the arrival below them.
uint64_t keyOf(float cost, uint32_t arrival) {
    const uint32_t bits = std::bit_cast<uint32_t>(cost + 0.0f);  // -0 is 0
    const uint32_t ordered = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    return (static_cast<uint64_t>(ordered) << 32) | arrival;
}

}  // namespace

void OpenList::clear() {
    for (const Entry& e : heap_) {
        e.mesh->queued = false;
    }
    heap_.clear();
    arrivals_ = 0;
}

void OpenList::addOrUpdate(float cost, const Mesh* mesh, const Mesh* parent, const Edge* entry) {
    if (mesh->queued && mesh->queuedCost <= cost) {
        return;
    }
    // A cheaper offer of a queued polygon never comes during a search, where a polygon's cost does
    // not change; its entry is found by a scan.
    auto it = mesh->queued ? std::find_if(heap_.begin(), heap_.end(), [&](const Entry& e) { return e.mesh == mesh; })
                           : heap_.end();
    if (it != heap_.end()) {
        *it = {keyOf(cost, arrivals_++), mesh};
        siftUp(static_cast<size_t>(it - heap_.begin()));
    } else {
        heap_.push_back({keyOf(cost, arrivals_++), mesh});
        siftUp(heap_.size() - 1);
    }
    mesh->queued = true;
    mesh->queuedCost = cost;
    mesh->parent = parent;
    mesh->entryEdge = entry;
}

const Mesh* OpenList::popFront() {
    if (heap_.empty()) {
        return nullptr;
    }
    const Mesh* mesh = heap_.front().mesh;
    mesh->queued = false;
    heap_.front() = heap_.back();
    heap_.pop_back();
    if (!heap_.empty()) {
        siftDown(0);
    }
    return mesh;
}

void OpenList::siftUp(size_t at) {
    const Entry moving = heap_[at];
    while (at > 0) {
        const size_t parent = (at - 1) / 2;
        if (heap_[parent].key < moving.key) {
            break;
        }
        heap_[at] = heap_[parent];
        at = parent;
    }
    heap_[at] = moving;
}

void OpenList::siftDown(size_t at) {
    const Entry moving = heap_[at];
    const size_t count = heap_.size();
    for (size_t child = 2 * at + 1; child < count; child = 2 * at + 1) {
        child += static_cast<size_t>(child + 1 < count && heap_[child + 1].key < heap_[child].key);
        if (moving.key < heap_[child].key) {
            break;
        }
        heap_[at] = heap_[child];
        at = child;
    }
    heap_[at] = moving;
}

}  // namespace navmesh
