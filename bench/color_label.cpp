// Layout of a 2,000-character multi-colour label (mixed runs, width 300) next to one plain wrapping
// label of the same text and width.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Label.h"
#include "testing/EngineFixture.h"
#include "testing/TestClock.h"
#include "ui/ColorLabel.h"

namespace {

constexpr float kWidth = 300;
constexpr float kFontSize = 20;
constexpr const char* kFont = "HelveticaNeue";

// Runs of 1 to 7 words of 3 to 9 letters, every fourth word in wide characters, 2,000 in all.
std::vector<ui::LabelInfo> mixedRuns() {
    std::vector<ui::LabelInfo> runs;
    size_t characters = 0;
    for (int run = 0; characters < 2000; ++run) {
        std::string text;
        // Run 0 has one word, run 6 has seven and run 7 is back to one. The limit is tested before
        // a word, not inside it, so the last word is finished and the total can pass 2,000 by up
        // to nine.
        for (int word = 0; word <= run % 7 && characters < 2000; ++word) {
            // The comma puts both steps under the `if`: a space is counted only when it is added.
            if (!text.empty()) text += ' ', ++characters;
            const int letters = 3 + (run + word) % 7;
            // Counts characters, not bytes; a wide one adds three bytes but one to the count.
            for (int i = 0; i < letters; ++i, ++characters) text += (word % 4 == 3) ? "\xE6\x98\x9F" : "a";
        }
        // The red value wraps at 256: run 9 gives 270, stored as 14.
        runs.push_back({text, engine::Rgb{static_cast<unsigned char>(run * 30), 200, 120}});
    }
    return runs;
}

std::string joined(const std::vector<ui::LabelInfo>& runs) {
    std::string text;
    // The runs carry no space at their ends, so one is put between them here; these are not in the
    // count of mixedRuns().
    for (const ui::LabelInfo& run : runs) text += (text.empty() ? "" : " ") + run.text;
    return text;
}

void BM_ColorLabelLayout(benchmark::State& state) {
    engine::testing::EngineFixture engineState;
    const std::vector<ui::LabelInfo> runs = mixedRuns();
    for (auto _ : state) {
        // A new label for each pass, so no layout is carried over from the last one.
        ui::ColorLabel* label = ui::ColorLabel::create();
        label->setString(runs, kWidth, kFontSize, kFont);
        benchmark::DoNotOptimize(label->getContentSize());
        state.PauseTiming();
        engine::testing::TestClock::drainPool();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColorLabelLayout)->Unit(benchmark::kMicrosecond);

void BM_PlainLabelLayout(benchmark::State& state) {
    engine::testing::EngineFixture engineState;
    // Joined once before the loop, so only the label's own work is timed.
    const std::string text = joined(mixedRuns());
    for (auto _ : state) {
        engine::Label* label =
            engine::Label::create(text, kFont, kFontSize, engine::Size(kWidth, 0), engine::TextHAlignment::Left);
        benchmark::DoNotOptimize(label->getContentSize());
        state.PauseTiming();
        engine::testing::TestClock::drainPool();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlainLabelLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
