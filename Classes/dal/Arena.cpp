/*
 * Sends arena requests to the front server and keeps the latest answers as state for listeners to
 * read when an event fires. The handlers that init registers read a packet into locals, then
 * replace the stored values and trigger. The opponent list takes two stages: the packet gives uids
 * and rankings, then a query for each uid brings level and name, and the event waits for the last
 * of them. The rank shop needs no request, as it is built from templates and the player's own
 * info.
 */
#include "dal/Arena.h"

#include <algorithm>

#include "client/PacketIn.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "dal/World.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "entities/HoroscopeTpl.h"
#include "entities/PlayerPublicInfo.h"
#include "entities/RankGoodsItems.h"
#include "entities/TemplateLoader.h"
#include "shared/function.h"

namespace dal {

Arena* gArena = nullptr;

namespace {

// The CS_ values go out through sendRequest; the SC_ values are those init registers handlers for.
enum Opcode : std::uint16_t {
    CS_CHALLENGE_FIGHT = 801,
    SC_CHALLENGE_INFO = 802,
    CS_FIGHT_LOG = 803,
    SC_FIGHT_LOG = 804,
    CS_CHALLENGE_TOP = 805,
    SC_CHALLENGE_TOP = 806,
    CS_BUY_CHALLENGE = 807,
    CS_DRAW_REWARD = 808,
    SC_FIGHT_COUNT = 809,
    CS_OPPONENTS = 810,
    SC_OPPONENTS = 811,
    CS_MARKET_BUY = 830,
    SC_MARKET_BUY = 831,
};

// The daily challenges; the first one of the day takes the count from this to one less.
constexpr std::int16_t DailyChallenges = 15;

}  // namespace

Arena::Arena() { gArena = this; }

Arena::~Arena() {
    // rankGoods holds raw owning pointers, so the vector's own destructor would not free the
    // items.
    clearRankGoods();
    gArena = nullptr;
}

bool Arena::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_CHALLENGE_INFO, shared::bind(&Arena::handleChallengeInfoUpdate, this));
    session->registerHandler(SC_FIGHT_LOG, shared::bind(&Arena::handleFetchRecord, this));
    session->registerHandler(SC_OPPONENTS, shared::bind(&Arena::handleFetchTarget, this));
    session->registerHandler(SC_CHALLENGE_TOP, shared::bind(&Arena::handleFetchTop, this));
    session->registerHandler(SC_FIGHT_COUNT, shared::bind(&Arena::handleFightCountUpdate, this));
    session->registerHandler(SC_MARKET_BUY, shared::bind(&Arena::handleMarketBuyResponse, this));
    return true;
}

void Arena::csChallengeFight(std::uint32_t uid) { sendRequest(CS_CHALLENGE_FIGHT, uid); }

void Arena::csGetFightLogList() { sendRequest(CS_FIGHT_LOG); }

void Arena::csGetChallengeTop() { sendRequest(CS_CHALLENGE_TOP); }

void Arena::csBuyChallengeTimes() { sendRequest(CS_BUY_CHALLENGE); }

void Arena::csDrawReward() { sendRequest(CS_DRAW_REWARD); }

void Arena::csGetOpponentes() { sendRequest(CS_OPPONENTS); }

void Arena::csMarketBuy(std::uint32_t goodsId, std::uint32_t count) { sendRequest(CS_MARKET_BUY, goodsId, count); }

void Arena::handleChallengeInfoUpdate(client::PacketIn& packet) {
    // All reads come before the first assignment: a packet that ends early throws and leaves the
    // old standing whole.
    const std::uint16_t place = packet.ReadUShort();
    std::array<std::uint32_t, 4> values{};
    for (std::uint32_t& value : values) value = packet.ReadUInt();
    const auto seconds = packet.Read<std::int64_t>();
    ranking = place;
    rewardValues = values;
    rewardSeconds = seconds;
    // Turns a duration into a deadline: at second 1000 with 60 left, it becomes 1060.
    rewardTime = rewardSeconds != 0 ? engine::Clock::nowSeconds() + static_cast<std::uint32_t>(rewardSeconds) : 0;
    challengeInfoEvent.trigger();
}

void Arena::handleFetchRecord(client::PacketIn& packet) {
    // Filled apart from fightLogs, so the previous log survives if a read throws midway.
    std::vector<entities::ArenaLogInfo> logs;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        entities::ArenaLogInfo& log = logs.emplace_back();
        log.id = packet.ReadUInt();
        log.name = packet.ReadString();
        log.attacked = packet.ReadByte() == 1;
        log.won = packet.ReadByte() == 1;
        log.ranking = packet.ReadUInt();
    }
    for (const entities::ArenaLogInfo& log : logs) engine::log("record %u %s", log.id, log.name.c_str());
    fightLogs = std::move(logs);
    fightLogEvent.trigger();
}

void Arena::handleFetchTop(client::PacketIn& packet) {
    std::vector<entities::ArenaTopInfo> top;
    // Rows beyond the third are left unread, which is harmless to the fields because nothing
    // follows them here.
    const std::size_t count = std::min<std::size_t>(packet.ReadUShort(), TopCount);
    for (std::size_t i = 0; i < count; ++i) {
        entities::ArenaTopInfo& row = top.emplace_back();
        row.uid = packet.ReadUInt();
        row.name = packet.ReadString();
    }
    topList = std::move(top);
    topListEvent.trigger();
}

