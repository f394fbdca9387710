#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/ArenaLogInfo.h"
#include "entities/ArenaTopInfo.h"
#include "entities/OpponentInfo.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace entities {
class PlayerPublicInfo;
struct RankGoodsItems;
}  // namespace entities

namespace dal {

// The player's arena standing: ranking, challenges, the ranking reward and its countdown, the
// fight log, the top three, up to four opponents and the rank shop filtered for the player.
class Arena : public ComponentBase {
public:
    static constexpr std::uint16_t OutOfRanking = 0xFFFF;
    static constexpr std::size_t TopCount = 3;
    static constexpr std::size_t OpponentCount = 4;

    Arena();
    ~Arena() override;
    bool init() override;

    void csChallengeFight(std::uint32_t uid);
    void csGetFightLogList();
    void csGetChallengeTop();
    void csBuyChallengeTimes();
    void csDrawReward();
    void csGetOpponentes();
    void csMarketBuy(std::uint32_t goodsId, std::uint32_t count);

    // Empty for place 0 or beyond the list.
    std::string getTopNameByRanking(std::uint16_t place) const;
    // Seconds until the reward may be drawn; 0 once the time has passed, which clears it.
    std::int64_t getRemaindTime();
    entities::OpponentInfo getOpponentInfoByIndex(int index) const;
    entities::ArenaLogInfo getArenaLogInfoByIndex(std::uint16_t index) const;
    // Available goods in table order, then the locked ones, highest sort first.
    void filterRankTpl();
    void waitOpponentInfoCallback(const entities::PlayerPublicInfo* info);

    std::uint8_t skipBuyConfirm = 0;
    shared::Event<void()> challengeInfoEvent;
    shared::Event<void()> fightCountEvent;
    shared::Event<void()> topListEvent;
    shared::Event<void()> fightLogEvent;
    // Once every opponent of the last list has its record.
    shared::Event<void()> opponentsEvent;
    shared::Event<void(std::uint8_t)> marketBuyEvent;
    shared::Event<void(std::uint8_t)> goodsBuyEvent;
    shared::Event<void()> firstChallengeEvent;

    std::uint16_t ranking = 0;
    std::array<std::uint32_t, 4> rewardValues{};
    std::int64_t rewardSeconds = 0;
    std::int16_t fightCount = 0;
    std::uint16_t buyCount = 0;
    // Absolute seconds; 0 when the reward may be drawn now.
    std::int64_t rewardTime = 0;
    std::uint8_t opponentTotal = 0;
    std::uint8_t opponentLoaded = 0;
    std::vector<entities::ArenaLogInfo> fightLogs;
    std::vector<entities::ArenaTopInfo> topList;
    std::vector<entities::OpponentInfo> opponents;
    std::vector<entities::RankGoodsItems*> rankGoods;

private:
    void handleChallengeInfoUpdate(client::PacketIn& packet);
    void handleFetchRecord(client::PacketIn& packet);
    void handleFetchTarget(client::PacketIn& packet);
    void handleFetchTop(client::PacketIn& packet);
    void handleFightCountUpdate(client::PacketIn& packet);
    void handleMarketBuyResponse(client::PacketIn& packet);
    void clearRankGoods();

    // Which opponents have their record: each counts once, whatever number of queries answer.
    std::vector<bool> opponentHasRecord_;
};

extern Arena* gArena;

}  // namespace dal
