#pragma once

#include <cstdint>

#include "engine/Layer.h"
#include "scene/MainMenuContainer.h"

namespace engine {
class Scene;
}

namespace scene {

namespace main {
class MainCityLayer;
class MainMenuLayer;
}  // namespace main

// The main city's root layer: the scrollable city under the heads-up menu.
class MainScene : public engine::Layer, public MainMenuContainer {
public:
    static constexpr int kTouchPriority = -10000;
    // Seconds without a touch before the tool bars fold.
    static constexpr std::uint32_t kIdleFoldTicks = 20;

    static engine::Scene* scene();
    static MainScene* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    // Hides the city's contents and the menu while windows are open.
    void clearScene() override;
    void resumeScene() override;

    void setEnableMove(bool enabled);
    // Hides or shows the menu for the caller (the drama, the tutorial), apart from windows.
    void setMenuLayerVisible(bool visible);
    void task(float dt);

    main::MainCityLayer* getCityLayer() const { return cityLayer; }
    main::MainMenuLayer* getMenuLayer() const { return menuLayer; }
    std::uint32_t getIdleTicks() const { return idleTicks; }

private:
    void applyMenuVisibility();

    std::uint32_t idleTicks = 0;
    main::MainCityLayer* cityLayer = nullptr;
    main::MainMenuLayer* menuLayer = nullptr;
    bool menuHiddenByCaller = false;
    bool windowsOpen = false;
};

}  // namespace scene
