// Opening the story window on 30 chapters passed in every mode, next to adding as many plain
// sprites and labels (a marker and a name for each stage of the three modes).
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "dal/Character.h"
#include "dal/Story.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "support/TableSet.h"
#include "testing/EngineFixture.h"
#include "testing/TestClock.h"
#include "ui/story/StoryWindow.h"

#include "WindowBench.h"

namespace {

using engine::testing::TestClock;

constexpr int Chapters = 30;
constexpr int Modes = 3;

// Unique while the mode stays below 10: chapter 12 in mode 3 gives 123. The largest id, 303, fits
// the 16-bit key of the progress map.
int storyId(int chapter, int mode) { return chapter * 10 + mode; }

// Chapters 1 to 30, each one stage per mode, and a display rule placing them.
void writeTables(support::TableSet& tables) {
    std::ostringstream story;
    std::ostringstream rules;
    story << "<story><chapters>";
    rules << "<rules>";
    for (int c = 1; c <= Chapters; ++c) {
        // Each chapter names the one before it, so the 30 form a chain; chapter 1 names 0, which
        // has no row.
        story << R"(<chapter chapter_id=")" << c << R"(" pre_chapter_id=")" << c - 1 << R"(" name="Chapter )" << c
              << R"(" level_min="1" level_max="10"><normal><drops/></normal><hero><drops/></hero></chapter>)";
        // The three ids must be those of the story rows written below: chapter 2 refers to 21, 22
        // and 23.
        rules << R"(<chapter id=")" << c << R"(" name="chapter_title1"><story normal=")" << storyId(c, 1) << R"(" hero=")"
              << storyId(c, 2) << R"(" hell=")" << storyId(c, 3) << R"(" x="0" y="0" image="stage_icon"/></chapter>)";
    }
    story << "</chapters><stories>";
    for (int c = 1; c <= Chapters; ++c)
        for (int m = 1; m <= Modes; ++m)
            story << R"(<story story_id=")" << storyId(c, m) << R"(" chapter_id=")" << c << R"(" map_id="1" mode=")" << m
                  << R"(" name="Stage" level_min="1" level_max="5"><drops/></story>)";
    story << "</stories></story>";
    rules << "</rules>";
    tables.write("tpl/story.xml", story.str());
    tables.write("config/chapterDisplayRules.xml", rules.str());
}

struct Bench {
    // The tables must be on disk before the parse. Level and progress are filled in last, still
    // ahead of any window opening.
    Bench() {
        writeTables(tables);
        tables.parse();
        screen.start(engine::Size(64, 64));
        // Above every level_max in the generated tables, which is 10 for chapters and 5 for
        // stages.
        dal::gCharacter->selfInfo.level = 60;
        // Covers all 90 stages, since a stage without an entry would not count as passed.
        for (int c = 1; c <= Chapters; ++c)
            for (int m = 1; m <= Modes; ++m) dal::gStory->progress[static_cast<std::uint16_t>(storyId(c, m))] = 3;
    }

    engine::testing::EngineFixture engineState;
    support::TableSet tables;
    bench::WindowBench screen;
};

void BM_OpenStoryWindowOn30Chapters(benchmark::State& state) {
    Bench bench;
    // The tables, the parse and the progress are set up before this call, so they stay out of the
    // timed opening.
    bench::timeOpening(state, bench.screen.scene, [] { ui::story::StoryWindow::open(0); });
}
BENCHMARK(BM_OpenStoryWindowOn30Chapters)->Unit(benchmark::kMillisecond);

void BM_AddAsManyPlainSpritesAndLabels(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        engine::Node* node = engine::Node::create();
        // 30 * 3 = 90 turns, each adding one sprite and one label.
        for (int i = 0; i < Chapters * Modes; ++i) {
            engine::Sprite* marker = engine::Sprite::create("stage_icon");
            // Ten markers to a row, with integer division picking the row: i = 37 lands in column
            // 7 of row 3, at (630, -270).
            marker->setPosition(90.0f * static_cast<float>(i % 10), -90.0f * static_cast<float>(i / 10));
            node->addChild(marker);
            engine::Label* name = engine::Label::create("Stage", "HelveticaNeue", 18);
            name->setPosition(marker->getPosition());
            node->addChild(name);
        }
        bench.screen.scene->addChild(node);
        // The first frame with the new nodes belongs to the timed part.
        TestClock::runFrames(1);
        state.PauseTiming();
        // Removal and the frame after it are untimed, and the next pass starts without the nodes
        // of this one.
        node->removeFromParent();
        TestClock::runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddAsManyPlainSpritesAndLabels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
