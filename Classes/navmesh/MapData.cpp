/*
 * Stores polygons in slots numbered by their id and finds the one under a point. Adding or
 * clearing marks the index stale, and the next lookup rebuilds it from the whole list.
 */
#include "navmesh/MapData.h"

#include <algorithm>
#include <cmath>

namespace navmesh {

void MapData::add(std::unique_ptr<Mesh> mesh) {
    const size_t id = mesh->id;
    // Id 5 added to an empty list makes six slots, with 0 to 4 null until filled.
    if (polygons_.size() <= id) {
        polygons_.resize(id + 1);
    }
    polygons_[id] = std::move(mesh);
    indexed_ = false;
}

void MapData::clear() {
    polygons_.clear();
    indexed_ = false;
}

bool MapData::checkIsValid() const {
    return std::all_of(polygons_.begin(), polygons_.end(), [](const auto& mesh) { return mesh != nullptr; });
}

const Mesh* MapData::findMeshByPosition(const Vertex& p) const {
    if (!indexed_) {
        index_.build(polygons_);
        indexed_ = true;
    }
    const Mesh* blocked = nullptr;
    // A walkable polygon holding the point ends the scan; a blocked one is kept in case none does.
    auto endsAt = [&](const Mesh* mesh) {
        if (mesh == nullptr || !mesh->isPointInSide(p)) {
            return false;
        }
        if (mesh->isWalkable()) {
            return true;
        }
        blocked = mesh;
        return false;
    };
    // NaN has no bucket, so such points take the full scan, which visits ids in the same ascending
    // order.
    if (index_.usable() && std::isfinite(p.x) && std::isfinite(p.y)) {
        for (uint32_t id : index_.candidates(p)) {
            if (endsAt(polygons_[id].get())) return polygons_[id].get();
        }
        return blocked;
    }
    for (const auto& mesh : polygons_) {
        if (endsAt(mesh.get())) return mesh.get();
    }
    return blocked;
}

}  // namespace navmesh
