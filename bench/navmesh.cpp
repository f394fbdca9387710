// Path finding on generated square-cell meshes, ours against Detour on the same meshes and the
// same start and end pairs. The timed loops only run queries; one separate pass per mesh checks
// every pair's path (found, length, leaving walkable ground) for both, and the end of the run
// prints the two side by side with the time ratio.
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "navmesh/MapData.h"
#include "navmesh/MeshBuilder.h"
#include "navmesh/NavigateMesh.h"

namespace {

using navmesh::Vertex;
using Path = std::vector<Vertex>;  // the points after the start, ending at the target

// The side of a cell in map units. A whole number keeps the corners whole too, which the Detour
// build needs because it stores them as integers.
constexpr float kCell = 10.0f;
constexpr size_t kPairs = 256;
// Cells per grid, blocked ones included, so the walkable count is lower. Each size divides evenly
// by the width Grid picks for it: 50 is 10 x 5, 200 is 20 x 10, 500 is 25 x 20 and 2000 is 50 x
// 40.
constexpr int kSizes[] = {50, 200, 500, 2000};

enum class Layout { GridWithHoles, ZigZag, Disconnected };

struct LayoutName {
    Layout layout;
    const char* name;
};
constexpr LayoutName kLayouts[] = {
    {Layout::GridWithHoles, "grid_with_holes"}, {Layout::ZigZag, "zig_zag"}, {Layout::Disconnected, "disconnected"}};

// A w x h grid of square cells, some of them blocked.
class Grid {
public:
    // The height is worked out from w_, so w_ has to stay declared before h_. A size that isn't a
    // multiple of its width would lose the remainder: 205 would still give 20 x 10.
    Grid(Layout layout, int polygons)
        : layout_(layout), w_(polygons >= 2000 ? 50 : polygons >= 500 ? 25 : polygons >= 200 ? 20 : 10),
          h_(polygons / w_) {}

    int width() const { return w_; }
    int height() const { return h_; }

    // Doesn't check the range itself; segmentLeaves clamps its cell indexes before asking.
    bool walkable(int x, int y) const {
        switch (layout_) {
        case Layout::GridWithHoles:
            // Blocks every eleventh cell of a row, at a place that shifts from row to row: x = 0,
            // 11, 22 in row 0 and x = 9, 20 in row 1, where 9 * 7 + 3 = 66.
            return (x * 7 + y * 3) % 11 != 0;
        case Layout::ZigZag:
            // Even rows are fully open and odd rows have a single gap, at the right end for y = 1,
            // at the left end for y = 3 and so on. A path down the grid has to cross nearly the
            // full width between one gap and the next.
            return y % 2 == 0 || x == ((y / 2) % 2 == 0 ? w_ - 1 : 0);
        case Layout::Disconnected:
            // One blocked column from top to bottom cuts the grid in two, columns 0 to 4 and 6 to
            // 9 at width 10. Pairs with one point on each side have no path, so the found share is
            // expected to stay below 1 here.
            return x != w_ / 2;
        }
        return true;
    }

