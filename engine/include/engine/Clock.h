#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

struct TimeOfDay {
    int64_t seconds = 0;
    int64_t microseconds = 0;
};

// The engine clock counts whole microseconds of frames run. The wall clock is the system's on the
// host; under the test clock it is a base epoch plus the engine time, with a fixed UTC offset.
class Clock {
public:
    static constexpr int64_t kDefaultTestEpoch = 1400000000;

    // Rounds dt to whole microseconds, adds it and answers the rounded amount.
    static int64_t advance(float dt);
    static int64_t engineMicroseconds();

    static int64_t nowSeconds();
    static int64_t nowMicroseconds();
    static TimeOfDay timeOfDay();
    // Broken-down local time of an epoch.
    static std::tm localTime(int64_t epochSeconds);

    // Test clock: the wall clock follows the engine clock.
    static void useTestClock(bool on);
    static bool isTestClock();
    // Sets the wall clock to this epoch now (the test base shifts accordingly).
    static void setWallClock(int64_t epochSeconds);
    // Moves only the wall clock, for time passing without frames.
    static void advanceWallClock(int64_t microseconds);
    static void setUtcOffset(int64_t seconds);
    // Back to engine time 0, the default epoch and offset.
    static void reset();
};

}  // namespace engine
