#pragma once

namespace scene {

// The one way the client changes the running scene and hides its main menu around windows.
class SceneMgr {
public:
    // Frees the caches, then replaces the running scene with a new welcome scene.
    static void switchToWelcome();
    // Hides the main menu when the first window opens (no window on the running scene yet).
    static void clearMainScene();
    // Shows it again once no window is left on the running scene.
    static void resumeMainScene();
    // Ends the engine's main loop, which ends the application.
    static void exitApp();
};

}  // namespace scene
