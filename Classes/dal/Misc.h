#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dal/ComponentBase.h"
#include "dal/FunctionInfo.h"
#include "entities/NoticeType.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace dal {

// Small server messages of no feature: keep-alive pings, notices, the open and close times of
// time-limited features and the daily energy gift.
class Misc : public ComponentBase {
public:
    Misc();
    ~Misc() override;
    bool init() override;

    void pickEnergyGiftBag();
    // The feature window of that id; null when the server listed none.
    const FunctionInfo* findFunctionInfo(int functionId) const;

    shared::Event<void()> energyLeftEvent;
    shared::Event<void(entities::NoticeType, const std::string&)> serverNoticeEvent;
    std::uint16_t pingResult = 0;
    std::vector<FunctionInfo> functionInfos;
    std::uint16_t energyLeft = 0;

private:
    void handlePing(client::PacketIn& packet);
    void handlePingResult(client::PacketIn& packet);
    void handleServerNotice(client::PacketIn& packet);
    void handleFunctionInfos(client::PacketIn& packet);
    void handleEnergyLeft(client::PacketIn& packet);
};

extern Misc* gMisc;

}  // namespace dal
