/*
 * Runs path searches over small hand-built maps and random grids and compares the results with
 * known corners or with independent checks. A map is built from polygons, bound with loadMeshData
 * and then queried; a path lists the turning corners and then the target, leaves out the start,
 * and is empty when there is none. For random grids a flood fill decides whether a path must
 * exist, and points sampled along its legs show whether it stays on walkable ground. Other tests
 * cover repeated searches, an object with no map bound, moving a point off a blocked polygon, and
 * the line geometry.
 */
#include "navmesh/NavigateMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "navmesh/MapData.h"
#include "navmesh/MeshBuilder.h"

using navmesh::NavigateMesh;
using navmesh::Vertex;
using navmeshtest::buildMap;
using navmeshtest::cell;
using navmeshtest::Poly;

namespace {

// An empty expected list means that no path is to be found. notFoundLogged tells a search that ran
// and failed from a query given up earlier, which logs nothing.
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
    // Three open rows joined at alternating ends, like a switchback trail.
    const std::vector<Poly> switchback = navmeshtest::gridCells(3, 5, 10, [](int x, int y) {
        return y % 2 == 0 || (y == 1 && x == 2) || (y == 3 && x == 0);
    });
    // Open ground with a wall up from the bottom and one down from the top: over the first, under the second.
    const std::vector<Poly> slalom = navmeshtest::gridCells(5, 3, 10, [](int x, int y) {
        return !(x == 1 && y < 2) && !(x == 3 && y > 0);
    });
    // A target in a blocked polygon is replaced by a point reached through the edge to its
    // walkable neighbour. Across the upright edge, (15,5) becomes (10,5). Across the slanted one,
    // (10,5) becomes (5,7.5), a little inside the walkable quad, and since the start is in that
    // quad too, it is the whole path.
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
        {"SwitchbackTurnsAtEveryInnerCorner", switchback, {5, 5}, {25, 45},
         {{20, 10}, {20, 20}, {10, 30}, {10, 40}, {25, 45}}, false},
        {"SlalomHugsBothWalls", slalom, {5, 5}, {45, 25}, {{10, 20}, {20, 20}, {30, 10}, {40, 10}, {45, 25}}, false},
    };
}

TEST_P(PathFinding, ReturnsCornersThenTarget) {
    const PathCase& c = GetParam();
    auto data = buildMap(c.polys);
    NavigateMesh nav;
    nav.loadMeshData(*data);
    // Cleared after loading, so the log check at the end sees only what the search itself wrote.
    engine::logcapture::clear();

    const std::vector<Vertex> path = nav.pathFinding(c.start, c.target);

    // Must stop the test on a mismatch, because the loop below indexes both lists by the length of
    // one.
    ASSERT_EQ(path.size(), c.expected.size());
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_NEAR(path[i].x, c.expected[i].x, 1e-4) << "corner " << i;
        EXPECT_NEAR(path[i].y, c.expected[i].y, 1e-4) << "corner " << i;
    }
    const auto lines = engine::logcapture::lines();
    const bool logged = std::find(lines.begin(), lines.end(), "pathfind not found!") != lines.end();
    EXPECT_EQ(logged, c.notFoundLogged);
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Meshes, PathFinding, ::testing::ValuesIn(pathCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// One region number per walkable cell of a w-wide grid (cells reach each other through shared sides),
// -1 for blocked cells.
std::vector<int> regions(int w, const std::vector<bool>& open) {
    const int h = static_cast<int>(open.size()) / w;
    std::vector<int> region(open.size(), -1);
    int next = 0;
    for (size_t seed = 0; seed < open.size(); ++seed) {
        if (!open[seed] || region[seed] >= 0) continue;
        // A cell is numbered when it is pushed, not when it is popped, so it cannot enter the
        // stack twice.
        region[seed] = next;
        std::vector<int> stack = {static_cast<int>(seed)};
        while (!stack.empty()) {
            const int c = stack.back();
            stack.pop_back();
            const int x = c % w, y = c / w;
            for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                const int n = ny * w + nx;
                // The bounds must be tested before the index is used: for x = -1, n would be the
                // last cell of the row below, which is a valid index but no neighbour.
                if (nx >= 0 && ny >= 0 && nx < w && ny < h && open[n] && region[n] < 0) {
                    region[n] = next;
                    stack.push_back(n);
                }
            }
        }
        ++next;
    }
    return region;
}

std::string drawGrid(int w, const std::vector<bool>& open) {
    std::string rows;
    // Goes from the highest row down, so that y points up in the picture. Testing before the
    // decrement lets the unsigned counter reach row 0 and stop there.
    for (size_t y = open.size() / w; y-- > 0;) {
        for (int x = 0; x < w; ++x) rows += open[y * w + x] ? '.' : '#';
        rows += '\n';
    }
    return rows;
}

