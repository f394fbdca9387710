#pragma once

#include "engine/Layer.h"
#include "scene/MainMenuContainer.h"

namespace engine {
class Scene;
}

namespace scene {

// The main city's root layer: the scrollable city under the heads-up menu.
class MainScene : public engine::Layer, public MainMenuContainer {
public:
    static engine::Scene* scene();
    static MainScene* create();

    bool init() override;
    void clearScene() override;
    void resumeScene() override;

    void setMenuLayerVisible(bool visible);
    engine::Node* getMenuLayer() const { return menuLayer; }

private:
    engine::Node* menuLayer = nullptr;
};

}  // namespace scene
