// One quest update (reply 900, one quest) arriving while the quest window is open, over 5,000
// stored quests against none: what the stored list costs the window's redraw of an update.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <vector>

#include "dal/Quest.h"
#include "entities/TemplateLoader.h"
#include "support/ReplyFeed.h"
#include "support/TableSet.h"
#include "testing/EngineFixture.h"
#include "testing/TestClock.h"
#include "ui/quest/QuestWindow.h"

#include "WindowBench.h"

namespace {

using engine::testing::TestClock;

constexpr int StoredQuests = 5000;
// The stored ids run from 10001 to 15000, clear of UpdatedId, so the update never lands on a
// stored quest.
constexpr std::uint32_t FirstStoredId = 10001;
// Has to match the quest_id of the first quest that writeTables puts in the table.
constexpr std::uint32_t UpdatedId = 2;

// The sample quests plus the stored ones, main and side quests by turns.
void writeTables(support::TableSet& tables) {
    std::ostringstream quests;
    quests << R"(<?xml version="1.0" encoding="utf-8"?><quests>)";
    quests << R"(<quest quest_id="2" name="Wolf hunt" description="Kill 5 forest wolves" type="2" cond_type="5" count="5")"
              R"( param1="101" param2="0" param3="0" track="false" bounty_title="" daily_extra="10"><drops/></quest>)";
    for (int i = 0; i < StoredQuests; ++i)
        quests << R"(<quest quest_id=")" << FirstStoredId + static_cast<std::uint32_t>(i) << R"(" name="Quest )" << i
               << R"(" description="Do it" type=")" << 1 + i % 2
               << R"(" cond_type="5" count="5" param1="101" param2="0" param3="0" track="true" bounty_title="")"
                  R"( daily_extra="0"><drops/></quest>)";
    quests << "</quests>";
    tables.write("tpl/quest.xml", quests.str());
}

// The body of reply 900 with one quest at that progress.
std::vector<std::uint8_t> updateBody(std::uint16_t progress) {
    std::vector<std::uint8_t> body;
    support::putWord(body, 1);
    // The id goes in low byte first: 2 becomes 2, 0, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) body.push_back(static_cast<std::uint8_t>(UpdatedId >> shift));
    support::putWord(body, progress);
    support::putWord(body, 5);
    body.push_back(0);
    return body;
}

struct Bench {
    // The order matters: the table must be parsed before findQuest can look quests up, and the
    // list is filled before the window opens so that its first frame already covers it.
    explicit Bench(int stored) {
        writeTables(tables);
        tables.parse();
        screen.start(engine::Size(64, 64));
        // Set by hand, as no reply carrying the quest list is fed in here.
        dal::gQuest->questListLoaded = true;
        for (int i = 0; i < stored; ++i) {
            const std::uint32_t id = FirstStoredId + static_cast<std::uint32_t>(i);
            // Each stored quest needs its table entry, so stored must not exceed StoredQuests.
            dal::gQuest->quests[id] = std::make_unique<entities::QuestInfo>(
                entities::QuestInfo{entities::TemplateLoader::getInstance()->findQuest(id), 1, 5, false});
        }
        ui::quest::QuestWindow::open();
        TestClock::runFrames(1);
    }

    engine::testing::EngineFixture engineState;
    support::TableSet tables;
    bench::WindowBench screen;
};

void BM_OneQuestUpdateWithTheWindowOpen(benchmark::State& state) {
    Bench bench(static_cast<int>(state.range(0)));
    // Two bodies used by turns, so each reply brings a progress different from the one before.
    const std::vector<std::uint8_t> bodies[] = {updateBody(1), updateBody(2)};
    std::size_t turn = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t>& body = bodies[turn++ % 2];
        // The frame is run inside the timed loop, so redraw work left for the next frame is
        // counted with the reply.
        support::dispatchReply(*bench.screen.session, 900, body.data(), body.size());
        TestClock::runFrames(1);
    }
}
BENCHMARK(BM_OneQuestUpdateWithTheWindowOpen)->ArgName("stored")->Arg(0)->Arg(StoredQuests)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