    // Through the inside of a blocked cell or off the grid; along a blocked cell's side or through
    // its corner is still on walkable ground.
    bool segmentLeaves(const Vertex& a, const Vertex& b) const {
        // The grid is a rectangle, so a segment with both ends on it cannot leave it in between.
        // The outer border itself counts as on the grid.
        if (!onGrid(a) || !onGrid(b)) {
            return true;
        }
        // Only cells in the segment's bounding box can be crossed. The box also takes in cells the
        // segment misses or just touches, and crossesCell sorts those out.
        const int x0 = cellIndex(std::min(a.x, b.x), w_), x1 = cellIndex(std::max(a.x, b.x), w_);
        const int y0 = cellIndex(std::min(a.y, b.y), h_), y1 = cellIndex(std::max(a.y, b.y), h_);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (!walkable(x, y) && crossesCell(a, b, x, y)) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    bool onGrid(const Vertex& p) const { return p.x >= 0 && p.y >= 0 && p.x <= w_ * kCell && p.y <= h_ * kCell; }
    static int cellIndex(float coordinate, int count) {
        // A point on the far border falls one past the last cell: x = 100 at width 10 gives 10,
        // which the clamp brings back to 9.
        return std::clamp(static_cast<int>(std::floor(coordinate / kCell)), 0, count - 1);
    }

    // The part of the segment strictly inside the cell is longer than rounding.
    static bool crossesCell(const Vertex& a, const Vertex& b, int x, int y) {
        // The stretch of the segment inside the cell, as fractions of the way from a to b. Each
        // clip narrows it by one axis, and an empty stretch ends with hi at or below lo.
        double lo = 0, hi = 1;
        auto clip = [&](double from, double delta, double min, double max) {
            // The segment runs along the other axis, so dividing by delta is out. Lying on the
            // cell's side or beyond it leaves nothing inside; hi = -1 holds through the second
            // clip because hi can only fall and lo never drops below 0.
            if (std::abs(delta) < 1e-9) {
                if (from <= min || from >= max) hi = -1;
                return;
            }
            double t0 = (min - from) / delta, t1 = (max - from) / delta;
            if (t0 > t1) std::swap(t0, t1);
            lo = std::max(lo, t0);
            hi = std::min(hi, t1);
        };
        clip(a.x, b.x - a.x, x * kCell, (x + 1) * kCell);
        clip(a.y, b.y - a.y, y * kCell, (y + 1) * kCell);
        // Turns the fractions into map units so the tolerance doesn't depend on the segment's
        // length. From (5, 5) to (25, 5) through cell (1, 0) the stretch is 0.25 to 0.75 of 20
        // units, so 10 units are inside; a touched corner gives lo equal to hi and a length of 0.
        return (hi - lo) * std::sqrt(a.distanceSquared(b)) > 1e-3;
    }

    Layout layout_;
    int w_;
    int h_;
};

// The map is cut from the same walkable() that segmentLeaves tests against, so the searches and
// the check agree on which ground is blocked.
std::unique_ptr<navmesh::MapData> buildMapData(const Grid& grid) {
    return navmeshtest::buildMap(navmeshtest::gridCells(grid.width(), grid.height(), kCell,
                                                        [&](int x, int y) { return grid.walkable(x, y); }));
}

// The walkable polygons of a map data as one Detour tile, one polygon per polygon; map x, y are
// Detour's x, z on a flat floor.
class DetourMesh {
public:
    explicit DetourMesh(const navmesh::MapData& data) {
        // Has to come first: it sets mesh_ and maxNodes_, which the query's init and the buffer
        // sizes below depend on.
        build(data);
        query_ = dtAllocNavMeshQuery();
        if (dtStatusFailed(query_->init(mesh_, maxNodes_))) {
            throw std::runtime_error("Detour query init failed");
        }
        // Both buffers are sized once and reused by each query. Their sizes must match the limits
        // given to findPath and findStraightPath, with three floats per straight path point.
        corridor_.resize(static_cast<size_t>(maxNodes_));
        straight_.resize(kMaxStraight * 3);
    }
    ~DetourMesh() {
        // The query works on the mesh, so it is freed before it.
        dtFreeNavMeshQuery(query_);
        dtFreeNavMesh(mesh_);
    }
    // Both pointers are owned, so a copy would free them a second time.
    DetourMesh(const DetourMesh&) = delete;
    DetourMesh& operator=(const DetourMesh&) = delete;

    // What a game would run per tap: both polygons, the corridor, the corners. Points on the
    // straight path, the start included; 0 when the target cannot be reached.
    int query(const Vertex& from, const Vertex& to) {
        const float start[3] = {from.x, 0, from.y}, end[3] = {to.x, 0, to.y};
        // Half the size of the search box on each axis. A point with no walkable polygon within
        // about one unit gets reference 0, which the check below turns into no path.
        const float extents[3] = {1, 1, 1};
        dtPolyRef startRef = 0, endRef = 0;
        float startOn[3], endOn[3];
        query_->findNearestPoly(start, extents, &filter_, &startRef, startOn);
        query_->findNearestPoly(end, extents, &filter_, &endRef, endOn);
        if (startRef == 0 || endRef == 0) {
            return 0;
        }
        int corridorSize = 0;
        const dtStatus status = query_->findPath(startRef, endRef, startOn, endOn, &filter_, corridor_.data(),
                                                 &corridorSize, maxNodes_);
        // For an unreachable target Detour succeeds with a corridor to the closest polygon it
        // found and sets the partial flag. That has to count as no path, or the pairs across the
        // blocked column would look found.
        if (dtStatusFailed(status) || (status & DT_PARTIAL_RESULT) != 0) {
            return 0;
        }
        int count = 0;
        query_->findStraightPath(startOn, endOn, corridor_.data(), corridorSize, straight_.data(), nullptr, nullptr,
                                 &count, kMaxStraight);
        return count;
    }

