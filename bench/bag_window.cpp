// Opening the bag window with all 96 cells filled, and its redraw after a bag update that changed
// one stack, next to adding and drawing 96 plain sprites of the same icons.
#include <benchmark/benchmark.h>

#include <string>

#include "dal/Bag.h"
#include "dal/FrontServer.h"
#include "dal/Novice.h"
#include "engine/Files.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/ItemInfo.h"
#include "entities/TemplateLoader.h"
#include "support/UiResources.h"
#include "testing/EngineFixture.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "ui/bag/BagWindow.h"

#include "WindowBench.h"

namespace {

using engine::testing::TestClock;

constexpr int Cells = 96;
// Picked by `i % 8`, so 96 cells hold twelve of each. Every id must be in the parsed tables,
// because the looked-up template is used at once.
constexpr std::uint32_t Templates[] = {1001, 1002, 1004, 1005, 2001, 2002, 2101, 2302};

struct Bench {
    Bench() {
        engine::Files::getInstance()->setResourceRoot(GAME_DATA_DIR "/app/");
        entities::TemplateLoader::getInstance()->parse();
        scene = support::startUiScene();
        engine::testing::setLenientResources(engine::Size(64, 64));
        session = dal::FrontServer::getInstance();
        dal::gNovice->step = entities::FORCE_NOVICE_DONE;
        dal::gBag->openCount = Cells;
        for (int i = 0; i < Cells; ++i) {
            const entities::ItemTpl* tpl = entities::TemplateLoader::getInstance()->findItemTpl(Templates[i % 8]);
            entities::ItemInfo* item = nullptr;
            // The template decides the class of the item; only the other kind gets a stack count
            // here.
            if (tpl->toItemEquipTpl()) {
                item = new entities::ItemEquipInfo();
            } else {
                auto* prop = new entities::ItemPropInfo();
                prop->count = 3;
                item = prop;
            }
            item->tpl = tpl;
            // Uids run from 1 to 96, distinct and never zero.
            item->uid = static_cast<std::uint64_t>(i) + 1;
            item->grid = static_cast<std::uint16_t>(dal::Bag::FirstBagGrid + i);
            dal::gBag->grids[item->grid] = item;
        }
    }
    ~Bench() {
        // The scene goes before the loader, since the items its windows show point at the loader's
        // templates.
        bench::closeScene(scene);
        entities::TemplateLoader::destroyInstance();
    }

    // Declared first, so the engine is up before the constructor body runs and goes down after the
    // destructor body.
    engine::testing::EngineFixture engineState;
    engine::Scene* scene = nullptr;
    dal::FrontServer* session = nullptr;
};

void BM_OpenBagWith96Cells(benchmark::State& state) {
    Bench bench;
    bench::timeOpening(state, bench.scene, [] { ui::bag::BagWindow::open(0); });
}
BENCHMARK(BM_OpenBagWith96Cells)->Unit(benchmark::kMillisecond);

void BM_BagRedrawAfterAnUpdate(benchmark::State& state) {
    Bench bench;
    ui::bag::BagWindow::open(0);
    // The opening and its first frame run before the timed loop, which leaves only the redraw on
    // the clock.
    TestClock::runFrames(1);
    // Cell 4 was filled from `Templates[4]`, id 2001. The cast holds only while that template is
    // not equipment, so reordering the table can break it.
    auto* rubies = static_cast<entities::ItemPropInfo*>(dal::gBag->grids[dal::Bag::FirstBagGrid + 4]);
    for (auto _ : state) {
        // Steps through 1 to 9 and wraps: 3 becomes 4, 9 becomes 1. The count thus changes on each
        // pass and never reaches zero.
        rubies->count = static_cast<std::uint16_t>(rubies->count % 9 + 1);
        dal::gBag->bagUpdateEvent.trigger();
        TestClock::runFrames(1);
    }
}
BENCHMARK(BM_BagRedrawAfterAnUpdate)->Unit(benchmark::kMillisecond);

void BM_Add96PlainSprites(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        engine::Node* node = engine::Node::create();
        for (int i = 0; i < Cells; ++i) {
            const entities::ItemTpl* tpl = entities::TemplateLoader::getInstance()->findItemTpl(Templates[i % 8]);
            engine::Sprite* sprite = engine::Sprite::create("items/" + tpl->icon);
            // Twelve places, four across and three down, used again and again: sprite 13 gets
            // column 1 and row 3 % 3 = 0, the place of sprite 1. The 96 sprites therefore lie
            // eight deep.
            sprite->setPosition(97.0f * static_cast<float>(i % 4), -97.0f * static_cast<float>(i / 4 % 3));
            node->addChild(sprite);
        }
        bench.scene->addChild(node);
        TestClock::runFrames(1);
        // Taking the sprites away is off the clock, and the next pass starts without them.
        state.PauseTiming();
        node->removeFromParent();
        TestClock::runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Add96PlainSprites)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
