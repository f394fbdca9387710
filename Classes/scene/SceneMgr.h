#pragma once

#include "scene/SceneType.h"

namespace scene {

// The one way the client changes the running scene, hides its main menu around windows and ends
// the application. Each switch builds a new scene; the engine releases the previous one.
class SceneMgr {
public:
    // The kind of the running scene, written by the scenes as they initialise (0 before any).
    static int currentScene;

    // Frees the caches, then replaces the running scene with a new welcome scene.
    static void switchToWelcome();
    static void switchToLoading();
    // The asset download scene, which returns to next (main city or world map) when done.
    static void switchToAssetsLoading(int next);
    // Through the asset download scene while the default asset modules are missing.
    static void switchToMain();
    static void switchToMap(bool cleanup, bool skipAssetCheck);
    static void enterGame(bool cleanup, int battleType);
    // Back to the active map, else to the main city.
    static void leaveGame();
    // Hides the main menu when the first window opens (no window on the running scene yet).
    static void clearMainScene();
    // Shows it again once no window is left on the running scene.
    static void resumeMainScene();
    static void closeAllBaseWindows();
    static void closeAllTipInfo();
    // Ends the engine's main loop, which ends the application.
    static void exitApp();
};

}  // namespace scene