    // The last query's answer in our form: the start left out, unless it is the target too.
    Path path(int count) const {
        Path points;
        // When start and target coincide the single point is kept, since an empty path is what
        // QualityCount takes as not found. A count of 0 skips the loop and gives that empty path.
        for (int i = count == 1 ? 0 : 1; i < count; ++i) {
            points.emplace_back(straight_[static_cast<size_t>(i) * 3], straight_[static_cast<size_t>(i) * 3 + 2]);
        }
        return points;
    }

private:
    static constexpr int kMaxStraight = 512;
    static constexpr unsigned short kNoNeighbour = 0xffff;  // a border edge
    static constexpr int kVertsPerPolygon = 4;

    // Works in two passes over the polygons. The first numbers the walkable ones and finds their
    // bounds; the second needs both, because an edge may point to a polygon that comes later and
    // the corners are stored relative to the minimum.
    void build(const navmesh::MapData& data) {
        std::map<std::pair<float, float>, unsigned short> vertexIndex;
        std::vector<unsigned short> verts, polys;
        // Maps a map data id to its Detour polygon number, with -1 for blocked cells. It is
        // indexed by id, so ids have to stay below the number of polygons.
        std::vector<int> polyIndex(data.polygons().size(), -1);
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        int count = 0;
        for (const auto& mesh : data.polygons()) {
            if (mesh->isWalkable()) {
                polyIndex[mesh->id] = count++;
                minX = std::min(minX, mesh->minX), minY = std::min(minY, mesh->minY);
                maxX = std::max(maxX, mesh->maxX), maxY = std::max(maxY, mesh->maxY);
            }
        }
        for (const auto& mesh : data.polygons()) {
            if (!mesh->isWalkable()) continue;
            std::vector<unsigned short> corners, neighbours;
            for (const navmesh::Edge& edge : mesh->edges()) {
                // Corners are matched by exact coordinates, so neighbouring cells end up with the
                // same vertex number. The largest grid has at most 51 * 41 = 2091 corners, far
                // below what an unsigned short can number.
                const auto key = std::make_pair(edge.first->x, edge.first->y);
                if (vertexIndex.count(key) == 0) {
                    vertexIndex[key] = static_cast<unsigned short>(verts.size() / 3);
                    // The cast cuts off any fraction, so only whole-number offsets from the
                    // minimum survive unchanged.
                    verts.insert(verts.end(), {static_cast<unsigned short>(edge.first->x - minX), 0,
                                               static_cast<unsigned short>(edge.first->y - minY)});
                }
                corners.push_back(vertexIndex[key]);
                const bool open = edge.neighbour != nullptr && edge.neighbour->isWalkable();
                // Pushed in the same step as the corner, so entry i of both lists belongs to the
                // same edge, as Detour expects. An edge onto a blocked cell becomes a border.
                neighbours.push_back(open ? static_cast<unsigned short>(polyIndex[edge.neighbour->id]) : kNoNeighbour);
            }
            // Fills the unused slots of a polygon with fewer than four corners. It would also cut
            // off a fifth corner, so the map's polygons must not have more than four. Each polygon
            // then takes eight entries, four corners followed by four neighbours.
            corners.resize(kVertsPerPolygon, kNoNeighbour);
            neighbours.resize(kVertsPerPolygon, kNoNeighbour);
            polys.insert(polys.end(), corners.begin(), corners.end());
            polys.insert(polys.end(), neighbours.begin(), neighbours.end());
        }
        // The default filter passes only polygons with at least one flag bit set, so 0 here would
        // make the mesh unwalkable. Area 0 keeps the filter's default cost of 1, which makes path
        // cost plain distance.
        const std::vector<unsigned short> flags(static_cast<size_t>(count), 1);
        const std::vector<unsigned char> areas(static_cast<size_t>(count), 0);
        // Zeroed so that the parts not set below, such as the detail mesh and the off-mesh
        // connections, count as absent.
        dtNavMeshCreateParams params{};
        params.verts = verts.data();
        params.vertCount = static_cast<int>(verts.size() / 3);
        params.polys = polys.data();
        params.polyFlags = flags.data();
        params.polyAreas = areas.data();
        params.polyCount = count;
        params.nvp = kVertsPerPolygon;
        params.bmin[0] = minX, params.bmin[1] = 0, params.bmin[2] = minY;
        params.bmax[0] = maxX, params.bmax[1] = 1, params.bmax[2] = maxY;
        params.walkableHeight = 2;
        params.walkableRadius = 0;
        params.walkableClimb = 1;
        params.cs = 1;  // the grids' corners are whole numbers
        params.ch = 1;
        // Lets findNearestPoly look up the polygons around a point through a tree instead of
        // testing each one in the tile.
        params.buildBvTree = true;
        unsigned char* tile = nullptr;
        int tileSize = 0;
        mesh_ = dtAllocNavMesh();
        // The tile is allocated by the first call and handed over by the second: DT_TILE_FREE_DATA
        // makes the mesh free it, so it must not be freed here after a successful init.
        if (!dtCreateNavMeshData(&params, &tile, &tileSize) ||
            dtStatusFailed(mesh_->init(tile, tileSize, DT_TILE_FREE_DATA))) {
            throw std::runtime_error("Detour mesh build failed");
        }
        // Room for a search node per walkable polygon, so that a search over the whole mesh
        // doesn't run out of nodes and come back partial.
        maxNodes_ = std::max(count + 1, 16);
    }

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtQueryFilter filter_;
    int maxNodes_ = 0;
    std::vector<dtPolyRef> corridor_;
    std::vector<float> straight_;
};

// What the check pass found for one side on one mesh.
struct Quality {
    double found = 0;    // share of pairs with a path
    double leaving = 0;  // share of found paths leaving walkable ground
    double length = 0;   // mean length of the found paths, start included
    // Mean number of polygons our search expanded per pair, unreachable pairs included. It stays 0
    // on Detour's side.
    double expanded = 0;
    uint64_t searchPrint = 0;  // our search's expansions and links over every pair
};

class QualityCount {
public:
    void add(const Grid& grid, const Vertex& from, const Path& path) {
        ++pairs_;
        // A pair without a path counts only towards pairs_, so it lowers the found share but not
        // the mean length or the leaving share.
        if (path.empty()) return;
        ++found_;
        Vertex at = from;
        bool leaves = false;
        for (const Vertex& next : path) {
            // One bad segment marks the whole path, and later segments are then not tested. The
            // length is still summed over all of them.
            leaves = leaves || grid.segmentLeaves(at, next);
            length_ += std::sqrt(at.distanceSquared(next));
            at = next;
        }
        leaving_ += leaves ? 1 : 0;
    }
    // Needs at least one add() first, as the found share divides by the number of pairs. The other
    // two divide by the found paths and fall back to 0 when there are none.
    Quality result() const {
        Quality q;
        q.found = static_cast<double>(found_) / static_cast<double>(pairs_);
        q.leaving = found_ == 0 ? 0.0 : static_cast<double>(leaving_) / static_cast<double>(found_);
        q.length = found_ == 0 ? 0.0 : length_ / static_cast<double>(found_);
        return q;
    }

private:
    size_t pairs_ = 0, found_ = 0, leaving_ = 0;
    double length_ = 0;
};

// Mixes one value into the running print. The unsigned product wraps, and since each step works on
// the result of the one before, the order of the values matters as well.
void fold(uint64_t& print, uint64_t value) { print = (print ^ value) * 1099511628211ull; }

// Which polygons the last search closed and through which edge each queued one was reached.
void foldSearch(uint64_t& print, const navmesh::NavigateMesh& nav, const navmesh::MapData& data) {
    fold(print, nav.lastExpandedCount());
    for (const auto& mesh : data.polygons()) {
        fold(print, mesh->parent == nullptr ? 0xffffffffu : mesh->parent->id);
        // The edge goes in as its index within the parent's edges, because an address would differ
        // between runs. The cells' indexes run from 0 to 3, so 9 cannot be mistaken for one. A
        // polygon with an entry edge must have a parent.
        fold(print, mesh->entryEdge == nullptr ? 9u : static_cast<uint64_t>(mesh->entryEdge - mesh->parent->edges().data()));
    }
}

// One generated mesh with its start and end pairs, in both forms.
class Scene {
public:
    // The initialisers build on each other, the map from the grid and Detour's mesh from the map,
    // so the members have to stay declared in that order.
    Scene(Layout layout, int polygons) : grid_(layout, polygons), data_(buildMapData(grid_)), detour_(*data_) {
        nav_.loadMeshData(*data_);
        std::vector<Vertex> centres;
        for (const auto& mesh : data_->polygons()) {
            if (mesh->isWalkable()) centres.push_back(mesh->centroid);
        }
        // The fixed seed gives the same pairs on each run with the same standard library, which is
        // what makes the lengths and the search print comparable between runs. Start and target
        // are drawn independently and may be the same polygon.
        std::mt19937 random(7);
        // At least one cell has to be walkable, since size() - 1 would wrap around for an empty
        // list.
        std::uniform_int_distribution<size_t> pick(0, centres.size() - 1);
        for (size_t i = 0; i < kPairs; ++i) {
            const Vertex from = centres[pick(random)];
            pairs_.push_back({from, centres[pick(random)]});
        }
        checkBoth();
    }

