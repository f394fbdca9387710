// One frame of a map stage with 200 units walking (monsters thinking on their timers, players
// walking mesh paths round the forest's rock and asking for a new one on arrival) next to a frame
// of the stage with no unit, in one run.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "dal/FrontServer.h"
#include "dal/Map.h"
#include "engine/Scene.h"
#include "entities/MapInfo.h"
#include "entities/MapTpl.h"
#include "entities/MapUnitMonsterInfo.h"
#include "entities/MapUnitPlayerInfo.h"
#include "entities/MapUnitTpl.h"
#include "entities/PlayerPublicInfo.h"
#include "entities/TemplateLoader.h"
#include "scene/map/Player.h"
#include "scene/map/Stage.h"
#include "support/ReplyRecords.h"
#include "support/UiResources.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"

namespace {

using engine::testing::TestClock;

constexpr float Frame = 1.0f / 60;
constexpr int Units = 200;
constexpr std::uint16_t PatrolWolf = 2;

// Walkable ground of the forest: the mesh holds the point.
engine::Point groundPoint(std::mt19937& random) {
    std::uniform_real_distribution<float> x(10, 1590), y(10, 1190);
    // Draws until a point falls outside the square around the rock. (800, 600) is drawn again,
    // (590, 600) is kept. The square is about a tenth of the area, so the loop rarely goes round
    // more than once or twice.
    for (;;) {
        const engine::Point point(x(random), y(random));
        if (!(point.x > 590 && point.x < 1010 && point.y > 390 && point.y < 810)) return point;
    }
}

class Forest {
public:
    explicit Forest(int units) {
        dal::Map& map = *dal::gMap;
        // The map is shared by the whole process, so whatever an earlier run left is cleared
        // first.
        map.clearAll();
        map.mapInfo = std::make_unique<entities::MapInfo>(2);  // no story: no script
        map.mapInfo->map = entities::TemplateLoader::getInstance()->maps().at(1).get();
        map.mesh.loadMeshData(*map.mapInfo->map->mesh);
        // Stays null if the map lists no such unit. add() reads it for even indexes, so the
        // template must be there whenever units are asked for; the empty stage does without it.
        const entities::MapUnitTpl* wolf = nullptr;
        for (const auto& tpl : map.mapInfo->map->units)
            if (tpl->tplid == PatrolWolf) wolf = tpl.get();
        for (int i = 0; i < units; ++i) add(map, i, wolf);
    }
    ~Forest() { dal::gMap->clearAll(); }

    // Players standing still walk to a new point.
    void walk(scene::map::Stage& stage) {
        for (const auto& [id, node] : stage.getUnits()) {
            // The cast gives null for monsters, which are left to move by themselves. A player
            // still on its way keeps its path.
            auto* player = dynamic_cast<scene::map::Player*>(node);
            if (!player || player->isMoving()) continue;
            player->moveByPath(dal::gMap->mesh.pathFinding(player->getPosition(), groundPoint(random)), nullptr);
        }
    }

private:
    void add(dal::Map& map, int index, const entities::MapUnitTpl* wolf) {
        entities::MapUnitInfo* unit = nullptr;
        // Even indexes are monsters and odd ones players, so 200 units are 100 of each.
        if (index % 2 == 0) {
            auto* monster = new entities::MapUnitMonsterInfo();
            monster->tpl = wolf->toMonster();
            unit = monster;
        } else {
            auto* player = new entities::MapUnitPlayerInfo();
            // Held through a pointer, so the record stays at its address when the vector grows;
            // the unit keeps only a plain pointer to it and needs this Forest to live on.
            entities::PlayerPublicInfo& record = *records.emplace_back(std::make_unique<entities::PlayerPublicInfo>());
            record.uid = static_cast<std::uint32_t>(5000 + index);
            player->uid = record.uid;
            player->publicInfo = &record;
            unit = player;
        }
        // Ids start at 1 and are unique, as the map's keys must be: emplace() would leave out a
        // second unit with the same id.
        unit->unitId = static_cast<std::uint32_t>(index + 1);
        unit->position = groundPoint(random);
        map.units.emplace(unit->unitId, unit);
    }

    // A fixed seed, so each run draws the same sequence. Both members are ready before the
    // constructor body, which already uses them through add().
    std::mt19937 random{11};
    std::vector<std::unique_ptr<entities::PlayerPublicInfo>> records;
};

void frames(benchmark::State& state, int units) {
    // Leaves before the scene is started, so there is nothing to stop on this path.
    if (!support::sampleTablesParsed() || !dal::FrontServer::getInstance()) {
        state.SkipWithError("no sample tables");
        return;
    }
    engine::Scene* scene = support::startUiScene();
    engine::testing::setLenientResources({40, 40});
    // The background gets its own size in place of the 40 by 40 of the other art; groundPoint()
    // draws its points inside these 1600 by 1200.
    engine::testing::registerImage("map/forest01.pvr.ccz", 1600, 1200);
    {
        // The map is filled before the stage is made from it, and the inner block ends the Forest
        // before the UI scene stops.
        Forest forest(units);
        scene::map::Stage* stage = scene::map::Stage::create();
        scene->addChild(stage);
        TestClock::advance(0.1f);  // the units come
        int frame = 0;
        for (auto _ : state) {
            // Every half second at 60 frames a second. The path finding is on the clock, so its
            // cost is spread over the frames.
            if (++frame % 30 == 0) forest.walk(*stage);
            TestClock::step(Frame);
        }
        state.counters["units"] = static_cast<double>(stage->getUnits().size());
        // The stage is taken off and a frame runs while the units still exist; the Forest clears
        // them from the map right after, at the end of the block.
        stage->removeFromParent();
        TestClock::step(Frame);
    }
    support::stopUiScene();
}

void BM_MapStageFrame200Units(benchmark::State& state) { frames(state, Units); }
void BM_EmptyMapStageFrame(benchmark::State& state) { frames(state, 0); }

BENCHMARK(BM_MapStageFrame200Units)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyMapStageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
