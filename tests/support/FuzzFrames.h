#pragma once

// Frames that the fuzz targets run without the draw pass (inline: the targets do not link
// GoogleTest). Drawing every node of the open windows is most of a frame's cost under the
// sanitizers, and a time jump runs hundreds of frames; the windows' logic does not depend on it.
// Each input still draws its windows as they open and as they stand at its end.

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "testing/TestClock.h"

namespace support {

// Runs the frames the call drives with the running scene hidden, so the draw pass stops at its
// root; the scene's own visibility is given back after.
template <class Frames>
void undrawn(Frames frames) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        frames();
        return;
    }
    running->retain();
    const bool shown = running->isVisible();
    running->setVisible(false);
    frames();
    running->setVisible(shown);
    running->release();
}

// The most frames a clock jump runs: the scheduler calls a timer as often as its interval fits in a
// frame's time, so a few long frames fire what hundreds of short ones would.
constexpr int kJumpFrames = 4;

// The clock moved on by that many seconds in at most kJumpFrames undrawn frames of equal length.
inline void jump(float seconds) {
    const float interval = engine::Director::getInstance()->getFrameInterval();
    const int frames = std::clamp(static_cast<int>(std::lround(seconds / interval)), 0, kJumpFrames);
    undrawn([seconds, frames] {
        for (int i = 0; i < frames; ++i) engine::testing::TestClock::step(seconds / static_cast<float>(frames));
    });
}

}  // namespace support
