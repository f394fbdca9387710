#include "navmesh/NavigateMesh.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.h"
#include "navmesh/MapData.h"
#include "navmesh/MeshBuilder.h"

using navmesh::NavigateMesh;
using navmesh::Vertex;
using navmeshtest::buildMap;
using navmeshtest::cell;
using navmeshtest::Poly;

namespace {

struct PathCase {
    const char* name;
    std::vector<Poly> polys;
    Vertex start;
    Vertex target;
    std::vector<Vertex> expected;
    bool notFoundLogged;
};

class PathFinding : public ::testing::TestWithParam<PathCase> {};

std::vector<PathCase> pathCases() {
    // Two cells side by side and a third above the right one: an L-shaped corridor.
    const std::vector<Poly> lShape = {cell(0, 0, 10, {-1, -1, 1, -1}), cell(10, 0, 10, {0, 2, -1, -1}),
                                      cell(10, 10, 10, {-1, -1, -1, 1})};
    const std::vector<Poly> straight = {cell(0, 0, 10, {-1, -1, 1, -1}), cell(10, 0, 10, {0, -1, 2, -1}),
                                        cell(20, 0, 10, {1, -1, -1, -1})};
    // A walkable cell beside a blocked one; the target in the blocked one lands on the shared edge.
    const std::vector<Poly> blockedBeside = {cell(0, 0, 10, {-1, -1, 1, -1}), cell(10, 0, 10, {0, -1, -1, -1}, 0)};
    // Walkable quad and a blocked quad sharing the slanted edge (10,10)-(5,0).
    const std::vector<Poly> slanted = {{{{0, 0}, {0, 10}, {10, 10}, {5, 0}}, {-1, -1, 1, -1}, 1},
                                       {{{5, 0}, {10, 10}, {15, 10}, {15, 0}}, {0, -1, -1, -1}, 0}};
    const std::vector<Poly> islands = {cell(0, 0, 10, {-1, -1, -1, -1}), cell(30, 0, 10, {-1, -1, -1, -1})};
    const std::vector<Poly> blockedStart = {cell(0, 0, 10, {-1, -1, 1, -1}, 0), cell(10, 0, 10, {0, -1, -1, -1})};
    return {
        {"SamePolygon", lShape, {2, 2}, {8, 8}, {{8, 8}}, false},
        {"StraightCorridor", straight, {2, 5}, {25, 5}, {{25, 5}}, false},
        {"LShapedCorridorTurnsAtInnerCorner", lShape, {2, 5}, {15, 18}, {{10, 10}, {15, 18}}, false},
        {"TargetInBlockedPolygonMovesToSharedEdge", blockedBeside, {2, 5}, {15, 5}, {{10, 5}}, false},
        {"TargetInBlockedPolygonStepsAcrossSlantedEdge", slanted, {2, 2}, {10, 5}, {{5, 7.5f}}, false},
        {"TargetOutsideEveryPolygon", lShape, {2, 5}, {50, 50}, {}, false},
        {"StartOutsideEveryPolygon", lShape, {-5, 5}, {15, 18}, {}, false},
        {"DisconnectedRegions", islands, {5, 5}, {35, 5}, {}, true},
        {"BlockedStartPolygonIsSearchedFrom", blockedStart, {5, 5}, {15, 5}, {{15, 5}}, false},
    };
}

TEST_P(PathFinding, ReturnsCornersThenTarget) {
    const PathCase& c = GetParam();
    auto data = buildMap(c.polys);
    NavigateMesh nav;
    nav.loadMeshData(*data);
    engine::logcapture::clear();

    const std::vector<Vertex> path = nav.pathFinding(c.start, c.target);

    ASSERT_EQ(path.size(), c.expected.size());
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_NEAR(path[i].x, c.expected[i].x, 1e-4) << "corner " << i;
        EXPECT_NEAR(path[i].y, c.expected[i].y, 1e-4) << "corner " << i;
    }
    const auto lines = engine::logcapture::lines();
    const bool logged = std::find(lines.begin(), lines.end(), "pathfind not found!") != lines.end();
    EXPECT_EQ(logged, c.notFoundLogged);
}

