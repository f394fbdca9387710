// Cost of shared::Event::trigger with 1 and 10 handlers and of one bound shared::function call,
// each next to the same calls through std::function; the ratios are printed after the table.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "support/RatioReporter.h"
#include "shared/Event.h"

namespace {

// The work behind each call is one addition, which leaves the cost of reaching the handler as the
// larger part of the time.
struct Target {
    int sum = 0;
    void onValue(int x) { sum += x; }
};

void BM_EventTrigger(benchmark::State& state) {
    Target target;
    shared::Event<void(int)> event;
    // Attaching is done before the loop; only trigger() is on the clock.
    for (int64_t i = 0; i < state.range(0); ++i) event.attach(shared::bind(&Target::onValue, &target));
    for (auto _ : state) {
        event.trigger(1);
        // Makes the compiler treat the sum as read, so the calls cannot be dropped as having no
        // effect.
        benchmark::DoNotOptimize(target.sum);
    }
}

void BM_StdFunctionLoop(benchmark::State& state) {
    Target target;
    std::vector<std::function<void(int)>> handlers;
    // Each handler ends in the same onValue() as the event's, so the two differ in how the call
    // gets there. The reference stays valid because target is declared before the vector.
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

}  // namespace

int main(int argc, char** argv) {
    // Each pair is a benchmark and its std::function reference. The names must match the
    // registered ones, with the "/1" or "/10" that Arg() adds, so a changed Arg needs a changed
    // pair.
    return support::RatioReporter::runMain(argc, argv, {{"BM_EventTrigger/1", "BM_StdFunctionLoop/1"},
                                               {"BM_EventTrigger/10", "BM_StdFunctionLoop/10"},
                                               {"BM_BoundCall", "BM_StdFunctionCall"}});
}
