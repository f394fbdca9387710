// One frame of a full battle field (12 creatures standing and breathing, six projectiles in flight,
// buffs shuffling, floating damage numbers) next to a frame of the empty field, in one run.
#include <benchmark/benchmark.h>

#include "engine/Files.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "scene/game/Game.h"
#include "support/SampleField.h"
#include "support/UiResources.h"
#include "testing/EngineFixture.h"
#include "testing/TestClock.h"

namespace {

using engine::testing::TestClock;

constexpr float Frame = 1.0f / 60;
constexpr int FramesBetweenHits = 60;

void frames(benchmark::State& state, bool full) {
    engine::testing::EngineFixture engineState;
    engine::Scene* scene = support::startUiScene();
    engine::Files::getInstance()->setSearchPaths({GAME_DATA_DIR "/app/image", GAME_DATA_DIR "/app"});
    {
        support::SampleField battle(*scene, full);
        TestClock::advance(1.0f);  // the born rushes end
        battle.launch();
        int frame = 0;
        for (auto _ : state) {
            if (++frame % FramesBetweenHits == 0) battle.hitAll();
            TestClock::step(Frame);
        }
        state.counters["children"] = static_cast<double>(battle.field->childCount());
    }
    support::stopUiScene();
}

void BM_FullBattleFieldFrame(benchmark::State& state) { frames(state, true); }
void BM_EmptyBattleFieldFrame(benchmark::State& state) { frames(state, false); }

BENCHMARK(BM_FullBattleFieldFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyBattleFieldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
