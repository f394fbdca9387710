/*
 * Sorts polygons into a grid of buckets, so that a lookup tests only those whose bounds touch the
 * point's bucket. Building counts the entries per bucket, turns the counts into offsets and writes
 * the ids into one flat array, of which a lookup returns a slice, valid until the next build. A
 * build that gives up leaves usable_ false, and callers must check that before asking for
 * candidates.
 */
#include "navmesh/PolygonIndex.h"

#include <algorithm>
#include <cmath>

#include "navmesh/Mesh.h"

namespace navmesh {

namespace {

// Beyond this many entries per polygon the polygons overlap too much for buckets to help.
constexpr size_t kMaxEntriesPerPolygon = 32;

// A polygon without corners holds no point, and its zero bounds would stretch the grid to the
// origin.
bool indexed(const std::unique_ptr<Mesh>& mesh) { return mesh != nullptr && !mesh->vertices().empty(); }

}  // namespace

void PolygonIndex::build(const std::vector<std::unique_ptr<Mesh>>& polygons) {
    usable_ = false;
    starts_.clear();
    ids_.clear();
    size_t count = 0;
    originX_ = originY_ = INFINITY;
    maxX_ = maxY_ = -INFINITY;
    for (const auto& mesh : polygons) {
        if (!indexed(mesh)) continue;
        if (!std::isfinite(mesh->minX) || !std::isfinite(mesh->minY) || !std::isfinite(mesh->maxX) ||
            !std::isfinite(mesh->maxY)) {
            return;
        }
        ++count;
        originX_ = std::min(originX_, mesh->minX), originY_ = std::min(originY_, mesh->minY);
        maxX_ = std::max(maxX_, mesh->maxX), maxY_ = std::max(maxY_, mesh->maxY);
    }
    if (count == 0) return;
    // About one bucket per polygon: 10 polygons give 4 columns and 4 rows.
    columns_ = rows_ = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    // A zero extent gets width 1, since bucketOf divides by it.
    bucketWidth_ = maxX_ > originX_ ? (maxX_ - originX_) / static_cast<float>(columns_) : 1.0f;
    bucketHeight_ = maxY_ > originY_ ? (maxY_ - originY_) / static_cast<float>(rows_) : 1.0f;

    std::vector<uint32_t> sizes(static_cast<size_t>(columns_ * rows_), 0);
    size_t entries = 0;
    auto eachBucket = [&](const Mesh& mesh, auto visit) {
        const Span columns = columnsOf(mesh.minX, mesh.maxX), rows = rowsOf(mesh.minY, mesh.maxY);
        for (int row = rows.first; row <= rows.last; ++row) {
            for (int column = columns.first; column <= columns.last; ++column) visit(row * columns_ + column);
        }
    };
    for (const auto& mesh : polygons) {
        if (!indexed(mesh)) continue;
        eachBucket(*mesh, [&](int bucket) {
            ++sizes[static_cast<size_t>(bucket)];
            ++entries;
        });
        // Tested after each polygon, so heavy overlap ends the count early: 10 polygons may fill
        // at most 320 entries.
        if (entries > kMaxEntriesPerPolygon * count) return;
    }
    starts_.assign(sizes.size() + 1, 0);
    // Bucket b owns the ids from starts_[b] up to starts_[b + 1]: sizes 2, 0, 3 give starts 0, 2,
    // 2, 5.
    for (size_t b = 0; b < sizes.size(); ++b) starts_[b + 1] = starts_[b] + sizes[b];
    ids_.resize(entries);
    // Write positions that advance per bucket, copied so that starts_ keeps the offsets.
    std::vector<uint32_t> filled(starts_.begin(), starts_.end() - 1);
    for (const auto& mesh : polygons) {  // by ascending id, so each bucket stays in id order
        if (!indexed(mesh)) continue;
        eachBucket(*mesh, [&](int bucket) { ids_[filled[static_cast<size_t>(bucket)]++] = mesh->id; });
    }
    usable_ = true;
}

std::span<const uint32_t> PolygonIndex::candidates(const Vertex& p) const {
    if (p.x < originX_ || p.y < originY_ || p.x > maxX_ || p.y > maxY_) {
        return {};
    }
    const size_t bucket = static_cast<size_t>(rowsOf(p.y, p.y).first * columns_ + columnsOf(p.x, p.x).first);
    return {ids_.data() + starts_[bucket], ids_.data() + starts_[bucket + 1]};
}

// The same rounding for bounds and points, so a point inside a polygon's bounds lands in one of
// the polygon's buckets.
int PolygonIndex::bucketOf(float value, float origin, float size, int count) {
    // The clamp takes in the far border: with 4 buckets of size 25 from 0, the value 100 gives 4
    // and lands in bucket 3.
    return std::clamp(static_cast<int>((value - origin) / size), 0, count - 1);
}

PolygonIndex::Span PolygonIndex::columnsOf(float minX, float maxX) const {
    return {bucketOf(minX, originX_, bucketWidth_, columns_), bucketOf(maxX, originX_, bucketWidth_, columns_)};
}

PolygonIndex::Span PolygonIndex::rowsOf(float minY, float maxY) const {
    return {bucketOf(minY, originY_, bucketHeight_, rows_), bucketOf(maxY, originY_, bucketHeight_, rows_)};
}

}  // namespace navmesh
