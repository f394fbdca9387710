#pragma once

#include "engine/Layer.h"
#include "scene/MainMenuContainer.h"

namespace engine {
class Scene;
}

namespace scene {

// The world map's root layer; the scene's child that carries the main menu.
class MapScene : public engine::Layer, public MainMenuContainer {
public:
    static engine::Scene* scene();
    static MapScene* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void clearScene() override;
    void resumeScene() override;
};

}  // namespace scene
