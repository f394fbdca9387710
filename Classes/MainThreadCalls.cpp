/*
 * Queues calls under a lock and drains them from a one-shot scheduler callback. post stores the
 * call before it asks for a run, so that the run finds it.
 */
#include "MainThreadCalls.h"

#include <atomic>

#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {

std::mutex gLock;
std::deque<MainThreadCalls::Call> gPosted;
std::atomic<MainThreadCalls*> gInstance{nullptr};

}  // namespace

void MainThreadCalls::install() {
    if (gInstance) return;
    gInstance = new MainThreadCalls();
    // Calls posted earlier found no instance to schedule, so this run picks them up.
    scheduleRun();
}

void MainThreadCalls::uninstall() {
    MainThreadCalls* instance = gInstance.exchange(nullptr);
    if (instance) instance->release();
    std::lock_guard<std::mutex> guard(gLock);
    gPosted.clear();
}

void MainThreadCalls::post(Call call) {
    {
        std::lock_guard<std::mutex> guard(gLock);
        gPosted.push_back(std::move(call));
    }
    scheduleRun();
}

// A one-shot on the next pass; from another thread the engine queues the request for the next frame.
void MainThreadCalls::scheduleRun() {
    MainThreadCalls* instance = gInstance;
    engine::Director* director = engine::Director::instanceIfExists();
    if (!instance || !director) return;
    director->getScheduler()->schedule(instance, &MainThreadCalls::runPosted, 0.0f, 0, 0.0f, false);
}

void MainThreadCalls::runPosted(float) {
    std::deque<Call> calls;
    {
        std::lock_guard<std::mutex> guard(gLock);
        // Taking the whole queue lets the calls run with the lock free: a call may post another
        // without deadlock, and that one waits for a later run.
        calls.swap(gPosted);
    }
    for (Call& call : calls) call();
}
