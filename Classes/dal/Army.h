#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/ArmyInfo.h"
#include "entities/Enums.h"
#include "entities/MercenaryInfo.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace dal {

// The army units with their level and nature, the army nature level, the three formation slots
// and the friends hired as mercenaries.
class Army : public ComponentBase {
public:
    static constexpr std::uint32_t EmptySlot = 255;

    Army();
    ~Army() override;
    bool init() override;

    void upgrade(entities::ArmyType type);
    void natureUpgrade();
    void natureTransfer(entities::CurrencyType currency, entities::ArmyType type, entities::ArmyNatureType nature);
    // EmptySlot as the army clears the slot.
    void formationAdjust(entities::FormationType slot, entities::ArmyType type);
    // Uid 0 removes the mercenary from the grid.
    void mercenarySet(entities::GameGridType grid, std::uint32_t uid);
    // Sends every mercenary of that friend home, unless it is the character himself.
    void fireFriend(std::uint32_t uid);

    shared::Event<void()> armyUpdateEvent;
    shared::Event<void()> armyNatureEvent;
    shared::Event<void()> formationEvent;
    shared::Event<void()> mercenaryEvent;

    std::uint16_t natureLevel = 0;
    std::uint16_t natureExp = 0;
    std::vector<entities::ArmyInfo> armies;
    std::array<std::uint32_t, 3> formation{EmptySlot, EmptySlot, EmptySlot};
    std::vector<entities::MercenaryInfo> mercenaries;

private:
    void handleArmyUpdate(client::PacketIn& packet);
    void handleNatureUpdate(client::PacketIn& packet);
    void handleFormationUpdate(client::PacketIn& packet);
    void handleMercenaryUpdate(client::PacketIn& packet);
};

extern Army* gArmy;

}  // namespace dal
