#pragma once

namespace scene {

// The kind of the running scene, written by each scene when it initialises.
enum SceneType : int {
    SCENE_NONE = 0,
    SCENE_LOADING = 1,
    // Recorded too, so that a return to the welcome scene does not leave the last scene's kind.
    SCENE_WELCOME = 2,
    SCENE_MAIN = 3,
    SCENE_MAP = 4,
    SCENE_GAME = 5,
    SCENE_ASSETS_LOADING = 6,
};

}  // namespace scene
