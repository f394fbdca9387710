/*
 * Tests the polygon, the map that holds polygons by id, and the open list that orders them by cost
 * during a search. The polygon tests fix which outlines are accepted and what counts as inside;
 * the map tests build on that to fix which polygon a point lookup returns. The lookup and the open
 * list are each also run on random data against a simple reference, a scan in id order and an
 * ordered multimap, and must agree with it at every step.
 */
#include "navmesh/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "navmesh/MapData.h"
#include "navmesh/OpenList.h"
#include "navmesh/MeshBuilder.h"

using navmesh::MapData;
using navmesh::Mesh;
using navmesh::Vertex;

namespace {

TEST(Mesh, SetVertexNeedsAClosedOutlineOfThree) {
    // In order: nothing at all, too few points, three points that never return to the start, and
    // four points whose last one misses the start by half a unit.
    const std::vector<std::vector<Vertex>> refused = {
        {}, {{0, 0}, {0, 0}}, {{0, 0}, {0, 1}, {1, 1}}, {{0, 0}, {0, 1}, {1, 1}, {0, 0.5f}}};
    for (const auto& outline : refused) {
        Mesh mesh;
        EXPECT_FALSE(mesh.setVertex(outline));
        // A refused outline must leave the mesh empty, so that no point, not even a corner that
        // was passed in, counts as inside.
        EXPECT_TRUE(mesh.vertices().empty());
        EXPECT_FALSE(mesh.isPointInSide({0, 0}));
    }
    Mesh mesh;
    ASSERT_TRUE(mesh.setVertex({{0, 0}, {0, 4}, {6, 4}, {6, 0}, {0, 0}}));
    // Five points go in and four are kept: the closing point only proves that the outline is
    // closed, and the last edge leads back to the first vertex instead.
    ASSERT_EQ(mesh.vertices().size(), 4u);
    ASSERT_EQ(mesh.edges().size(), 4u);
    EXPECT_EQ(*mesh.edges()[3].first, Vertex(6, 0));
    EXPECT_EQ(*mesh.edges()[3].second, Vertex(0, 0));
    // The mean of the four kept corners, 12 / 4 and 8 / 4. Counting the closing point as well
    // would give (2.4, 1.6).
    EXPECT_EQ(mesh.centroid, Vertex(3, 2));
    EXPECT_FLOAT_EQ(mesh.maxX, 6);
    EXPECT_FLOAT_EQ(mesh.minY, 0);
}

TEST(Mesh, PointInsideCountsEdgesAndCorners) {
    Mesh triangle;
    ASSERT_TRUE(triangle.setVertex({{0, 0}, {0, 10}, {10, 0}, {0, 0}}));
    // The slanted side is x + y = 10, so (5,5) lies on it and (6,6) is beyond it. (11,0) is in
    // line with the bottom side but past its end.
    struct Case {
        Vertex p;
        bool inside;
    } cases[] = {{{2, 2}, true}, {{5, 5}, true}, {{0, 0}, true}, {{0, 5}, true},
                 {{6, 6}, false}, {{-1, 2}, false}, {{11, 0}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(triangle.isPointInSide(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
}

TEST(Mesh, EstablishAdjoinNeedsOneNeighbourPerEdge) {
    Mesh mesh;
    Mesh other;
    ASSERT_TRUE(mesh.setVertex({{0, 0}, {0, 4}, {6, 4}, {0, 0}}));
    // One neighbour for three edges is refused as a whole, and the first edge is not linked
    // either.
    EXPECT_FALSE(mesh.establishAdjoin({&other}));
    EXPECT_EQ(mesh.edges()[0].neighbour, nullptr);
    EXPECT_TRUE(mesh.establishAdjoin({&other, nullptr, &other}));
    EXPECT_EQ(mesh.edges()[2].neighbour, &other);
}

TEST(MapData, AddGrowsReplacesAndValidates) {
    MapData data;
    EXPECT_TRUE(data.checkIsValid());
    auto second = std::make_unique<Mesh>();
    second->id = 2;
    // Polygons sit at the index of their id, so adding id 2 first makes three slots with 0 and 1
    // still empty, and the map stays invalid until both are filled.
    data.add(std::move(second));
    EXPECT_EQ(data.polygons().size(), 3u);
    EXPECT_FALSE(data.checkIsValid());
    // The second id 1 replaces the first, which is why the size is still 3 afterwards.
    for (uint32_t id : {0u, 1u, 1u}) {
        auto mesh = std::make_unique<Mesh>();
        mesh->id = id;
        mesh->mask = 7;
        data.add(std::move(mesh));
    }
    EXPECT_TRUE(data.checkIsValid());
    EXPECT_EQ(data.polygons().size(), 3u);
    data.clear();
    EXPECT_TRUE(data.polygons().empty());
}

TEST(MapData, PointOnSharedEdgePrefersWalkableWhateverTheOrder) {
    using navmeshtest::cell;
    // The point (10,5) is on the side both cells share, so both contain it. Swapping the masks
    // puts the walkable cell at id 0, then at id 1, and it must win both times.
    for (bool walkableFirst : {true, false}) {
        auto data = navmeshtest::buildMap({cell(0, 0, 10, {-1, -1, 1, -1}, walkableFirst ? 1 : 0),
                                           cell(10, 0, 10, {0, -1, -1, -1}, walkableFirst ? 0 : 1)});
        const Mesh* found = data->findMeshByPosition({10, 5});
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(found->isWalkable());
        EXPECT_EQ(found->id, walkableFirst ? 0u : 1u);
    }
}

TEST(MapData, OnlyBlockedPolygonsGiveTheLastOfThem) {
    using navmeshtest::cell;
    auto data = navmeshtest::buildMap({cell(0, 0, 10, {-1, -1, 1, -1}, 0), cell(10, 0, 10, {0, -1, -1, -1}, 2)});
    // With no walkable polygon to prefer, a later match takes the place of an earlier one, so id 1
    // is returned and not id 0.
    EXPECT_EQ(data->findMeshByPosition({10, 5})->id, 1u);
    EXPECT_EQ(data->findMeshByPosition({30, 5}), nullptr);
}

// The lookup goes through buckets; it must give what a scan of every polygon by id gives, on
// overlapping polygons of both kinds and on points on their edges and corners.
TEST(MapData, IndexedLookupMatchesAScanByIdOfEveryPolygon) {
    std::mt19937 random(5);
    // Multiples of 2.5 from 0 to 50, which a float holds exactly. Corners and probes share this
    // grid, so many probes fall precisely on an edge or a corner.
    auto coordinate = [&] { return static_cast<float>(random() % 21) * 2.5f; };
    for (int round = 0; round < 40; ++round) {
        MapData data;
        const uint32_t count = 1 + static_cast<uint32_t>(random() % 30);
        for (uint32_t id = 0; id < count; ++id) {
            const float x = coordinate(), y = coordinate(), w = 2.5f + coordinate() / 4, h = 2.5f + coordinate() / 4;
            auto mesh = std::make_unique<Mesh>();
            mesh->id = id;
            mesh->mask = static_cast<int32_t>(random() % 2);
            mesh->setVertex({{x, y}, {x, y + h}, {x + w, y}, {x, y}});
            data.add(std::move(mesh));
        }
        for (int probe = 0; probe < 200; ++probe) {
            const Vertex p(coordinate() - 2.5f, coordinate() - 2.5f);
            // The rule in its simplest form: the first walkable match ends the scan, and until
            // then each blocked match replaces the one before. Blocked 3, blocked 5 and walkable 8
            // give 8; without 8 the answer is 5.
            const Mesh* expected = nullptr;
            for (const auto& mesh : data.polygons()) {
                if (!mesh->isPointInSide(p)) continue;
                expected = mesh.get();
                if (mesh->isWalkable()) break;
            }
            ASSERT_EQ(data.findMeshByPosition(p), expected) << "round " << round << " at " << p.x << "," << p.y;
        }
    }
}

TEST(MapData, LookupSeesPolygonsAddedAfterIt) {
    using navmeshtest::cell;
    auto data = navmeshtest::buildMap({cell(0, 0, 10, {-1, -1, -1, -1})});
    // This lookup has to come before the add: it lets the map prepare its buckets, which must then
    // not hide the new polygon.
    EXPECT_EQ(data->findMeshByPosition({25, 5}), nullptr);
    auto far = std::make_unique<Mesh>();
    far->id = 1;
    far->mask = 1;
    far->setVertex({{20, 0}, {20, 10}, {30, 10}, {30, 0}, {20, 0}});
    data->add(std::move(far));
    EXPECT_EQ(data->findMeshByPosition({25, 5}), data->mesh(1));
    data->clear();
    EXPECT_EQ(data->findMeshByPosition({5, 5}), nullptr);
}

TEST(OpenList, CheapestFirstAndEqualCostsInArrivalOrder) {
    Mesh a, b, c, parent;
    navmesh::Edge entry;
    navmesh::OpenList open;
    open.addOrUpdate(5, &a, &parent, &entry);
    open.addOrUpdate(5, &b, &parent, &entry);
    open.addOrUpdate(3, &c, nullptr, nullptr);
    // The refused offer must leave the links alone too, so a keeps the parent from its first
    // offer.
    open.addOrUpdate(9, &a, nullptr, nullptr);  // dearer: ignored
    EXPECT_EQ(a.parent, &parent);
    open.addOrUpdate(1, &b, nullptr, &entry);  // cheaper: replaces
    EXPECT_EQ(b.parent, nullptr);
    // Four accepted offers but three entries, since b moved from cost 5 to cost 1 and was not
    // queued twice.
    EXPECT_EQ(open.size(), 3u);
    EXPECT_EQ(open.popFront(), &b);
    EXPECT_EQ(open.popFront(), &c);
    EXPECT_EQ(open.popFront(), &a);
    EXPECT_EQ(open.popFront(), nullptr);
}

// The heap against the plain ordered multimap it replaces, over random offers and removals with
// many equal costs: the same meshes come out in the same order with the same links.
TEST(OpenList, PopsInTheOrderOfAnOrderedMultimap) {
    std::mt19937 random(99);
    std::vector<Mesh> meshes(40);
    std::vector<navmesh::Edge> edges(8);
    for (int round = 0; round < 50; ++round) {
        navmesh::OpenList open;
        // A multimap keeps equal keys in insertion order, so begin() is the cheapest entry and,
        // among equals, the oldest.
        std::multimap<float, const Mesh*> model;
        std::map<const Mesh*, std::pair<const Mesh*, const navmesh::Edge*>> links;
        for (int step = 0; step < 400; ++step) {
            if (random() % 3 == 0) {
                const Mesh* expected = model.empty() ? nullptr : model.begin()->second;
                if (!model.empty()) model.erase(model.begin());
                const Mesh* popped = open.popFront();
                ASSERT_EQ(popped, expected) << "round " << round << " step " << step;
                if (popped != nullptr) {
                    EXPECT_EQ(popped->parent, links[popped].first);
                    EXPECT_EQ(popped->entryEdge, links[popped].second);
                }
                continue;
            }
            const Mesh* mesh = &meshes[random() % meshes.size()];
            // Twelve possible costs, -2 to 9, for forty meshes make ties frequent.
            const float cost = static_cast<float>(random() % 12) - 2;
            const Mesh* parent = &meshes[random() % meshes.size()];
            const navmesh::Edge* entry = &edges[random() % edges.size()];
            auto it = std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.second == mesh; });
            // Only a strictly lower cost counts. An equal one keeps the old place and the old
            // links, while a cheaper one is erased and inserted again, behind the entries that
            // already have that cost.
            if (it == model.end() || it->first > cost) {
                if (it != model.end()) model.erase(it);
                model.emplace(cost, mesh);
                links[mesh] = {parent, entry};
            }
            open.addOrUpdate(cost, mesh, parent, entry);
            ASSERT_EQ(open.size(), model.size());
        }
    }
    // Rounds usually end with entries still queued, and the same meshes serve the next list, so a
    // flag left set would carry over into it.
    for (const Mesh& mesh : meshes) EXPECT_FALSE(mesh.queued) << "a dropped list leaves no mesh queued";
}

}  // namespace
