#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "dal/ComponentBase.h"
#include "entities/GameEnums.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace dal {

// The last capture-mode event and arena fight that concern the player, one localized line each.
class CombatReport : public ComponentBase {
public:
    static constexpr std::uint8_t SlaveKind = 1;
    static constexpr std::uint8_t ArenaKind = 2;

    CombatReport();
    ~CombatReport() override;
    bool init() override;

    void deleteReportByType(std::uint8_t kind);
    void slaveReport(entities::SlaveEventType event, std::uint32_t uid1, std::string name1, entities::SlaveType role,
                     std::uint32_t uid2, std::string name2, std::uint32_t uid3, std::string name3,
                     entities::SlaveInteractiveType interaction, std::uint32_t value);
    void areanReport(std::uint32_t uid, std::string name, bool passive, bool win, int value);

    shared::Event<void()> reportsEvent;
    // A kind keeps its line until it is deleted; later lines of that kind are dropped.
    std::map<std::uint8_t, std::string> reports;

private:
    void handleFetchRecord(client::PacketIn& packet);
};

extern CombatReport* gCombatReport;

}  // namespace dal
