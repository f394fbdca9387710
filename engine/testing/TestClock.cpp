/*
 * Moves engine time by hand. Stepping runs a director frame while it is animating and otherwise
 * advances just the wall clock; the frame loops here and waitForHttp build on it.
 */
#include "testing/TestClock.h"

#include <cmath>
#include <cstdlib>

#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FrameView.h"

namespace engine::testing {

void TestClock::step(float dt) {
    Director* director = Director::getInstance();
    if (director->isAnimating() && !director->hasEnded())
        director->runFrame(dt);
    else
        Clock::advanceWallClock(std::llround(static_cast<double>(dt) * 1e6));
}

void TestClock::advance(float seconds) {
    const float interval = Director::getInstance()->getFrameInterval();
    // Rounds to whole frames: at 0.02 s per frame, 0.05 s is 2.5 and runs 3 frames, while 0.005 s
    // runs none.
    const auto frames = static_cast<int>(std::lround(seconds / interval));
    if (!Director::getInstance()->isAnimating()) {
        Clock::advanceWallClock(std::llround(static_cast<double>(seconds) * 1e6));
        return;
    }
    runFrames(frames);
}

void TestClock::runFrames(int frames) {
    const float interval = Director::getInstance()->getFrameInterval();
    for (int i = 0; i < frames; ++i) step(interval);
}

bool TestClock::runUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // Tested before each step and once more after the last, so maxFrames 0 still tests once.
        if (predicate()) return true;
        step(Director::getInstance()->getFrameInterval());
    }
    return predicate();
}

void TestClock::setFrameSize(float width, float height) {
    // Serves views created later; the next line resizes the current one, if there is one.
    FrameView::setInitialFrameSize(Size(width, height));
    if (FrameView* view = Director::getInstance()->getFrameView()) view->setFrameSize(width, height);
}

void TestClock::setWallClock(int64_t epochSeconds) { Clock::setWallClock(epochSeconds); }

void TestClock::setUtcOffset(int64_t seconds) { Clock::setUtcOffset(seconds); }

void TestClock::drainPool() { AutoreleasePool::getInstance().drain(); }

uint64_t TestClock::frameCount() { return Director::getInstance()->getFrameCount(); }

// Seeds the drand48 family; rand keeps its own state.
void TestRandom::seed(long value) { srand48(value); }

}  // namespace engine::testing
