#pragma once

// What the window benchmarks share: the scene they open on and the timed opening.
#include <benchmark/benchmark.h>

#include "dal/FrontServer.h"
#include "dal/Novice.h"
#include "engine/Scene.h"
#include "support/UiResources.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"

namespace bench {

// Clears the scene and lets a frame run, then stops the UI scene and drops the session.
inline void closeScene(engine::Scene* scene) {
    scene->removeAllChildren();
    engine::testing::TestClock::runFrames(1);
    support::stopUiScene();
    dal::FrontServer::destroyInstance();
}

// A running UI scene with stand-in art of one size, the session made and the tutorial done.
// Started once the tables are read, under an engine fixture that outlives it; leaving clears
// the scene and lets a frame run first.
class WindowBench {
public:
    WindowBench() = default;
    WindowBench(const WindowBench&) = delete;
    WindowBench& operator=(const WindowBench&) = delete;
    ~WindowBench() {
        if (scene) closeScene(scene);
    }

    void start(engine::Size art) {
        scene = support::startUiScene();
        engine::testing::setLenientResources(art);
        session = dal::FrontServer::getInstance();
        dal::gNovice->step = entities::FORCE_NOVICE_DONE;
    }

    engine::Scene* scene = nullptr;
    dal::FrontServer* session = nullptr;
};

// Times open() and the frame after it; the scene is cleared between the runs, off the clock.
template <class Open>
void timeOpening(benchmark::State& state, engine::Scene* scene, Open open) {
    for (auto _ : state) {
        open();
        engine::testing::TestClock::runFrames(1);
        state.PauseTiming();
        scene->removeAllChildren();
        engine::testing::TestClock::runFrames(1);
        state.ResumeTiming();
    }
}

}  // namespace bench
