#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/CageItem.h"
#include "entities/Enums.h"
#include "entities/GameEnums.h"
#include "entities/RescueItem.h"
#include "entities/SlaveItem.h"
#include "entities/SlaveLogItem.h"
#include "entities/UserInfo.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace dal {

// The client's copy of the capture mode: the own state, the cages, the rescue, loser and enemy
// lists, the last catch and the capture log. Prices and limits are the windows' business.
class Slave : public ComponentBase {
public:
    static constexpr std::size_t MaxRecords = 45;

    Slave();
    ~Slave() override;
    bool init() override;

    void slaveRescueList();
    void slaveRescue(std::uint32_t uid);
    void slaveInteractive(std::uint32_t uid, entities::SlaveInteractiveType kind);
    void slaveRelease(std::uint32_t uid);
    void slaveResist();
    void slaveRansom();
    void slaveCage(std::uint8_t index);
    void slaveCatch(std::uint32_t uid);
    void slaveCollectExp(std::uint32_t uid, entities::SlaveExpCollectType kind);
    void slaveLoserList();
    void slaveEnemyList();
    // Buying interactions has no request on the wire: sends nothing.
    void slaveBuyInteractiveTime();
    void slaveBuyCatchTime();
    // The windows pass the uids of the last catch.
    void slaveSeize(std::uint32_t first, std::uint32_t second);
    void slaveBuyResistTime();
    void slaveGetCageUpdate(std::uint32_t uid);

    // The occupied cage holding that slave, or null.
    entities::CageItem* getCageSlaveInfo(std::uint32_t uid) const;

    // The master whose servitude's end was announced, 0 for none; cleared once free. Windows come
    // and go during one servitude, its end is announced once.
    std::uint32_t endAnnouncedMaster = 0;

    shared::Event<void()> slaveInfoEvent;
    shared::Event<void()> cageUpdateEvent;
    shared::Event<void()> rescueListEvent;
    shared::Event<void(std::uint8_t)> rescueEvent;
    shared::Event<void(std::uint8_t, entities::CurrencyType, std::uint32_t)> interactiveEvent;
    shared::Event<void(std::uint8_t)> releaseEvent;
    shared::Event<void(std::uint8_t)> resistEvent;
    shared::Event<void(std::uint8_t)> ransomEvent;
    shared::Event<void(std::uint8_t)> cageEvent;
    shared::Event<void()> catchEvent;
    shared::Event<void(std::uint8_t, std::uint32_t)> collectExpEvent;
    shared::Event<void()> loserListEvent;
    shared::Event<void()> enemyListEvent;
    shared::Event<void(std::uint8_t)> buyInteractiveEvent;
    shared::Event<void(std::uint8_t)> buyCatchEvent;
    shared::Event<void()> recordListEvent;
    shared::Event<void(std::uint8_t)> seizeEvent;
    shared::Event<void(std::uint8_t)> buyResistEvent;

    std::uint32_t rescueStamp = 0;
    std::uint32_t loserStamp = 0;
    std::uint32_t enemyStamp = 0;

    std::uint8_t catchResult = 0;
    std::uint32_t catchUid = 0;
    std::uint32_t catchOtherUid = 0;
    std::string catchOtherName;
    std::uint16_t catchOtherValue = 0;

    entities::SlaveItem ownState;

    std::vector<std::unique_ptr<entities::CageItem>> cages;
    std::vector<std::unique_ptr<entities::RescueItem>> rescues;
    std::vector<std::unique_ptr<entities::UserInfo>> losers;
    std::vector<std::unique_ptr<entities::UserInfo>> enemies;
    // Newest first, at most MaxRecords.
    std::vector<std::unique_ptr<entities::SlaveLogItem>> records;

private:
    void handleSlaveInfo(client::PacketIn& packet);
    void handleCageUpdate(client::PacketIn& packet);
    void handleRescueList(client::PacketIn& packet);
    // The replies that carry only a result byte, each raising its own event.
    void handleResult(client::PacketIn& packet);
    shared::Event<void(std::uint8_t)>& resultEventOf(std::uint16_t opcode);
    void handleInteractive(client::PacketIn& packet);
    void handleCatch(client::PacketIn& packet);
    void handleCollectExp(client::PacketIn& packet);
    void handleLoserList(client::PacketIn& packet);
    void handleEnemyList(client::PacketIn& packet);
    void handleRecordList(client::PacketIn& packet);

    void readRecords(client::PacketIn& packet);
    static void readPlayers(client::PacketIn& packet, std::uint32_t& stamp,
                            std::vector<std::unique_ptr<entities::UserInfo>>& list);
};

extern Slave* gSlave;

}  // namespace dal
