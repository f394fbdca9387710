#pragma once

#include "engine/VirtualResources.h"

namespace engine {
class Scene;
}

namespace support {

// A sheet frame of that size, untrimmed.
inline engine::VirtualResources::Frame frame(const char* name, float w, float h) { return {name, {w, h}, {w, h}}; }

// The common UI sheets and button skins at fixed sizes, and a running scene.
engine::Scene* startUiScene();
// The monitor and the sprite-sheet manager, before the engine goes, with forgetSceneState.
void stopUiScene();
// The client's scene-level singletons (the tutorial mask, the drama layer, the popup queue, the
// rolling subtitle) and the recorded scene kind, so that the next test starts as after a launch.
void forgetSceneState();

}  // namespace support