    const std::vector<std::pair<Vertex, Vertex>>& pairs() const { return pairs_; }
    navmesh::NavigateMesh& ours() { return nav_; }
    DetourMesh& detour() { return detour_; }
    const Quality& oursQuality() const { return ours_; }
    const Quality& detourQuality() const { return theirs_; }

private:
    void checkBoth() {
        QualityCount ours, theirs;
        uint64_t print = 14695981039346656037ull;
        size_t expanded = 0;
        for (const auto& [from, to] : pairs_) {
            ours.add(grid_, from, nav_.pathFinding(from, to));
            // The count and the marks belong to the search just made, so both are taken before the
            // next pair overwrites them.
            expanded += nav_.lastExpandedCount();
            foldSearch(print, nav_, *data_);
            theirs.add(grid_, from, detour_.path(detour_.query(from, to)));
        }
        // Drops whatever the log capture gathered during the pass, so it isn't carried into the
        // timed runs.
        engine::logcapture::clear();
        ours_ = ours.result();
        ours_.expanded = static_cast<double>(expanded) / static_cast<double>(pairs_.size());
        ours_.searchPrint = print;
        theirs_ = theirs.result();
    }

    Grid grid_;
    std::unique_ptr<navmesh::MapData> data_;
    navmesh::NavigateMesh nav_;
    DetourMesh detour_;
    std::vector<std::pair<Vertex, Vertex>> pairs_;
    Quality ours_, theirs_;
};

// Builds a scene on first use and keeps it until the program ends. The benchmark library may call
// a function several times to settle the iteration count; those calls and the final table then
// share one mesh and one check pass. There is no lock, so it is for single-threaded benchmarks.
Scene& scene(Layout layout, int polygons) {
    static std::map<std::pair<Layout, int>, std::unique_ptr<Scene>> scenes;
    auto& slot = scenes[{layout, polygons}];
    if (slot == nullptr) slot = std::make_unique<Scene>(layout, polygons);
    return *slot;
}

void report(benchmark::State& state, const Quality& q) {
    state.counters["found"] = q.found;
    state.counters["leaving"] = q.leaving;
    state.counters["length"] = q.length;
}

// Runs the pairs round and round through one side's query.
template <typename Query>
void timePairs(benchmark::State& state, const std::vector<std::pair<Vertex, Vertex>>& pairs, Query query) {
    size_t i = 0;
    for (auto _ : state) {
        // Keeps the compiler from dropping a query whose result nobody reads.
        benchmark::DoNotOptimize(query(pairs[i].first, pairs[i].second));
        // Wraps by comparison, so no division is added to the timed loop. Each run starts again at
        // pair 0, and one with fewer than 256 iterations covers only the first pairs.
        i = i + 1 == pairs.size() ? 0 : i + 1;
    }
}

void oursPathFinding(benchmark::State& state, Layout layout, int polygons) {
    Scene& s = scene(layout, polygons);
    // The time includes building and returning the path's vector. Detour's timed call stops at the
    // corner count with the points in its own buffer; its conversion to a Path happens only in the
    // check pass.
    timePairs(state, s.pairs(), [&](const Vertex& from, const Vertex& to) { return s.ours().pathFinding(from, to); });
    engine::logcapture::clear();
    report(state, s.oursQuality());
}

void detourPathFinding(benchmark::State& state, Layout layout, int polygons) {
    Scene& s = scene(layout, polygons);
    timePairs(state, s.pairs(), [&](const Vertex& from, const Vertex& to) { return s.detour().query(from, to); });
    report(state, s.detourQuality());
}

// The console output, then one line per mesh: ours and Detour's time, their ratio and the check
// pass's figures side by side.
class SideBySideReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Leaves out the mean, median and similar rows that repetitions add.
            if (run.run_type != Run::RT_Iteration) continue;
            // With repetitions the quickest one stands: the others lost time to the machine.
            const double ns = run.GetAdjustedRealTime() * multiplier(run.time_unit);
            // The key is the name given at registration, such as ours/zig_zag/200, and Finalize
            // looks it up in the same form.
            auto [at, added] = nanoseconds_.emplace(run.run_name.function_name, ns);
            if (!added) at->second = std::min(at->second, ns);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::FILE* out = stdout;
        std::fprintf(out, "\n%-16s %5s %9s %9s %6s %6s %6s %8s %8s %6s %6s %8s %s\n", "layout", "polys", "ours us",
                     "detour us", "ratio", "found", "dt", "length", "dt", "leave", "dt", "expanded", "search print");
        for (const LayoutName& l : kLayouts) {
            for (int size : kSizes) {
                const std::string suffix = std::string(l.name) + "/" + std::to_string(size);
                const auto ours = nanoseconds_.find("ours/" + suffix);
                const auto theirs = nanoseconds_.find("detour/" + suffix);
                // A mesh is listed only when both sides ran, so a command line filter that drops
                // one side drops the line.
                if (ours == nanoseconds_.end() || theirs == nanoseconds_.end()) continue;
                const Quality& o = scene(l.layout, size).oursQuality();
                const Quality& d = scene(l.layout, size).detourQuality();
                // Times are kept in nanoseconds and shown in microseconds. The ratio is ours over
                // Detour's, so 0.50 means ours took half the time.
                std::fprintf(out, "%-16s %5d %9.2f %9.2f %6.2f %6.3f %6.3f %8.1f %8.1f %6.3f %6.3f %8.1f %016llx\n",
                             l.name, size, ours->second / 1e3, theirs->second / 1e3, ours->second / theirs->second,
                             o.found, d.found, o.length, d.length, o.leaving, d.leaving, o.expanded,
                             static_cast<unsigned long long>(o.searchPrint));
            }
        }
    }

private:
    static double multiplier(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kSecond: return 1e9;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kMicrosecond: return 1e3;
        case benchmark::kNanosecond: return 1;
        }
        return 1;
    }

    std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
    for (const LayoutName& l : kLayouts) {
        for (int size : kSizes) {
            // Has to be put together exactly as in SideBySideReporter::Finalize, or the table
            // finds no times and stays empty.
            const std::string suffix = std::string(l.name) + "/" + std::to_string(size);
            const Layout layout = l.layout;
            benchmark::RegisterBenchmark(("ours/" + suffix).c_str(), oursPathFinding, layout, size);
            benchmark::RegisterBenchmark(("detour/" + suffix).c_str(), detourPathFinding, layout, size);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SideBySideReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
