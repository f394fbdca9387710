#pragma once

// Frames that the fuzz targets run without the draw pass (inline: the targets do not link
// GoogleTest). Drawing every node of the open windows is most of a frame's cost under the
// sanitizers, and a time jump runs hundreds of frames; the windows' logic does not depend on it.
// Each input still draws its windows as they open and as they stand at its end.

#include "engine/Director.h"
#include "engine/Scene.h"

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

}  // namespace support