INSTANTIATE_TEST_SUITE_P(Meshes, PathFinding, ::testing::ValuesIn(pathCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NavigateMesh, EnginePointOverloadMatchesVertexSearch) {
    auto data = buildMap({cell(0, 0, 10, {-1, -1, 1, -1}), cell(10, 0, 10, {0, 2, -1, -1}),
                          cell(10, 10, 10, {-1, -1, -1, 1})});
    NavigateMesh nav;
    nav.loadMeshData(*data);
    const std::vector<engine::Point> path = nav.pathFinding(engine::Point(2, 5), engine::Point(15, 18));
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[0], engine::Point(10, 10));
    EXPECT_EQ(path[1], engine::Point(15, 18));
    EXPECT_TRUE(nav.checkPointCanWork(engine::Point(15, 18)));
    EXPECT_FALSE(nav.checkPointCanWork(engine::Point(5, 15)));
}

TEST(NavigateMesh, NothingBoundFindsNothing) {
    NavigateMesh nav;
    EXPECT_TRUE(nav.pathFinding(Vertex(1, 1), Vertex(2, 2)).empty());
    EXPECT_FALSE(nav.checkPointCanWork(Vertex(1, 1)));
}

TEST(NavigateMesh, NearestWorkablePointFallsBackToWalkableCorners) {
    // The blocked cell touches the walkable one only at a corner, through no walkable edge.
    auto data = buildMap({cell(0, 0, 10, {-1, -1, -1, -1}), cell(10, 10, 10, {-1, -1, -1, -1}, 0)});
    NavigateMesh nav;
    nav.loadMeshData(*data);
    engine::Point result;
    ASSERT_TRUE(nav.findNearestWorkablePoint(result, Vertex(12, 12)));
    EXPECT_EQ(result, engine::Point(10, 10));
    EXPECT_FALSE(nav.findNearestWorkablePoint(result, Vertex(50, 50)));
}

TEST(NavigateMesh, NearestWorkablePointFailsWithoutWalkableNeighbourOrCorner) {
    auto data = buildMap({cell(0, 0, 10, {-1, -1, -1, -1}, 0)});
    NavigateMesh nav;
    nav.loadMeshData(*data);
    engine::Point result(7, 7);
    EXPECT_FALSE(nav.findNearestWorkablePoint(result, Vertex(5, 5)));
    EXPECT_TRUE(nav.pathFinding(Vertex(5, 5), Vertex(6, 6)).empty());
}

struct NearestCase {
    const char* name;
    engine::Point a, b, p, expected;
};

TEST(NavigateMesh, NearestPointOnEdge) {
    const NearestCase cases[] = {
        {"beyond a", {0, 0}, {10, 0}, {-4, 3}, {0, 0}},
        {"beyond b", {0, 0}, {10, 0}, {14, 3}, {10, 0}},
        {"horizontal", {0, 5}, {10, 5}, {4, 9}, {4, 5}},
        {"vertical", {5, 0}, {5, 10}, {9, 4}, {5, 4}},
        {"shallow slope steps 3 in x", {5, 0}, {10, 10}, {10, 5}, {5, 7.5f}},
        {"steep perpendicular steps 3 in y", {0, 0}, {10, 5}, {4, 6}, {7.1f, -0.2f}},
    };
    for (const NearestCase& c : cases) {
        const engine::Point r = NavigateMesh::getNearestPointFromPointAndLine(c.a, c.b, c.p);
        EXPECT_NEAR(r.x, c.expected.x, 1e-4) << c.name;
        EXPECT_NEAR(r.y, c.expected.y, 1e-4) << c.name;
    }
}

TEST(NavigateMesh, LineHelpers) {
    EXPECT_FLOAT_EQ(NavigateMesh::xmult({1, 0}, {0, 1}, {0, 0}), 1.0f);
    const engine::Point cross = NavigateMesh::intersection({0, 0}, {10, 10}, {0, 10}, {10, 0});
    EXPECT_FLOAT_EQ(cross.x, 5.0f);
    EXPECT_FLOAT_EQ(cross.y, 5.0f);
}

TEST(NavigateMesh, Inflect) {
    EXPECT_EQ(navmesh::calculateVectorInflect({0, 0}, {1, 0}, {2, 1}), -1);  // turns left
    EXPECT_EQ(navmesh::calculateVectorInflect({0, 0}, {1, 0}, {2, -1}), 1);  // turns right
    EXPECT_EQ(navmesh::calculateVectorInflect({0, 0}, {1, 0}, {2, 0}), 0);
}

}  // namespace
