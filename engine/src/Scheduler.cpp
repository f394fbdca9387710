/*
 * Calls per-frame updates and timed callbacks on objects. Each update pass runs the updates by
 * priority and then the timers, whose time is counted in whole microseconds. Callbacks may
 * schedule and unschedule freely: during a pass entries are only marked dead and new ones marked
 * fresh, and the end of the outermost pass removes the dead and admits the fresh. Pause flags are
 * kept per target, so they cover its update and all its timers. Other threads only queue requests,
 * which applyCrossThreadRequests later carries out.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {

// Whole microseconds add up without float drift: 0.1 s is 100000. Negative times count as 0.
int64_t toMicroseconds(float seconds) { return std::llround(static_cast<double>(std::max(seconds, 0.0f)) * 1e6); }

}  // namespace

// The constructing thread becomes the main thread, so create the scheduler where it will be run.
Scheduler::Scheduler() : mainThread_(std::this_thread::get_id()) {}

Scheduler::~Scheduler() = default;

bool Scheduler::onMainThread() const { return std::this_thread::get_id() == mainThread_; }

void Scheduler::schedule(Object* target, TimerFn fn, float interval, unsigned repeat, float delay, bool paused) {
    if (!target || !fn) {
        ENGINE_ASSERT(false, "schedule: target or callback is null");
        return;
    }
    if (!onMainThread()) {
        std::lock_guard<std::mutex> lock(requestsLock_);
        // The target is not retained; its id goes along so that a target destroyed in the meantime
        // can be recognised.
        requests_.push_back({target, target->uniqueId(), fn, interval, repeat, delay, paused});
        return;
    }
    // Applies to everything the target has scheduled, while an explicit pause stays in force.
    pauses_[target].offScene = paused;
    Timer fresh{target, fn, toMicroseconds(interval), interval, repeat, toMicroseconds(delay), delay,
                0,      delay > 0, passDepth_ > 0, ++nextGeneration_};
    // Scheduling the same callback again restarts its timer in the same slot. The new generation
    // number tells a running callTimer that its timer was replaced.
    if (Timer* existing = findLive(target, fn)) {
        *existing = fresh;
        return;
    }
    timers_.push_back(fresh);
}

void Scheduler::schedule(Object* target, TimerFn fn, float interval, bool paused) {
    schedule(target, fn, interval, repeatForever, 0, paused);
}

void Scheduler::unschedule(Object* target, TimerFn fn) {
    // Only marked here, because a running pass addresses timers by index and removal would shift
    // them.
    if (Timer* timer = findLive(target, fn)) timer->dead = true;
    if (passDepth_ == 0) compact();
}

void Scheduler::unscheduleAllForTarget(Object* target) {
    // every object destroyed comes here: most have nothing scheduled, and nothing to compact
    bool died = false;
    for (Timer& t : timers_)
        if (t.target == target && !t.dead) t.dead = died = true;
    for (Update& u : updates_)
        if (u.target == target && !u.dead) u.dead = died = true;
    if (died && passDepth_ == 0) compact();
}

bool Scheduler::isScheduled(const Object* target, TimerFn fn) const { return findLive(target, fn) != nullptr; }

void Scheduler::scheduleUpdate(Object* target, int priority, bool paused) {
    if (!target) return;
    pauses_[target].offScene = paused;
    for (Update& u : updates_)
        if (u.target == target && !u.dead) {
            // The entry keeps its order number. A pass under way has already sorted its copies, so
            // the new priority counts from the next one.
            u.priority = priority;
            return;
        }
    updates_.push_back({target, priority, nextUpdateOrder_++, passDepth_ > 0});
}

void Scheduler::unscheduleUpdate(Object* target) {
    for (Update& u : updates_)
        if (u.target == target) u.dead = true;
    if (passDepth_ == 0) compact();
}

void Scheduler::pauseTarget(Object* target) { pauses_[target].explicitly = true; }

void Scheduler::resumeTarget(Object* target) {
    auto it = pauses_.find(target);
    if (it == pauses_.end()) return;
    it->second.explicitly = false;
    dropPauseIfUnused(target);
}

bool Scheduler::isTargetPaused(Object* target) const {
    auto it = pauses_.find(target);
    return it != pauses_.end() && it->second.explicitly;
}

void Scheduler::setOffScenePaused(Object* target, bool paused) {
    auto it = pauses_.find(target);
    if (it == pauses_.end()) {
        // No entry means not paused, so one is made only for a pause.
        if (paused) pauses_[target].offScene = true;
        return;
    }
    it->second.offScene = paused;
    if (!paused && !it->second.explicitly) pauses_.erase(it);
}

void Scheduler::dropPauseIfUnused(const Object* target) {
    auto it = pauses_.find(target);
    if (it != pauses_.end() && !it->second.offScene && !it->second.explicitly) pauses_.erase(it);
}

bool Scheduler::isPaused(const Object* target) const {
    auto it = pauses_.find(target);
    return it != pauses_.end() && (it->second.offScene || it->second.explicitly);
}

Scheduler::Timer* Scheduler::findLive(const Object* target, TimerFn fn) {
    for (Timer& t : timers_)
        if (t.target == target && t.fn == fn && !t.dead) return &t;
    return nullptr;
}

const Scheduler::Timer* Scheduler::findLive(const Object* target, TimerFn fn) const {
    // The other overload changes nothing, so casting const away lets one search serve both.
    return const_cast<Scheduler*>(this)->findLive(target, fn);
}

void Scheduler::update(float dt) {
    beginPass();
    const int64_t dtUs = toMicroseconds(dt);
    runUpdates(dt);
    runTimers(dt, dtUs);
    endPass();
}

void Scheduler::endPass() {
    // A callback may run a nested pass; cleaning up there would shift the indices the outer pass
    // still uses.
    if (--passDepth_ > 0) return;
    for (Timer& t : timers_) t.fresh = false;
    for (Update& u : updates_) u.fresh = false;
    compact();
}

void Scheduler::runUpdates(float dt) {
    // Works on copies, so callbacks can add to updates_ without disturbing the loop.
    std::vector<Update> due;
    for (const Update& u : updates_)
        if (!u.dead && !u.fresh) due.push_back(u);
    std::stable_sort(due.begin(), due.end(), [](const Update& a, const Update& b) {
        // Lower priorities run first, and equal ones in the order they were scheduled.
        return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    });
    for (const Update& u : due) {
        // Looked up again by its unique order number, since an earlier callback may have
        // unscheduled the update or destroyed its target. The target is not touched until this has
        // passed.
        auto live = std::find_if(updates_.begin(), updates_.end(),
                                 [&](const Update& x) { return x.order == u.order && !x.dead; });
        if (live == updates_.end() || isPaused(u.target)) continue;
        Object* target = u.target;
        // Keeps the target alive if its own update drops the last other reference.
        target->retain();
        target->update(dt);
        target->release();
    }
}

void Scheduler::runTimers(float dt, int64_t dtUs) {
    // Timers appended during the pass are fresh and wait for the next one.
    for (size_t i = 0; i < timers_.size(); ++i) {
        const Timer& t = timers_[i];
        if (t.dead || t.fresh || isPaused(t.target)) continue;
        runTimer(i, dt, dtUs);
    }
}

void Scheduler::runTimer(size_t i, float dt, int64_t dtUs) {
    timers_[i].accumulatedUs += dtUs;
    if (timers_[i].delayPending) {
        if (timers_[i].accumulatedUs < timers_[i].delayUs) return;
        // Time beyond the delay counts towards the interval. With a delay of 1 s, an interval of
        // 0.4 s and a step of 1.5 s, there is a call with 1.0, another with 0.4, and 0.1 s is
        // carried over.
        timers_[i].accumulatedUs -= timers_[i].delayUs;
        timers_[i].delayPending = false;
        if (!callTimer(i, timers_[i].delay)) return;
        // An interval of 0 after a delay: the next call comes in the next pass.
        if (timers_[i].intervalUs == 0) {
            timers_[i].accumulatedUs = 0;
            return;
        }
    } else if (timers_[i].intervalUs == 0) {
        timers_[i].accumulatedUs = 0;
        // An interval of 0 means one call per pass, with the frame's own time step.
        callTimer(i, dt);
        return;
    }
    // Catches up after a long step: an interval of 0.1 s and a step of 0.35 s give three calls and
    // carry 0.05 s. The interval is not 0 here, which would loop forever; a callback that
    // reschedules itself with 0 makes callTimer return false.
    while (timers_[i].accumulatedUs >= timers_[i].intervalUs) {
        timers_[i].accumulatedUs -= timers_[i].intervalUs;
        if (!callTimer(i, timers_[i].interval)) return;
    }
}

// Answers whether the timer may be called again in this pass.
bool Scheduler::callTimer(size_t i, float argument) {
    Object* target = timers_[i].target;
    const TimerFn fn = timers_[i].fn;
    const uint64_t generation = timers_[i].generation;
    target->retain();
    (target->*fn)(argument);
    // Fetched only after the call, as the callback may have grown timers_. The index still holds
    // because nothing is removed during a pass.
    Timer& t = timers_[i];
    bool more = false;
    if (!t.dead && t.generation == generation) {
        // The count is of repeats after the first call, so a repeat of 2 gives three calls.
        if (t.repeatLeft == 0)
            t.dead = true;
        else {
            if (t.repeatLeft != repeatForever) --t.repeatLeft;
            more = !isPaused(target);
        }
    }
    target->release();
    // The release may destroy the target, whose destructor marks its timers dead, so the flag is
    // read again.
    return more && !timers_[i].dead;
}

void Scheduler::compact() {
    std::erase_if(timers_, [](const Timer& t) { return t.dead; });
    std::erase_if(updates_, [](const Update& u) { return u.dead; });
}

void Scheduler::applyCrossThreadRequests() {
    std::vector<Request> requests;
    {
        std::lock_guard<std::mutex> lock(requestsLock_);
        // The lock is held only for the swap, so posting threads hardly wait.
        requests.swap(requests_);
    }
    for (const Request& r : requests) {
        // Needs both id and pointer to match; an object newly made at the old address has another
        // id.
        if (Object::liveObjectById(r.targetId) != r.target) continue;
        // Has to run on the main thread, or schedule would just queue the request again.
        schedule(r.target, r.fn, r.interval, r.repeat, r.delay, r.paused);
    }
}

TimerInfo Scheduler::infoOf(const Timer& t) const {
    auto it = pauses_.find(t.target);
    const bool off = it != pauses_.end() && it->second.offScene;
    const bool explicitly = it != pauses_.end() && it->second.explicitly;
    // A target without a pause entry reports both flags as false.
    return {t.fn, t.interval, t.repeatLeft, t.delay, static_cast<float>(t.accumulatedUs / 1e6), off, explicitly};
}

std::vector<TimerInfo> Scheduler::timersOf(const Object* target) const {
    std::vector<TimerInfo> out;
    for (const Timer& t : timers_)
        if (t.target == target && !t.dead) out.push_back(infoOf(t));
    return out;
}

std::optional<TimerInfo> Scheduler::findTimer(const Object* target, TimerFn fn) const {
    const Timer* t = findLive(target, fn);
    if (!t) return std::nullopt;
    return infoOf(*t);
}

std::optional<UpdateInfo> Scheduler::updateOf(const Object* target) const {
    for (const Update& u : updates_)
        if (u.target == target && !u.dead) {
            auto it = pauses_.find(target);
            const bool off = it != pauses_.end() && it->second.offScene;
            const bool explicitly = it != pauses_.end() && it->second.explicitly;
            return UpdateInfo{u.priority, off, explicitly};
        }
    return std::nullopt;
}

void Scheduler::forgetTarget(Object* target) {
    // A quick way out, since each destroyed object comes here while a director exists.
    if (timers_.empty() && updates_.empty() && pauses_.empty()) return;
    pauses_.erase(target);
    unscheduleAllForTarget(target);
}

}  // namespace engine
