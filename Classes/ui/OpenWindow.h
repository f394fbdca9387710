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

// The same for a popup built from its queue message; null when initWithMessage refuses.
template <class Window, class Message>
Window* openWithMessage(Message* message) {
    auto* window = new Window();
    if (!window->initWithMessage(message)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(window);
    return window;
}

}  // namespace ui
