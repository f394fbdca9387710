// Paging through 500 filled item slots (42 pages of 12) frame by frame under a drag, next to the
// same number of plain sprites of the same icons; and displayItem over 500 item instances.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "dal/Character.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/ItemInfo.h"
#include "support/UiResources.h"
#include "testing/EngineFixture.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/PageView.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemSlotCollection.h"

namespace {

using engine::testing::TestClock;
using engine::testing::TouchInput;

constexpr int Items = 500;
constexpr int PerPage = 12;
// Rounds up: (500 + 11) / 12 is 42, and the last page holds the remaining 8 items.
constexpr int Pages = (Items + PerPage - 1) / PerPage;  // 42
const char* const Icons[] = {"a.png", "b.png", "c.png", "d.png"};

struct Bench {
    Bench() {
        scene = support::startUiScene();
        // Registered under the same "items/" names that the plain sprites ask for.
        for (const char* icon : Icons) engine::testing::registerImage(std::string("items/") + icon, 64, 64);
        for (int i = 0; i < Items; ++i) {
            auto tpl = std::make_unique<entities::ItemEquipTpl>();
            tpl->kind = 1;
            tpl->tplid = 1000 + static_cast<uint32_t>(i);
            // Qualities 2, 3 and 4 in turn.
            tpl->quality = 2 + i % 3;
            tpl->icon = Icons[i % 4];
            tpl->maxStrength = 10;
            auto item = std::make_unique<entities::ItemEquipInfo>();
            // The pointer has to be taken before the move below empties tpl. Moving the owner
            // leaves the template at the same address, so it stays good.
            item->tpl = tpl.get();
            item->uid = static_cast<uint64_t>(i) + 1;
            templates.push_back(std::move(tpl));
            items.push_back(std::move(item));
        }
    }
    ~Bench() { support::stopUiScene(); }

    // Drags one page width to the left over 20 frames, then lets the turn finish.
    void turnAllPages() {
        const engine::Point centre(480, 320);
        // One turn fewer than there are pages: 41 drags lead from the first page to the last.
        for (int page = 0; page + 1 < Pages; ++page) {
            TouchInput::drag(centre, centre + engine::Point(-200, 0), 20);
            TestClock::runFrames(20);
        }
    }

    // Order matters here: members are destroyed from the bottom up, so the items go before the
    // templates they point at and the engine goes last.
    engine::testing::EngineFixture engineState;
    engine::Scene* scene = nullptr;
    dal::Character character;
    std::vector<std::unique_ptr<entities::ItemEquipTpl>> templates;
    std::vector<std::unique_ptr<entities::ItemEquipInfo>> items;
};

ui::PageView* pagesOf(const std::vector<engine::Node*>& pages) {
    engine::Array* array = engine::Array::create();
    for (engine::Node* page : pages) array->add(page);
    return ui::PageView::createWithPages(array);
}

// Shows the pages in a page view on the bench's scene and turns through them once per iteration.
void turnPages(benchmark::State& state, Bench& bench, const std::vector<engine::Node*>& pages) {
    ui::PageView* view = pagesOf(pages);
    view->setPosition(480, 320);
    bench.scene->addChild(view);
    for (auto _ : state) {
        // The pass before ended on the last page, so each one starts by jumping back to the first.
        // The jump is on the clock for both kinds of page.
        view->turnToPage(0, false);
        bench.turnAllPages();
        benchmark::DoNotOptimize(view->getCurrentPage());
    }
}

void BM_PageThroughItemSlots(benchmark::State& state) {
    Bench bench;
    std::vector<engine::Node*> pages;
    for (int page = 0; page < Pages; ++page) {
        ui::bag::ItemSlotCollection* collection = ui::bag::ItemSlotCollection::create();
        // The second test ends the last page early: page 41 starts at item 492 and fills slots 0
        // to 7.
        for (int i = 0; i < PerPage && page * PerPage + i < Items; ++i) {
            collection->findSlot(static_cast<unsigned>(i))->displayItem(*bench.items[page * PerPage + i], true);
        }
        pages.push_back(collection);
    }
    turnPages(state, bench, pages);
}
BENCHMARK(BM_PageThroughItemSlots)->Unit(benchmark::kMillisecond);

void BM_PageThroughPlainSprites(benchmark::State& state) {
    Bench bench;
    std::vector<engine::Node*> pages;
    for (int page = 0; page < Pages; ++page) {
        engine::Node* node = engine::Node::create();
        // A bare node has no size of its own, so the page is given one.
        node->setContentSize(engine::Size(383, 286));
        for (int i = 0; i < PerPage && page * PerPage + i < Items; ++i) {
            // The same index rule as in Bench, so a sprite shows the icon of the item that the
            // slot in its place would show.
            engine::Sprite* sprite = engine::Sprite::create(std::string("items/") + Icons[(page * PerPage + i) % 4]);
            // Four columns and as many rows as needed, 97 apart; `i / 4` is whole division and
            // gives the row. Sprite 5 is in column 1, row 1, at (-12.5, 46).
            sprite->setPosition(-109.5f + 97 * (i % 4), 143 - 97.0f * (i / 4));
            node->addChild(sprite);
        }
        pages.push_back(node);
    }
    turnPages(state, bench, pages);
}
BENCHMARK(BM_PageThroughPlainSprites)->Unit(benchmark::kMillisecond);

void BM_DisplayItem500(benchmark::State& state) {
    Bench bench;
    ui::bag::ItemSlot* slot = ui::bag::ItemSlot::create();
    // The scene holds the slot, which keeps it alive when the pool is drained below.
    bench.scene->addChild(slot);
    for (auto _ : state) {
        // One slot is refilled with item after item, so the reported time is for 500 calls; divide
        // by 500 for one.
        for (const auto& item : bench.items) slot->displayItem(*item, true);
        state.PauseTiming();
        // Drained off the clock after each round of 500, so leftovers neither count nor gather.
        TestClock::drainPool();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DisplayItem500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
