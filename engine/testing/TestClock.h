#pragma once

#include <cstdint>
#include <functional>

namespace engine::testing {

// Drives frames with a manual clock.
class TestClock {
public:
    // One frame of dt; while the animation is stopped only the wall clock moves.
    static void step(float dt);
    // round(seconds / frame interval) frames of the frame interval.
    static void advance(float seconds);
    static void runFrames(int frames);
    // Runs frames of the frame interval until the predicate holds; false when it did not within
    // maxFrames. The predicate is checked before the first frame too.
    static bool runUntil(const std::function<bool()>& predicate, int maxFrames);

    // The surface size of the next frame view, or of the current one.
    static void setFrameSize(float width, float height);
    static void setWallClock(int64_t epochSeconds);
    static void setUtcOffset(int64_t seconds);
    static void drainPool();
    static uint64_t frameCount();
};

// Reseeds the C library's generator the system draws from.
class TestRandom {
public:
    static void seed(long value);
};

}  // namespace engine::testing
