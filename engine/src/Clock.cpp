/*
 * Keeps an engine time that advance adds to, and a wall time read from the system clock or, in
 * test mode, built from the engine time. One shared ClockState backs it all.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

namespace {

struct ClockState {
    int64_t engineUs = 0;
    bool testClock = false;
    // Test wall clock = baseUs + engineUs.
    int64_t baseUs = Clock::kDefaultTestEpoch * 1000000;
    int64_t utcOffset = 0;
};

ClockState& state() {
    static ClockState s;
    return s;
}

int64_t systemMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int64_t Clock::advance(float dt) {
    // Rounds to whole microseconds, so a dt of 0.0166667 adds 16667.
    const int64_t us = std::llround(static_cast<double>(dt) * 1e6);
    state().engineUs += us;
    return us;
}

int64_t Clock::engineMicroseconds() { return state().engineUs; }

int64_t Clock::nowMicroseconds() {
    const ClockState& s = state();
    return s.testClock ? s.baseUs + s.engineUs : systemMicroseconds();
}

int64_t Clock::nowSeconds() {
    const int64_t us = nowMicroseconds();
    // Rounds down rather than towards zero, so -1 microsecond belongs to second -1, and so does
    // -1000000.
    return us >= 0 ? us / 1000000 : -((-us + 999999) / 1000000);
}

TimeOfDay Clock::timeOfDay() {
    const int64_t us = nowMicroseconds();
    const int64_t seconds = nowSeconds();
    return {seconds, us - seconds * 1000000};
}

std::tm Clock::localTime(int64_t epochSeconds) {
    std::tm out{};
    if (state().testClock) {
        // Shifting the seconds and reading them as UTC applies the test offset without the
        // machine's time zone.
        const time_t shifted = static_cast<time_t>(epochSeconds + state().utcOffset);
        gmtime_r(&shifted, &out);
    } else {
        const time_t t = static_cast<time_t>(epochSeconds);
        localtime_r(&t, &out);
    }
    return out;
}

void Clock::useTestClock(bool on) { state().testClock = on; }

bool Clock::isTestClock() { return state().testClock; }

// Taking off the engine time makes the wall clock read epochSeconds now: with 5 s elapsed, a
// setting of 100 stores a base of 95 s.
void Clock::setWallClock(int64_t epochSeconds) { state().baseUs = epochSeconds * 1000000 - state().engineUs; }

void Clock::advanceWallClock(int64_t microseconds) { state().baseUs += microseconds; }

void Clock::setUtcOffset(int64_t seconds) { state().utcOffset = seconds; }

void Clock::reset() {
    // The choice of clock survives a reset.
    const bool testClock = state().testClock;
    state() = ClockState{};
    state().testClock = testClock;
}

}  // namespace engine
