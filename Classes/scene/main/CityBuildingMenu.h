#pragma once

#include "engine/Node.h"
#include "entities/Enums.h"

namespace ui {
class Button;
}

namespace scene::main {

// The ring of round buttons around a tapped core building: upgrade, impose or enter.
class CityBuildingMenu : public engine::Node {
public:
    static constexpr int kTouchPriority = -20;
    enum ButtonTag { TAG_UPGRADE = 0, TAG_IMPOSE = 1, TAG_ENTER = 2 };

    static CityBuildingMenu* create();
    bool init() override;

    entities::BuildingType getBuildingType() const { return buildingType; }
    // Shows the ring with the buttons of that building; nothing for a type above the warehouse.
    void setBuildingType(entities::BuildingType type);
    void menuClickCallback(engine::Object* sender);

    ui::Button* getRing() const { return ring; }
    ui::Button* getUpgradeButton() const { return upgradeButton; }
    ui::Button* getImposeButton() const { return imposeButton; }
    ui::Button* getEnterButton() const { return enterButton; }

private:
    ui::Button* makeRoundButton(const char* name, int tag);

    entities::BuildingType buildingType{};
    ui::Button* ring = nullptr;
    ui::Button* upgradeButton = nullptr;
    ui::Button* imposeButton = nullptr;
    ui::Button* enterButton = nullptr;
};

}  // namespace scene::main
