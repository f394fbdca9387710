#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "dal/ComponentBase.h"
#include "entities/GameEnums.h"
#include "entities/SlaveLogItem.h"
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
    // The localized line of a capture record as the player sees it (own uid), cut to 1023 bytes at a
    // character boundary; empty when no row matches. The slave window's log shares it.
    static std::string slaveLine(const entities::SlaveLogItem& record, std::uint32_t own);
    void slaveReport(const entities::SlaveLogItem& record);
    void areanReport(std::uint32_t uid, std::string name, bool passive, bool win, int value);

    shared::Event<void()> reportsEvent;
    // A kind keeps its line until it is deleted; later lines of that kind are dropped.
    std::map<std::uint8_t, std::string> reports;

private:
    void handleFetchRecord(client::PacketIn& packet);
};

extern CombatReport* gCombatReport;

}  // namespace dal
