#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Types.h"
#include "navmesh/OpenList.h"
#include "navmesh/Vertex.h"

namespace navmesh {

class MapData;

// Path finding on one map's walkable polygons (not owned).
class NavigateMesh {
public:
    bool loadMeshData(const MapData& data);

    // The point lies in a walkable polygon.
    bool checkPointCanWork(const Vertex& p) const;
    bool checkPointCanWork(const engine::Point& p) const { return checkPointCanWork(Vertex(p)); }

    // The corners to walk through, ending with the target (moved onto walkable ground when
    // needed); the start is not in it. Empty when there is no path.
    std::vector<Vertex> pathFinding(const Vertex& start, const Vertex& target);
    std::vector<engine::Point> pathFinding(const engine::Point& start, const engine::Point& target);

    bool findNearestWorkablePoint(engine::Point& result, const Vertex& p) const;
    static engine::Point getNearestPointFromPointAndLine(const engine::Point& a, const engine::Point& b,
                                                         const engine::Point& p);

    static float xmult(const engine::Point& p1, const engine::Point& p2, const engine::Point& p0);
    static engine::Point intersection(const engine::Point& p1, const engine::Point& p2, const engine::Point& p3,
                                      const engine::Point& p4);

    // Polygons closed by the last search.
    size_t lastExpandedCount() const { return lastExpanded_; }

private:
    const Mesh* findMesh(const Vertex& p) const;
    bool search(const Mesh* start, const Mesh* target, const Vertex& from, const Vertex& to);
    bool expand(const Mesh* start, const Mesh* target, const Vertex& from, const Vertex& to);
    static std::vector<const Edge*> portalsTo(const Mesh* target);
    static std::vector<Vertex> pullString(const std::vector<const Edge*>& portals, const Vertex& start,
                                          const Vertex& target);

    const MapData* data_ = nullptr;
    size_t lastExpanded_ = 0;
    // The search's scratch, kept between searches for its storage.
    OpenList open_;
    std::vector<uint8_t> closed_;  // by polygon id; bytes read quicker than bits
    std::vector<uint32_t> linked_;  // ids of the polygons whose links the last search set
};

}  // namespace navmesh
