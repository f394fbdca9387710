#pragma once

#include <memory>

#include "DemoFlow.h"
#include "HostOptions.h"

// Runs the engine's loop until the time is up, SIGINT arrives or the game ends its loop. Each
// frame advances the game by the director's frame interval; frames run back to back while the
// game waits on no peer, and at the real pace while it does (or always, with --real-time).
class HostLoop {
public:
    explicit HostLoop(const HostOptions& options) : options_(options) {}
    int run();

private:
    void prepareEngine();
    void loop();
    void shutDown();

    HostOptions options_;
    std::unique_ptr<DemoFlow> demo_;
};
