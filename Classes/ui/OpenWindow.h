#pragma once

#include "engine/Director.h"
#include "engine/Scene.h"

namespace ui {

// What every window's static open() does once its module is known present: creates the window
// and adds it to the running scene. Null when there is no scene or the window does not build.
template <class Window>
Window* openInRunningScene() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    Window* window = Window::create();
    if (window) scene->addChild(window);
    return window;
}

}  // namespace ui
