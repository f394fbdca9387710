#pragma once

#include "engine/Layer.h"
#include "scene/MainMenuContainer.h"

namespace engine {
class Scene;
}

namespace scene {

// The main city's root layer; the scene's child that carries the main menu.
class MainScene : public engine::Layer, public MainMenuContainer {
public:
    static engine::Scene* scene();
    static MainScene* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void clearScene() override;
    void resumeScene() override;
};

}  // namespace scene
