#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/BuildingTpl.h"
#include "entities/Enums.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace dal {

// The level of each city building and technology, as their table rows, and the resource-ready
// flags; sends upgrades, research, tax collection and gathering.
class Building : public ComponentBase {
public:
    Building();
    ~Building() override;
    bool init() override;

    void upgrade(entities::BuildingType type);
    // Collects the tax.
    void councilImpose();
    void resGather(entities::BuildingResType type);
    void technologyUpgrade(entities::TechnologyType type);

    // The building's row at its current level, or null when the player has no such building.
    const entities::BuildingTpl* findBuilding(entities::BuildingType type) const;

    shared::Event<void()> buildingUpdateEvent;
    shared::Event<void()> resFlagEvent;
    shared::Event<void()> technologyUpdateEvent;

    std::array<std::uint32_t, 3> resFlags{};
    // One row per type, in order of first arrival; never null.
    std::vector<const entities::BuildingTpl*> buildings;
    std::vector<const entities::TechnologyTpl*> technologies;

private:
    void handleBuildingUpdate(client::PacketIn& packet);
    void handleBuildingResFlagUpdate(client::PacketIn& packet);
    void handleTechnologyUpdate(client::PacketIn& packet);
};

extern Building* gBuilding;

}  // namespace dal
