#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "navmesh/Mesh.h"
#include "navmesh/PolygonIndex.h"

namespace navmesh {

// One walkable area of "tpl/map.xml": its polygons indexed by id.
class MapData {
public:
    std::string resKey;
    std::string background;

    // Replaces any polygon already at the mesh's id.
    void add(std::unique_ptr<Mesh> mesh);
    // False when a slot between 0 and the highest id is empty.
    bool checkIsValid() const;
    // The first walkable polygon holding the point; else the last non-walkable one; else null.
    // Looks among the polygons whose bounds hold the point, through an index built on the first
    // call: polygons keep their outline once added.
    const Mesh* findMeshByPosition(const Vertex& p) const;
    void clear();

    const std::vector<std::unique_ptr<Mesh>>& polygons() const { return polygons_; }
    Mesh* mesh(uint32_t id) const { return id < polygons_.size() ? polygons_[id].get() : nullptr; }

private:
    std::vector<std::unique_ptr<Mesh>> polygons_;
    mutable PolygonIndex index_;
    mutable bool indexed_ = false;
};

}  // namespace navmesh
