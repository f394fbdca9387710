#pragma once

#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"

namespace engine {

// A timer callback: a member function of an Object subclass taking the elapsed time.
using TimerFn = void (Object::*)(float);

template <class T>
TimerFn toTimerFn(void (T::*fn)(float)) {
    return static_cast<TimerFn>(fn);
}

struct TimerInfo {
    TimerFn fn = nullptr;
    float interval = 0;
    unsigned repeatLeft = 0;  // further calls; Scheduler::repeatForever when endless
    float delay = 0;
    float accumulated = 0;    // seconds counted towards the next call
    bool offScenePaused = false;
    bool explicitlyPaused = false;
};

struct UpdateInfo {
    int priority = 0;
    bool offScenePaused = false;
    bool explicitlyPaused = false;
};

// Timers and per-frame updates. Targets are not retained; destroying one removes its entries.
// Each target has two pause flags (off-scene and explicit); it runs only when neither is set.
class Scheduler {
public:
    static constexpr unsigned repeatForever = std::numeric_limits<unsigned>::max();

    Scheduler();
    ~Scheduler();

    // repeat n gives n + 1 calls. From another thread the request is queued and applied at the
    // start of the next frame.
    void schedule(Object* target, TimerFn fn, float interval, unsigned repeat, float delay, bool paused);
    void schedule(Object* target, TimerFn fn, float interval, bool paused);
    template <class T, class U>
    void schedule(T* target, void (U::*fn)(float), float interval, unsigned repeat, float delay, bool paused) {
        schedule(static_cast<Object*>(target), toTimerFn(fn), interval, repeat, delay, paused);
    }
    template <class T, class U>
    void schedule(T* target, void (U::*fn)(float), float interval, bool paused) {
        schedule(static_cast<Object*>(target), toTimerFn(fn), interval, paused);
    }

    void unschedule(Object* target, TimerFn fn);
    template <class T, class U>
    void unschedule(T* target, void (U::*fn)(float)) {
        unschedule(static_cast<Object*>(target), toTimerFn(fn));
    }
    // Every timer and the per-frame update of the target.
    void unscheduleAllForTarget(Object* target);

    bool isScheduled(const Object* target, TimerFn fn) const;
    template <class T, class U>
    bool isScheduled(T* target, void (U::*fn)(float)) const {
        return isScheduled(static_cast<const Object*>(target), toTimerFn(fn));
    }

    // Calls target->update(dt) every pass; lower priorities first, then scheduling order.
    void scheduleUpdate(Object* target, int priority, bool paused);
    void unscheduleUpdate(Object* target);

    // The explicit pause.
    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(Object* target) const;
    // The off-scene pause, set and lifted by nodes leaving and entering.
    void setOffScenePaused(Object* target, bool paused);

    // One pass: per-frame updates, then timers. Timers scheduled between beginPass and endPass
    // (the director brackets the action pass too) first count time in the next pass.
    void update(float dt);
    void beginPass() { ++passDepth_; }
    void endPass();
    // Requests queued from other threads.
    void applyCrossThreadRequests();

    std::vector<TimerInfo> timersOf(const Object* target) const;
    std::optional<TimerInfo> findTimer(const Object* target, TimerFn fn) const;
    std::optional<UpdateInfo> updateOf(const Object* target) const;

    // Called by the Object destructor.
    void forgetTarget(Object* target);
    // The thread that may touch the scheduler directly.
    void setMainThread(std::thread::id id) { mainThread_ = id; }

private:
    struct Timer {
        Object* target;
        TimerFn fn;
        int64_t intervalUs;
        float interval;
        unsigned repeatLeft;
        int64_t delayUs;
        float delay;
        int64_t accumulatedUs = 0;
        bool delayPending;
        bool fresh;
        uint64_t generation;
        bool dead = false;
    };
    struct Update {
        Object* target;
        int priority;
        uint64_t order;
        bool fresh;
        bool dead = false;
    };
    struct Pause {
        bool offScene = false;
        bool explicitly = false;
    };
    struct Request {
        Object* target;
        uint32_t targetId;
        TimerFn fn;
        float interval;
        unsigned repeat;
        float delay;
        bool paused;
    };

    bool onMainThread() const;
    bool isPaused(const Object* target) const;
    Timer* findLive(const Object* target, TimerFn fn);
    const Timer* findLive(const Object* target, TimerFn fn) const;
    void runUpdates(float dt);
    void runTimers(float dt, int64_t dtUs);
    void runTimer(size_t index, float dt, int64_t dtUs);
    bool callTimer(size_t index, float argument);
    void compact();
    void dropPauseIfUnused(const Object* target);
    TimerInfo infoOf(const Timer& timer) const;

    std::vector<Timer> timers_;
    std::vector<Update> updates_;
    // looked up by every node entering and leaving
    std::unordered_map<const Object*, Pause> pauses_;
    uint64_t nextUpdateOrder_ = 0;
    uint64_t nextGeneration_ = 0;
    int passDepth_ = 0;
    std::thread::id mainThread_;
    std::mutex requestsLock_;
    std::vector<Request> requests_;
};

}  // namespace engine