// Whether every point from a to b, taken every quarter unit, is on walkable ground.
bool segmentOnGround(const NavigateMesh& nav, const Vertex& a, const Vertex& b) {
    // At least one step, so that two equal points do not cause a division by zero. A leg of length
    // 10 gives 40 steps and 41 points, both ends included.
    const int steps = std::max(1, static_cast<int>(std::sqrt(a.distanceSquared(b)) * 4));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // A path may run right along a wall. Such points belong to a blocked cell as well, and
        // pass because the lookup prefers the walkable one.
        if (!nav.checkPointCanWork(Vertex(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t))) return false;
    }
    return true;
}

TEST(NavigateMesh, RandomGridsWithHolesKeepPathsOnWalkableGround) {
    constexpr float kCell = 10;
    std::mt19937 random(20240611);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int round = 0; round < 150; ++round) {
        const int w = 1 + static_cast<int>(random() % 12), h = 1 + static_cast<int>(random() % 12);
        // The share of blocked cells is drawn for each grid, from none up to half, so both open
        // ground and broken mazes occur.
        const float holes = unit(random) * 0.5f;
        std::vector<bool> open(static_cast<size_t>(w * h));
        std::vector<int> walkable;
        for (int c = 0; c < w * h; ++c) {
            open[c] = unit(random) >= holes;
            if (open[c]) walkable.push_back(c);
        }
        // With no walkable cell there is nothing to pick a start from, and the modulo below would
        // divide by zero.
        if (walkable.empty()) continue;
        auto data = buildMap(navmeshtest::gridCells(w, h, kCell, [&](int x, int y) { return open[y * w + x]; }));
        NavigateMesh nav;
        nav.loadMeshData(*data);
        const std::vector<int> region = regions(w, open);
        // Keeps the point at least a twentieth of a cell away from the sides, so that it lies in
        // one cell only and the region of that cell is the right one to compare. With w = 12, cell
        // 14 is column 2, row 1, and gives x from 20.5 to 29.5 and y from 10.5 to 19.5.
        auto pointIn = [&](int c) {
            return Vertex((static_cast<float>(c % w) + 0.05f + 0.9f * unit(random)) * kCell,
                          (static_cast<float>(c / w) + 0.05f + 0.9f * unit(random)) * kCell);
        };
        for (int query = 0; query < 12; ++query) {
            const int a = walkable[random() % walkable.size()], b = walkable[random() % walkable.size()];
            const Vertex from = pointIn(a), to = pointIn(b);
            SCOPED_TRACE(::testing::Message() << "round " << round << " from " << from.x << "," << from.y << " to "
                                              << to.x << "," << to.y << "\n" << drawGrid(w, open));

            const std::vector<Vertex> path = nav.pathFinding(from, to);

            // Checks both directions: a path where the regions match, and none where they differ.
            ASSERT_EQ(!path.empty(), region[a] == region[b]);
            if (path.empty()) continue;
            // The target is in a walkable cell, so it must come back unchanged and not be moved.
            EXPECT_EQ(path.back(), to);
            // The path leaves out the start, so the first leg is measured from it.
            Vertex at = from;
            for (const Vertex& next : path) {
                ASSERT_TRUE(segmentOnGround(nav, at, next)) << "leg to " << next.x << "," << next.y;
                at = next;
            }
        }
    }
}

// Searches in a row, on one object or on two sharing a map, and after a search on a map since
// destroyed, give each query the path a new object gives: no link of an earlier search is followed.
TEST(NavigateMesh, EarlierSearchesLeaveNoTrace) {
    constexpr int kSide = 8;
    constexpr float kCell = 10;
    // Blocks the cells whose x and y differ by a multiple of 5. That includes the whole diagonal,
    // which cuts the grid in two, so the queries can meet dead ends and blocked ends as well as
    // ordinary paths.
    const auto open = [](int x, int y) { return (x * 7 + y * 3) % 5 != 0; };
    auto data = buildMap(navmeshtest::gridCells(kSide, kSide, kCell, open));
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(0.5f, kSide * kCell - 0.5f);
    NavigateMesh first, second;
    first.loadMeshData(*data);
    second.loadMeshData(*data);
    for (int query = 0; query < 200; ++query) {
        // Halfway through, one object searches a second map that is then destroyed before the
        // first map is bound again. Query 100 goes to this same object, so a leftover pointer
        // would be met at once.
        if (query == 100) {
            auto other = buildMap(navmeshtest::gridCells(kSide, kSide, kCell, [](int, int) { return true; }));
            first.loadMeshData(*other);
            EXPECT_FALSE(first.pathFinding(Vertex(1, 1), Vertex(75, 75)).empty());
            other.reset();
            first.loadMeshData(*data);
        }
        const Vertex from(coordinate(random), coordinate(random)), to(coordinate(random), coordinate(random));
        NavigateMesh fresh;
        fresh.loadMeshData(*data);
        // The new object searches the shared map just before the reused one does, so whatever its
        // search leaves on the polygons is put to the test too.
        const std::vector<Vertex> expected = fresh.pathFinding(from, to);
        // Every third query goes to the second object, so the two take turns on one map.
        NavigateMesh& reused = query % 3 == 0 ? second : first;
        ASSERT_EQ(reused.pathFinding(from, to), expected) << "query " << query;
    }
}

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
    // (5,15) is above the left cell and left of the upper one, in the notch of the L, where there
    // is no polygon.
    EXPECT_FALSE(nav.checkPointCanWork(engine::Point(5, 15)));
}

