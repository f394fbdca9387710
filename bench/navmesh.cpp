// Path finding on generated grid meshes: time per query, polygons expanded, and the share of
// returned paths whose straight segments leave the walkable area.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/Log.h"
#include "navmesh/MapData.h"
#include "navmesh/NavigateMesh.h"

namespace {

constexpr float kCell = 10.0f;

enum class Layout { GridWithHoles, ZigZag, Disconnected };

bool walkable(Layout layout, int x, int y, int w) {
    switch (layout) {
    case Layout::GridWithHoles:
        return (x * 7 + y * 3) % 11 != 0;
    case Layout::ZigZag:
        return y % 2 == 0 || x == ((y / 2) % 2 == 0 ? w - 1 : 0);
    case Layout::Disconnected:
        return x != w / 2;
    }
    return true;
}

// Square cells wound clockwise; edges left, top, right, bottom.
std::unique_ptr<navmesh::MapData> buildGrid(Layout layout, int w, int h) {
    auto data = std::make_unique<navmesh::MapData>();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            auto mesh = std::make_unique<navmesh::Mesh>();
            mesh->id = static_cast<uint32_t>(y * w + x);
            mesh->mask = walkable(layout, x, y, w) ? 1 : 0;
            const float x0 = x * kCell, y0 = y * kCell;
            mesh->setVertex({{x0, y0}, {x0, y0 + kCell}, {x0 + kCell, y0 + kCell}, {x0 + kCell, y0}, {x0, y0}});
            data->add(std::move(mesh));
        }
    }
    auto at = [&](int x, int y) -> const navmesh::Mesh* {
        return x < 0 || y < 0 || x >= w || y >= h ? nullptr : data->mesh(static_cast<uint32_t>(y * w + x));
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            data->mesh(static_cast<uint32_t>(y * w + x))->establishAdjoin({at(x - 1, y), at(x, y + 1), at(x + 1, y), at(x, y - 1)});
        }
    }
    return data;
}

bool leavesWalkable(const navmesh::NavigateMesh& nav, navmesh::Vertex from, const std::vector<navmesh::Vertex>& path) {
    for (const navmesh::Vertex& to : path) {
        const int steps = 32;
        for (int i = 1; i < steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            if (!nav.checkPointCanWork(navmesh::Vertex(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t))) {
                return true;
            }
        }
        from = to;
    }
    return false;
}

void pathFinding(benchmark::State& state, Layout layout) {
    const int polygons = static_cast<int>(state.range(0));
    const int w = polygons >= 2000 ? 50 : polygons >= 500 ? 25 : polygons >= 200 ? 20 : 10;
    const int h = polygons / w;
    auto data = buildGrid(layout, w, h);
    navmesh::NavigateMesh nav;
    nav.loadMeshData(*data);
    std::vector<navmesh::Vertex> centres;
    for (const auto& mesh : data->polygons()) {
        if (mesh->isWalkable()) centres.push_back(mesh->centroid);
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<size_t> pick(0, centres.size() - 1);
    size_t queries = 0, expanded = 0, found = 0, leaving = 0;
    for (auto _ : state) {
        const navmesh::Vertex from = centres[pick(random)];
        const navmesh::Vertex to = centres[pick(random)];
        const std::vector<navmesh::Vertex> path = nav.pathFinding(from, to);
        benchmark::DoNotOptimize(path.data());
        ++queries;
        expanded += nav.lastExpandedCount();
        if (!path.empty()) {
            ++found;
            state.PauseTiming();
            leaving += leavesWalkable(nav, from, path) ? 1 : 0;
            engine::logcapture::clear();
            state.ResumeTiming();
        }
    }
    state.counters["expanded"] = static_cast<double>(expanded) / static_cast<double>(queries);
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(queries);
    state.counters["leaving"] = found == 0 ? 0.0 : static_cast<double>(leaving) / static_cast<double>(found);
}

}  // namespace

BENCHMARK_CAPTURE(pathFinding, grid_with_holes, Layout::GridWithHoles)->Arg(50)->Arg(200)->Arg(500)->Arg(2000);
BENCHMARK_CAPTURE(pathFinding, zig_zag, Layout::ZigZag)->Arg(50)->Arg(200)->Arg(500)->Arg(2000);
BENCHMARK_CAPTURE(pathFinding, disconnected, Layout::Disconnected)->Arg(50)->Arg(200)->Arg(500)->Arg(2000);

BENCHMARK_MAIN();
