#pragma once

namespace engine {
class Scene;
}

namespace support {

// The common UI sheets and button skins at fixed sizes, and a running scene.
engine::Scene* startUiScene();
// The monitor and the sprite-sheet manager, before the engine goes.
void stopUiScene();

}  // namespace support