TEST(NavigateMesh, NothingBoundFindsNothing) {
    NavigateMesh nav;
    // Without loadMeshData a query has to give an empty answer and must not touch a map.
    EXPECT_TRUE(nav.pathFinding(Vertex(1, 1), Vertex(2, 2)).empty());
    EXPECT_FALSE(nav.checkPointCanWork(Vertex(1, 1)));
}

TEST(NavigateMesh, NearestWorkablePointFallsBackToWalkableCorners) {
    // The blocked cell touches the walkable one only at a corner, through no walkable edge.
    auto data = buildMap({cell(0, 0, 10, {-1, -1, -1, -1}), cell(10, 10, 10, {-1, -1, -1, -1}, 0)});
    NavigateMesh nav;
    nav.loadMeshData(*data);
    engine::Point result;
    // No edge of the blocked cell has a neighbour, so its corners are tried, and (10,10) is also a
    // corner of the walkable cell.
    ASSERT_TRUE(nav.findNearestWorkablePoint(result, Vertex(12, 12)));
    EXPECT_EQ(result, engine::Point(10, 10));
    // Outside every polygon there are no edges or corners to start from, so the call fails.
    EXPECT_FALSE(nav.findNearestWorkablePoint(result, Vertex(50, 50)));
}

TEST(NavigateMesh, NearestWorkablePointFailsWithoutWalkableNeighbourOrCorner) {
    auto data = buildMap({cell(0, 0, 10, {-1, -1, -1, -1}, 0)});
    NavigateMesh nav;
    nav.loadMeshData(*data);
    engine::Point result(7, 7);
    EXPECT_FALSE(nav.findNearestWorkablePoint(result, Vertex(5, 5)));
    // Both points are in the same polygon, but it is blocked and the target cannot be moved out of
    // it, so the short way for a shared polygon must not apply.
    EXPECT_TRUE(nav.pathFinding(Vertex(5, 5), Vertex(6, 6)).empty());
}

struct NearestCase {
    const char* name;
    engine::Point a, b, p, expected;
};

TEST(NavigateMesh, NearestPointOnEdge) {
    // Past either end the answer is that end, and on upright or level edges it is the exact foot
    // of the perpendicular. On slanted edges it goes 3 units beyond the foot, away from p, along
    // the axis in which the perpendicular changes more. For p = (10,5) the foot is (8,6), and 3
    // back in x gives (5,7.5). For p = (4,6) the foot is (5.6,2.8), and 3 down in y gives
    // (7.1,-0.2).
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
    // The cross product 1 * 1 - 0 * 0, twice the area of this triangle, and positive because the
    // points run anticlockwise.
    EXPECT_FLOAT_EQ(NavigateMesh::xmult({1, 0}, {0, 1}, {0, 0}), 1.0f);
    // The first two points give one line and the last two the other; here they are the diagonals
    // of a square, which meet at its centre.
    const engine::Point cross = NavigateMesh::intersection({0, 0}, {10, 10}, {0, 10}, {10, 0});
    EXPECT_FLOAT_EQ(cross.x, 5.0f);
    EXPECT_FLOAT_EQ(cross.y, 5.0f);
}

TEST(NavigateMesh, Inflect) {
    // The sign is the opposite of the cross product of the two legs: (1,0) and (1,1) give +1, so
    // the result is -1.
    EXPECT_EQ(navmesh::calculateVectorInflect({0, 0}, {1, 0}, {2, 1}), -1);  // turns left
    EXPECT_EQ(navmesh::calculateVectorInflect({0, 0}, {1, 0}, {2, -1}), 1);  // turns right
    EXPECT_EQ(navmesh::calculateVectorInflect({0, 0}, {1, 0}, {2, 0}), 0);
}

}  // namespace
