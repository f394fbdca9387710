#include "navmesh/MapData.h"

#include <algorithm>

namespace navmesh {

void MapData::add(std::unique_ptr<Mesh> mesh) {
    const size_t id = mesh->id;
    if (polygons_.size() <= id) {
        polygons_.resize(id + 1);
    }
    polygons_[id] = std::move(mesh);
}

bool MapData::checkIsValid() const {
    return std::all_of(polygons_.begin(), polygons_.end(), [](const auto& mesh) { return mesh != nullptr; });
}

const Mesh* MapData::findMeshByPosition(const Vertex& p) const {
    const Mesh* blocked = nullptr;
    for (const auto& mesh : polygons_) {
        if (mesh == nullptr || !mesh->isPointInSide(p)) {
            continue;
        }
        if (mesh->isWalkable()) {
            return mesh.get();
        }
        blocked = mesh.get();
    }
    return blocked;
}

}  // namespace navmesh
