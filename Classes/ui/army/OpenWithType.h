#pragma once

#include "engine/Director.h"
#include "engine/Scene.h"
#include "entities/Enums.h"

namespace ui::army {

// The army windows of one type: built, dropped when they cannot be, else put on the running scene.
template <class Window>
void openWithType(entities::ArmyType type) {
    auto* window = new Window();
    if (!window->initWithType(type)) {
        delete window;
        return;
    }
    window->autorelease();
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(window);
}

}  // namespace ui::army
