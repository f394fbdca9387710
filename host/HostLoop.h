#pragma once

#include <memory>

#include "DemoFlow.h"
#include "HostOptions.h"

// Runs the engine's loop on the real clock at the director's frame interval until the time is up,
// SIGINT arrives or the game ends its loop.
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
