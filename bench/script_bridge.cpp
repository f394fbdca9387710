// Cost of the sandbox: a script function called through the bridge (protected, under the
// instruction budget) against a bare lua_pcall of the same function in a plain state, and a
// loop-heavy chunk run with the budget's count hook against the same chunk without it; the ratios
// are printed after the table.
#include <benchmark/benchmark.h>


#include "engine/Files.h"
#include "lua.hpp"
#include "shared/ScriptInterface.h"
#include "support/RatioReporter.h"
#include "testing/EngineFixture.h"

namespace {

constexpr const char* kFunction = "function step(n) local s = 0 for i = 1, 10 do s = s + i * (n or 1) end return s end";
constexpr const char* kLoop = "local s = 0 for i = 1, 100000 do s = (s + i * 3) % 1000003 end result = s";

struct Bridge {
    Bridge() {
        host = new shared::ScriptInterface();
        host->init();
        engine::Files::getInstance()->registerVirtualFile("script/bench_function.lua", kFunction);
        engine::Files::getInstance()->registerVirtualFile("script/bench_loop.lua", kLoop);
        host->loadScriptFile("bench_function.lua");
    }
    ~Bridge() { host->release(); }
    engine::testing::EngineFixture engineState;
    shared::ScriptInterface* host = nullptr;
};

struct BareState {
    BareState() : state(luaL_newstate()) {
        luaL_openlibs(state);
        luaL_dostring(state, kFunction);
    }
    ~BareState() { lua_close(state); }
    lua_State* state;
};

void BM_BridgeCall(benchmark::State& state) {
    Bridge bridge;
    for (auto _ : state) benchmark::DoNotOptimize(bridge.host->callGlobal("step"));
}

void BM_BarePcall(benchmark::State& state) {
    BareState bare;
    for (auto _ : state) {
        lua_getglobal(bare.state, "step");
        benchmark::DoNotOptimize(lua_pcall(bare.state, 0, 0, 0));
    }
}

void BM_LoopWithBudgetHook(benchmark::State& state) {
    Bridge bridge;
    for (auto _ : state) benchmark::DoNotOptimize(bridge.host->loadScriptFile("bench_loop.lua"));
}

void BM_LoopWithoutHook(benchmark::State& state) {
    BareState bare;
    for (auto _ : state) benchmark::DoNotOptimize(luaL_dostring(bare.state, kLoop));
}

BENCHMARK(BM_BridgeCall);
BENCHMARK(BM_BarePcall);
BENCHMARK(BM_LoopWithBudgetHook)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoopWithoutHook)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return support::RatioReporter::runMain(argc, argv, {{"BM_BridgeCall", "BM_BarePcall"}, {"BM_LoopWithBudgetHook", "BM_LoopWithoutHook"}});
}
