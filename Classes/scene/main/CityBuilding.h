#pragma once

#include <cstdint>

#include "entities/Enums.h"
#include "ui/Button.h"

namespace scene::main {

class CityBuildingTitle;

// A building of the city map: an image button with its title plate.
class CityBuilding : public ui::Button {
public:
    // Null for a type the city has no building of.
    static CityBuilding* create(entities::BuildingType type, const Handler& handler);
    virtual bool initWithBuildingTypeAndTarget(entities::BuildingType type, const Handler& handler);

    entities::BuildingType getBuildingType() const { return buildingType; }
    std::int16_t getBuildingLevel() const;
    void setBuildingLevel(std::int16_t level);
    CityBuildingTitle* getTitle() const { return title; }

private:
    entities::BuildingType buildingType{};
    CityBuildingTitle* title = nullptr;
};

}  // namespace scene::main
