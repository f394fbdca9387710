#pragma once

namespace scene {

// The one way the client changes the running scene.
class SceneMgr {
public:
    // Frees the caches, then replaces the running scene with a new welcome scene.
    static void switchToWelcome();
};

}  // namespace scene
