// The peak heap of two scenes with the sample art: the main city after the demo's earlier windows
// loaded their sheets, with the guild window open; and a full battle field in the middle of its
// fight. Each is measured with the texture cache's pixel budget and, in the same run, with no
// budget (every decoded picture held, as before the budget), the reference.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>

#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Novice.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "entities/TemplateLoader.h"
#include "scene/main/MainScene.h"
#include "support/SampleField.h"
#include "testing/EngineFixture.h"
#include "testing/TestClock.h"
#include "ui/guild/GuildWindow.h"

#include "WindowBench.h"

namespace {

// Bytes the program's operator new holds now, and the most it held since the last reset.
std::atomic<std::size_t> g_held{0};
std::atomic<std::size_t> g_peak{0};

void countIn(void* block) {
    const std::size_t now = g_held += malloc_usable_size(block);
    std::size_t peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
}

void countOut(void* block) {
    if (block) g_held -= malloc_usable_size(block);
}

}  // namespace

// The replacements allocate with malloc and free with free; seen inlined into the library's
// allocators, that pairing reads as a mismatch to the compiler.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    countIn(block);
    return block;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept {
    countOut(block);
    std::free(block);
}
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { operator delete(block); }

namespace {

using engine::testing::TestClock;

constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr std::size_t kNoBudget = std::numeric_limits<std::size_t>::max();
// The modules whose windows the demo's city walk opens before the guild window, in that order.
constexpr UI_MODULE kEarlierWindows[] = {UI_MODULE_ARMY,  UI_MODULE_HELP,  UI_MODULE_SUBJECT, UI_MODULE_MAZE,
                                         UI_MODULE_STORY, UI_MODULE_UPGRADE, UI_MODULE_SIGN,  UI_MODULE_SPELL};

// The engine, the tables and the sample art; a scene of its own (no placeholder sheets).
struct Stage {
    explicit Stage(std::size_t budget) {
        engine::Files::getInstance()->setResourceRoot(GAME_DATA_DIR "/app/");
        engine::Files::getInstance()->setSearchPaths({GAME_DATA_DIR "/app/image", GAME_DATA_DIR "/app"});
        engine::TextureCache::getInstance()->setPixelBudget(budget);
        entities::TemplateLoader::getInstance()->parse();
        dal::FrontServer::getInstance();
        dal::gNovice->step = entities::FORCE_NOVICE_DONE;
        scene = engine::Scene::create();
        engine::Director::getInstance()->runScene(scene);
        TestClock::runFrames(1);
    }
    ~Stage() {
        bench::closeScene(scene);
        entities::TemplateLoader::destroyInstance();
    }

    engine::testing::EngineFixture engineState;
    engine::Scene* scene = nullptr;
};

void report(benchmark::State& state, std::size_t start) {
    state.counters["peak_MB"] = static_cast<double>(g_peak.load() - start) / kMegabyte;
    state.counters["pixels_MB"] = static_cast<double>(engine::TextureCache::getInstance()->heldPixelBytes()) / kMegabyte;
}

void cityWithAWindow(benchmark::State& state, std::size_t budget) {
    for (auto _ : state) {
        g_peak = g_held.load();
        const std::size_t start = g_held.load();
        Stage stage(budget);
        stage.scene->addChild(scene::MainScene::create(), 0);
        for (UI_MODULE module : kEarlierWindows) SpriteFrameMgr::getInstance()->addSpriteFrameFile(module);
        ui::guild::GuildWindow::open();
        TestClock::runFrames(2);
        report(state, start);
    }
}

void fullBattle(benchmark::State& state, std::size_t budget) {
    for (auto _ : state) {
        g_peak = g_held.load();
        const std::size_t start = g_held.load();
        Stage stage(budget);
        {
            support::SampleField battle(*stage.scene, true);
            TestClock::advance(1.0f);  // the born rushes end
            battle.launch();
            battle.hitAll();
            TestClock::runFrames(60);
            report(state, start);
        }
    }
}

void BM_CityWithGuildWindowPeakHeap(benchmark::State& state) {
    cityWithAWindow(state, engine::TextureCache::kDefaultPixelBudget);
}
void BM_CityWithGuildWindowPeakHeapNoBudget(benchmark::State& state) { cityWithAWindow(state, kNoBudget); }
void BM_FullBattlePeakHeap(benchmark::State& state) { fullBattle(state, engine::TextureCache::kDefaultPixelBudget); }
void BM_FullBattlePeakHeapNoBudget(benchmark::State& state) { fullBattle(state, kNoBudget); }

BENCHMARK(BM_CityWithGuildWindowPeakHeap)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CityWithGuildWindowPeakHeapNoBudget)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FullBattlePeakHeap)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FullBattlePeakHeapNoBudget)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
