#pragma once

#include "engine/Sprite.h"
#include "shared/AutoObserver.h"

namespace engine {
class Label;
}

namespace ui {
class Button;
}

namespace scene::map {

// The maze floor's panel: floor, experience of the run, its drops and the maze shop.
class MazeProgress : public engine::Sprite {
public:
    static constexpr float kIconX = 240;

    static MazeProgress* create();
    // Sprite's own init() is virtual and runs from its texture init: the panel builds apart.
    bool initPanel();
    void onMenuClick(engine::Object* sender);
    void onMapReload();
    void updateProgressLabels();

    engine::Label* getFloorLabel() const { return floorLabel; }
    engine::Label* getExperienceLabel() const { return experienceLabel; }
    ui::Button* getShowItemsButton() const { return showItemsButton; }
    ui::Button* getShopButton() const { return shopButton; }
    engine::Label* getShopCaption() const { return shopCaption; }

private:
    engine::Label* floorLabel = nullptr;
    engine::Label* experienceLabel = nullptr;
    ui::Button* showItemsButton = nullptr;
    ui::Button* shopButton = nullptr;
    engine::Label* shopCaption = nullptr;
    shared::AutoObserver observer;
};

}  // namespace scene::map
