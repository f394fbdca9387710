#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/Object.h"

// Hands work from Java threads to the engine's main thread: posted calls run there, in posting
// order, inside the next frame. The one instance is installed on the main thread at launch;
// calls posted before that wait for it.
class MainThreadCalls : public engine::Object {
public:
    using Call = std::function<void()>;

    // Main thread only.
    static void install();
    static void uninstall();
    // Any thread.
    static void post(Call call);

    void runPosted(float elapsed);

private:
    static void scheduleRun();
};