void Arena::handleFightCountUpdate(client::PacketIn& packet) {
    const auto left = static_cast<std::int16_t>(packet.ReadUShort());
    const std::uint16_t bought = packet.ReadUShort();
    // Compares with the old count, so it must run before the assignment below. Going from 15 to 14
    // fires the event; a first packet that already says 14 does not, because fightCount starts at
    // 0.
    if (fightCount == DailyChallenges && left == DailyChallenges - 1) firstChallengeEvent.trigger();
    fightCount = left;
    buyCount = bought;
    fightCountEvent.trigger();
}

void Arena::handleFetchTarget(client::PacketIn& packet) {
    std::vector<entities::OpponentInfo> listed;
    const std::size_t count = std::min<std::size_t>(packet.ReadUShort(), OpponentCount);
    for (std::size_t i = 0; i < count; ++i) {
        entities::OpponentInfo& opponent = listed.emplace_back();
        opponent.uid = packet.ReadUInt();
        opponent.ranking = packet.ReadUShort();
    }
    opponents = std::move(listed);
    // The flags and both counters must be reset before the queries start, since an answer may
    // arrive inside the loop and is counted against them.
    opponentHasRecord_.assign(opponents.size(), false);
    opponentTotal = static_cast<std::uint8_t>(count);
    opponentLoaded = 0;
    // A record already held answers at once, with the whole list in place.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t uid = opponents[i].uid;
        engine::log("load arena id:%u", uid);
        if (gWorld) gWorld->waitPlayerPublicInfo(uid, shared::bind(&Arena::waitOpponentInfoCallback, this), 0);
    }
}

void Arena::waitOpponentInfoCallback(const entities::PlayerPublicInfo* info) {
    // A record may answer queries of an earlier list too; an opponent counts once.
    for (std::size_t i = 0; i < opponents.size(); ++i) {
        // Skipping filled entries also serves a uid listed twice: each answer fills the next entry
        // still open, and the return below stops it from filling both.
        if (opponents[i].uid != info->uid || opponentHasRecord_[i]) continue;
        opponents[i].level = info->level;
        opponents[i].name = info->nickname;
        opponentHasRecord_[i] = true;
        engine::log("load back arena id:%u", info->uid);
        ++opponentLoaded;
        // Tested only after an entry was newly filled, so surplus answers cannot fire the event
        // again. An empty list sends no queries and does not reach this point.
        if (opponentLoaded == opponentTotal) opponentsEvent.trigger();
        return;
    }
}

void Arena::handleMarketBuyResponse(client::PacketIn& packet) {
    const std::uint8_t result = packet.ReadByte();
    // Both events carry the same result byte, with the marketBuyEvent listeners called first.
    marketBuyEvent.trigger(result);
    goodsBuyEvent.trigger(result);
}

std::string Arena::getTopNameByRanking(std::uint16_t place) const {
    // Places count from 1, so place 1 reads index 0.
    return place == 0 || place > topList.size() ? std::string() : topList[place - 1u].name;
}

std::int64_t Arena::getRemaindTime() {
    if (rewardTime == 0) return 0;
    const std::int64_t left = rewardTime - engine::Clock::nowSeconds();
    if (left > 0) return left;
    // Later calls then return at the first check without asking the clock, until a new challenge
    // info packet sets a deadline.
    rewardTime = 0;
    return 0;
}

entities::OpponentInfo Arena::getOpponentInfoByIndex(int index) const {
    // Returns a copy, which stays valid when a new packet replaces the list; an index out of range
    // gives a default entry.
    return index < 0 || static_cast<std::size_t>(index) >= opponents.size() ? entities::OpponentInfo{}
                                                                            : opponents[static_cast<std::size_t>(index)];
}

entities::ArenaLogInfo Arena::getArenaLogInfoByIndex(std::uint16_t index) const {
    return index >= fightLogs.size() ? entities::ArenaLogInfo{} : fightLogs[index];
}

void Arena::filterRankTpl() {
    // Deletes the items of the previous run, so pointers taken from rankGoods earlier must not be
    // used after this call.
    clearRankGoods();
    const entities::PlayerPublicInfo& self = gCharacter->selfInfo;
    std::vector<entities::RankGoodsItems*> locked;
    for (const auto& tpl : entities::TemplateLoader::getInstance()->rankShop()) {
        // needProfession is a bit mask: 6 accepts professions 2 and 4 but not 1, as 6 & 1 is 0.
        // Templates without an item are left out too.
        if (!tpl->item || (static_cast<std::uint32_t>(tpl->needProfession) & static_cast<std::uint32_t>(self.profession)) == 0)
            continue;
        // The entry borrows the template from the loader, while the entry itself belongs to this
        // object.
        auto* goods = new entities::RankGoodsItems{tpl.get(), self.rankLevel >= tpl->needRank};
        (goods->available ? rankGoods : locked).push_back(goods);
    }
    // The stable sort keeps table order among locked goods of equal sort.
    std::stable_sort(locked.begin(), locked.end(), [](const auto* a, const auto* b) { return a->tpl->sort > b->tpl->sort; });
    // From here rankGoods owns the locked entries as well, so clearRankGoods frees both groups.
    rankGoods.insert(rankGoods.end(), locked.begin(), locked.end());
}

void Arena::clearRankGoods() {
    for (entities::RankGoodsItems* goods : rankGoods) delete goods;
    rankGoods.clear();
}

}  // namespace dal
