#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "navmesh/Vertex.h"

namespace navmesh {

class Mesh;

// A uniform grid of buckets over a map's polygons: each bucket lists, by ascending id, the polygons
// whose bounds touch it, so finding the polygon under a point tests a few polygons, not all.
class PolygonIndex {
public:
    // Indexes the polygons' bounds as they are now. Leaves the index unusable when a bound is not
    // finite or the polygons overlap so much that the buckets would hold too many entries.
    void build(const std::vector<std::unique_ptr<Mesh>>& polygons);
    bool usable() const { return usable_; }
    // Ascending ids of every polygon whose bounds may hold p (a finite point).
    std::span<const uint32_t> candidates(const Vertex& p) const;

private:
    struct Span {
        int first, last;
    };
    Span columnsOf(float minX, float maxX) const;
    Span rowsOf(float minY, float maxY) const;
    static int bucketOf(float value, float origin, float size, int count);

    bool usable_ = false;
    float originX_ = 0, originY_ = 0, maxX_ = 0, maxY_ = 0;
    float bucketWidth_ = 1, bucketHeight_ = 1;
    int columns_ = 0, rows_ = 0;
    std::vector<uint32_t> starts_;  // where each bucket's ids begin in ids_, one more than buckets
    std::vector<uint32_t> ids_;
};

}  // namespace navmesh
