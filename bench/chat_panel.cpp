// A world line arriving while the chat list shows n lines (mixed lengths, every fifth with an
// item link): the list's rebuild next to plain labels of the same texts, at 50 lines and at the
// list's row bound.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "dal/FrontServer.h"
#include "dal/Friends.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "entities/ChatInfo.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "support/UiResources.h"
#include "testing/EngineFixture.h"
#include "testing/TestClock.h"
#include "ui/friends/ChatItem.h"
#include "ui/friends/ChatItemList.h"

namespace {

// These three shape the plain labels only; the chat list is not given them.
constexpr float kFontSize = 20;
constexpr float kWidth = 617;
constexpr const char* kFont = "HelveticaNeue-Bold";

// Line i: 5 to 45 characters, some wide; every fifth shows item 1001 by name.
std::string lineText(int i, const std::string& itemName) {
    std::string text;
    const int characters = 5 + (i * 7) % 41;
    // The wide character is three bytes of UTF-8, so bytes outnumber characters. Where both tests
    // match, as at c = 29, the wide one wins over the space.
    for (int c = 0; c < characters; ++c) text += (c % 6 == 5) ? "\xE6\x98\x9F" : (c % 5 == 4 ? " " : "w");
    return i % 5 == 0 ? text + " " + itemName : text;
}

struct World {
    engine::testing::EngineFixture engineState;
    dal::FrontServer* session = nullptr;
    std::string itemName;

    World() {
        engine::Files::getInstance()->setResourceRoot(GAME_DATA_DIR "/app/");
        entities::TemplateLoader::getInstance()->parse();
        support::startUiScene();
        session = dal::FrontServer::getInstance();
        const entities::ItemTpl* tpl = entities::gTemplate->findItemTpl(1001);
        // Without template 1001 the linked lines still get a word at the end, so the text keeps
        // its shape.
        itemName = tpl ? tpl->name : "item";
    }
    ~World() {
        // The session was made last and is dropped first.
        dal::FrontServer::destroyInstance();
        support::stopUiScene();
    }
    // Appends to the session's world chat, so a second call would add to the lines already there.
    void fill(int lines) {
        for (int i = 0; i < lines; ++i) {
            auto* line = new entities::ChatInfo;
            line->chatType = entities::CHAT_WORLD;
            line->senderUid = 2000 + static_cast<std::uint32_t>(i);
            // Thirteen names recur, while the sender uids above differ from line to line.
            line->senderNickname = "player" + std::to_string(i % 13);
            line->message = lineText(i, itemName);
            if (i % 5 == 0) {
                line->linkedItemTplid = 1001;
                line->linkedItemUid = 900 + static_cast<std::uint64_t>(i);
            }
            dal::gFriends->worldChats.push_back(line);
        }
    }
};

void BM_ChatListRebuild(benchmark::State& state) {
    World world;
    world.fill(static_cast<int>(state.range(0)));
    ui::friends::ChatItemList* list = ui::friends::ChatItemList::create();
    // The list is given no parent, so this reference keeps it alive while the pool is drained in
    // each pass; the release() after the loop balances it.
    list->retain();
    for (auto _ : state) {
        list->refresh(entities::CHAT_WORLD, 0, false);
        benchmark::DoNotOptimize(list->getContainer()->getChildren().size());
        // What the pass left in the pool is let go off the clock and does not pile up from one
        // pass to the next.
        state.PauseTiming();
        engine::testing::TestClock::drainPool();
        state.ResumeTiming();
    }
    list->release();
}
BENCHMARK(BM_ChatListRebuild)->Arg(50)->Arg(static_cast<int>(ui::friends::ChatItemList::kMaxRows))->Unit(benchmark::kMicrosecond);

void BM_PlainLabelsOfTheSameTexts(benchmark::State& state) {
    World world;
    const int lines = static_cast<int>(state.range(0));
    std::vector<std::string> texts;
    // Built ahead of the loop so that joining strings is not timed. The name and text follow the
    // same formulas as fill().
    for (int i = 0; i < lines; ++i) texts.push_back("[World][player" + std::to_string(i % 13) + "]: " + lineText(i, world.itemName));
    for (auto _ : state) {
        engine::Node* container = engine::Node::create();
        float y = 0;
        for (const std::string& text : texts) {
            engine::Label* label = engine::Label::create(text, kFont, kFontSize, engine::Size(kWidth, 0), engine::TextHAlignment::Left);
            // y grows before the label is placed, with a gap of 5: heights of 24 and 48 give
            // positions 29 and 82.
            y += label->getContentSize().height + 5;
            label->setPosition(0, y);
            container->addChild(label);
        }
        benchmark::DoNotOptimize(container->getChildren().size());
        state.PauseTiming();
        engine::testing::TestClock::drainPool();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlainLabelsOfTheSameTexts)->Arg(50)->Arg(static_cast<int>(ui::friends::ChatItemList::kMaxRows))->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
