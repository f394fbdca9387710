// Cost of shared::Event::trigger with 1 and 10 handlers and of one bound shared::function call,
// each next to the same calls through std::function; the ratios are printed after the table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shared/Event.h"

namespace {

struct Target {
    int sum = 0;
    void onValue(int x) { sum += x; }
};

void BM_EventTrigger(benchmark::State& state) {
    Target target;
    shared::Event<void(int)> event;
    for (int64_t i = 0; i < state.range(0); ++i) event.attach(shared::bind(&Target::onValue, &target));
    for (auto _ : state) {
        event.trigger(1);
        benchmark::DoNotOptimize(target.sum);
    }
}

void BM_StdFunctionLoop(benchmark::State& state) {
    Target target;
    std::vector<std::function<void(int)>> handlers;
    for (int64_t i = 0; i < state.range(0); ++i) handlers.emplace_back([&target](int x) { target.onValue(x); });
    for (auto _ : state) {
        for (const auto& handler : handlers) handler(1);
        benchmark::DoNotOptimize(target.sum);
    }
}

void BM_BoundCall(benchmark::State& state) {
    Target target;
    shared::function<void(int)> call = shared::bind(&Target::onValue, &target);
    for (auto _ : state) {
        call(1);
        benchmark::DoNotOptimize(target.sum);
    }
}

void BM_StdFunctionCall(benchmark::State& state) {
    Target target;
    std::function<void(int)> call = [&target](int x) { target.onValue(x); };
    for (auto _ : state) {
        call(1);
        benchmark::DoNotOptimize(target.sum);
    }
}

BENCHMARK(BM_EventTrigger)->Arg(1)->Arg(10);
BENCHMARK(BM_StdFunctionLoop)->Arg(1)->Arg(10);
BENCHMARK(BM_BoundCall);
BENCHMARK(BM_StdFunctionCall);

// Console table plus one "ratio:" line per pair, from the times of this same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.iterations > 0) nanosPerCall_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        printRatio("BM_EventTrigger/1", "BM_StdFunctionLoop/1");
        printRatio("BM_EventTrigger/10", "BM_StdFunctionLoop/10");
        printRatio("BM_BoundCall", "BM_StdFunctionCall");
    }

private:
    void printRatio(const std::string& ours, const std::string& plain) {
        auto a = nanosPerCall_.find(ours);
        auto b = nanosPerCall_.find(plain);
        if (a == nanosPerCall_.end() || b == nanosPerCall_.end() || b->second <= 0) return;
        std::printf("ratio: %s / %s = %.2f\n", ours.c_str(), plain.c_str(), a->second / b->second);
    }

    std::map<std::string, double> nanosPerCall_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
