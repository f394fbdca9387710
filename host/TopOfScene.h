#pragma once

#include "engine/Director.h"
#include "engine/Scene.h"

// The walks' look at the screen: the topmost child of the running scene of kind T, or null.
template <class T>
T* topOfScene() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return nullptr;
    for (auto child = running->getChildren().rbegin(); child != running->getChildren().rend(); ++child) {
        if (auto* found = dynamic_cast<T*>(*child)) return found;
    }
    return nullptr;
}
