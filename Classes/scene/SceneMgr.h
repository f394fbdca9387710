#pragma once

namespace scene {

// The one way the client changes the running scene and hides its main menu around windows.
class SceneMgr {
public:
    // The kind of the running scene, written by the scenes as they initialise (0 before any).
    static int currentScene;

    // Frees the caches, then replaces the running scene with a new welcome scene.
    static void switchToWelcome();
    // The battle scene for a battle of the type (the running battle's own type when one runs).
    static void enterGame(bool cleanup, int battleType);
    // Back to the active map, else to the main city.
    static void leaveGame();
    // Hides the main menu when the first window opens (no window on the running scene yet).
    static void clearMainScene();
    // Shows it again once no window is left on the running scene.
    static void resumeMainScene();
    // Ends the engine's main loop, which ends the application.
    static void exitApp();
};

}  // namespace scene
