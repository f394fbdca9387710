// The star divination area (24 results) and the star bag (24 places) redrawn on their service
// events, where every star cell asks for its animation file again, next to the same number of
// sprites playing animations taken once from the cache, in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dal/FrontServer.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Files.h"
#include "engine/IntervalActions.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/TemplateLoader.h"
#include "support/AvatarArt.h"
#include "support/ReplyFeed.h"
#include "support/UiResources.h"
#include "testing/EngineFixture.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "ui/LayoutBox.h"
#include "ui/horoscope/HoroscopeWindow.h"
#include "ui/horoscope/StarFortuneWindow.h"

namespace {

using engine::testing::TestClock;

// Both reply bodies and the reference loop use this count, so the three figures cover equally many
// stars, and the 3 by 8 grid of the reference holds exactly 24.
constexpr int Stars = 24;
constexpr std::uint16_t PoolReply = 1520;
constexpr std::uint16_t BagReply = 1501;
const char* const Icons[] = {"star_ram", "star_bull", "star_twins", "star_crab"};

// Writes the low half first: 0x00010002 goes out as the word 2, then the word 1.
void putLong(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    support::putWord(bytes, static_cast<std::uint16_t>(value & 0xFFFF));
    support::putWord(bytes, static_cast<std::uint16_t>(value >> 16));
}

struct Bench {
    // The resource root comes before the parse, and the figures are registered before any
    // benchmark opens a window or looks an animation up. Both bodies are built once here, so no
    // pass pays for encoding.
    Bench() {
        engine::Files::getInstance()->setResourceRoot(GAME_DATA_DIR "/app/");
        entities::TemplateLoader::getInstance()->parse();
        scene = support::startUiScene();
        engine::testing::setLenientResources(engine::Size(40, 40));
        for (const char* icon : Icons) support::registerFigure(std::string("effect/zx/") + icon, 53, 53);
        session = dal::FrontServer::getInstance();
        // The sample's four stars in turn: the pool by key, the bag by place (0-7 worn, 10-25).
        support::putWord(pool, Stars);
        support::putWord(bag, Stars);
        for (int i = 0; i < Stars; ++i) {
            // Cycles through 1 to 4, so i = 0 and i = 4 both give 1, and each of the four stars
            // appears six times.
            const auto tplid = static_cast<std::uint16_t>(1 + i % 4);
            // Keys run from 1 to 24 without repeats.
            support::putWord(pool, static_cast<std::uint16_t>(i + 1));
            support::putWord(pool, tplid);
            pool.push_back(1);
            putLong(pool, 0);
            // Skips places 8 and 9: i = 7 stays at 7, i = 8 goes to 10 and i = 23 to 25.
            support::putWord(bag, static_cast<std::uint16_t>(i < 8 ? i : i + 2));
            support::putWord(bag, tplid);
            bag.push_back(1);
            putLong(bag, 0);
            // A bag record has this one byte more than a pool record, 10 bytes against 9.
            bag.push_back(0);
        }
        // The bag body ends with a further word after its records, which makes 2 + 24 * 10 + 2 =
        // 244 bytes; the pool body has none and takes 218.
        support::putWord(bag, 0);
    }
    // The windows leave the scene, and one more frame runs, while the session still exists; only
    // then are the session and the scene torn down.
    ~Bench() {
        scene->removeAllChildren();
        TestClock::runFrames(1);
        dal::FrontServer::destroyInstance();
        support::stopUiScene();
    }
    // The opcode and the body must match: PoolReply goes with pool, BagReply with bag.
    void redraw(std::uint16_t opcode, const std::vector<std::uint8_t>& body) {
        support::dispatchReply(*session, opcode, body.data(), body.size());
    }

    // Declared first, so it is built before the constructor body touches the engine and destroyed
    // after everything else here.
    engine::testing::EngineFixture engineState;
    engine::Scene* scene = nullptr;
    dal::FrontServer* session = nullptr;
    std::vector<std::uint8_t> pool;
    std::vector<std::uint8_t> bag;
};

void BM_DivinationAreaRedraw(benchmark::State& state) {
    Bench bench;
    ui::horoscope::HoroscopeWindow::open();
    // Runs the window's first frame before the loop, so opening is left out of the figure.
    TestClock::runFrames(1);
    for (auto _ : state) {
        bench.redraw(PoolReply, bench.pool);
        state.PauseTiming();
        // Objects released by the pass are freed with the timer stopped, and they don't pile up
        // over the passes.
        TestClock::drainPool();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DivinationAreaRedraw)->Unit(benchmark::kMicrosecond);

void BM_StarBagRedraw(benchmark::State& state) {
    Bench bench;
    ui::horoscope::StarFortuneWindow::open();
    TestClock::runFrames(1);
    for (auto _ : state) {
        bench.redraw(BagReply, bench.bag);
        state.PauseTiming();
        TestClock::drainPool();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StarBagRedraw)->Unit(benchmark::kMicrosecond);

// The reference: as many sprites in the same grid, their animations looked up once.
void BM_CachedAnimationSprites(benchmark::State& state) {
    Bench bench;
    // Filled in the order of Icons, so index i % 4 picks the same star as tplid 1 + i % 4 in the
    // replies.
    std::vector<engine::Animation*> animations;
    for (const char* icon : Icons)
        animations.push_back(engine::AnimationCache::getInstance()->animationByName(std::string("effect/zx/") + icon));
    ui::LayoutBox* area = ui::LayoutBox::create();
    bench.scene->addChild(area);
    for (auto _ : state) {
        // Dropping the 24 sprites of the previous pass is timed too; the first pass finds the area
        // empty.
        area->removeAllChildren();
        for (int i = 0; i < Stars; ++i) {
            engine::Sprite* sprite = engine::Sprite::create();
            // Each sprite gets its own actions over a shared animation, so the lookup by name is
            // all that is saved here.
            sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animations[i % 4])));
            area->addChild(sprite);
        }
        area->layoutWithGrid(3, 8, 60, 40);
        state.PauseTiming();
        TestClock::drainPool();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CachedAnimationSprites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
