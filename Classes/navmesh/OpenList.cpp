#include "navmesh/OpenList.h"

#include <algorithm>

#include "navmesh/Mesh.h"

namespace navmesh {

void OpenList::addOrUpdate(float cost, const Mesh* mesh, const Mesh* parent, const Edge* entry) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.second == mesh; });
    if (it != entries_.end()) {
        if (it->first <= cost) {
            return;
        }
        entries_.erase(it);
    }
    mesh->parent = parent;
    mesh->entryEdge = entry;
    entries_.emplace(cost, mesh);  // a multimap inserts behind equal keys
}

const Mesh* OpenList::popFront() {
    if (entries_.empty()) {
        return nullptr;
    }
    const Mesh* mesh = entries_.begin()->second;
    entries_.erase(entries_.begin());
    return mesh;
}

}  // namespace navmesh
