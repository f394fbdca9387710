/*
 * Keeps the market's goods and a queue of purchases awaiting an answer. Answers carry only a
 * result code, so order alone matches them: each goes to the front of pendingBuys. A fetch sent
 * behind a purchase acts as a fence, and once its list arrives, purchases marked with it stop
 * waiting. The counters fetchesSent and fetchesAnswered tie lists to fences, so every fetch must
 * pass through countFetch(). A timer on impl runs while purchases are queued and ends those that
 * wait too long.
 */
#include "dal/Market.h"

#include <utility>

#include "client/Connector.h"
#include "client/PacketIn.h"
#include "client/PacketOut.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "entities/TemplateLoader.h"

namespace dal {

Market* gMarket = nullptr;

namespace {

enum Opcode : std::uint16_t {
    CS_MARKET_FETCH = 1300,
    SC_MARKET_UPDATE = 1301,
    CS_MARKET_BUY = 1400,
    SC_MARKET_BUY = 1401,
    CS_BUY_GOLD = 1402,
    CS_BUY_SOUL = 1403,
};

// Two u32 values for each line: the goods id and the count.
constexpr std::size_t GoodsLineSize = 8;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

bool isConnected() {
    const client::Connector* connector = FrontServer::getInstance()->getConnector();
    return connector && connector->isConnected();
}

}  // namespace

Market::Market() : impl(new MarketImpl(*this)) { gMarket = this; }

// The timer goes first: tick() reaches back into this market through a reference, so it must not
// run once the market is gone.
Market::~Market() {
    scheduler()->unscheduleAllForTarget(impl);
    impl->release();
    gMarket = nullptr;
}

// With the stamp back at 0, the next tryFetch() claims to hold no list.
bool Market::init() {
    stamp = 0;
    pendingBuys.clear();
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_MARKET_UPDATE, shared::bind(&Market::handleMarketUpdate, this));
    session->registerHandler(SC_MARKET_BUY, shared::bind(&Market::handleMarketBuyResponse, this));
    session->disconnectEvent.attach(shared::bind_observer(&Market::onDisconnect, this, observer));
    return true;
}

void Market::tryFetch() {
    countFetch();
    sendRequest(CS_MARKET_FETCH, stamp);
}

void Market::countFetch() {
    // A fetch dropped for want of a connection is never answered.
    if (isConnected()) ++fetchesSent;
}

// Counts first, so that fetchesSent is already this fetch's own number when it is stored as the
// fence. Purchases with an earlier fence keep it, since that one is answered sooner.
void Market::sendFence() {
    countFetch();
    // Stamp 0: a list the client claims not to have is always sent.
    sendRequest(CS_MARKET_FETCH, std::uint16_t{0});
    for (PendingBuy& pending : pendingBuys)
        if (pending.fence == 0) pending.fence = fetchesSent;
}

bool Market::buy(const std::vector<GoodsItemInfo>& goods, const BuyCallback& callback) {
    if (!isConnected()) {
        engine::log("market: purchase not sent, no connection");
        return false;
    }
    FrontServer* session = FrontServer::getInstance();
    // Fenced first, so that an earlier purchase the server drops cannot take this one's answer.
    if (!pendingBuys.empty()) sendFence();
    // Head, a u16 line count, then the lines: three lines take 2 + 3 * 8 = 26 bytes after the
    // head.
    client::PacketOut packet(CS_MARKET_BUY, client::Packet::HeadSize + 2 + goods.size() * GoodsLineSize,
                             session->getMemoryPool());
    packet.Write<std::uint16_t>(static_cast<std::uint16_t>(goods.size()));
    for (const GoodsItemInfo& line : goods) {
        packet.Write<std::uint32_t>(line.goodsId);
        packet.Write<std::uint32_t>(line.count);
    }
    session->send(packet);
    // Joins with fence 0, as no fetch has followed it yet. Queue order must equal sending order,
    // or answers would reach the wrong callbacks.
    pendingBuys.push_back(PendingBuy{callback});
    if (!scheduler()->isScheduled(impl, &MarketImpl::tick)) scheduler()->schedule(impl, &MarketImpl::tick, 0.f, false);
    return true;
}

bool Market::buy(std::uint32_t goodsId, std::uint32_t count, const BuyCallback& callback) {
    return buy(std::vector<GoodsItemInfo>{{goodsId, count}}, callback);
}

void Market::waitForAnswers(float dt) {
    // Callbacks run after the walk: one may start the next purchase.
    std::vector<BuyCallback> overdue;
    // With the default 10 seconds, a purchase gets its callback at 10 and its place holder leaves
    // the queue at 20, unless an answer or a fence removes it before.
    for (PendingBuy& pending : pendingBuys) {
        pending.waited += dt;
        if (!pending.timedOut && pending.waited >= buyAnswerTimeout) overdue.push_back(giveUp(pending));
    }
    if (!overdue.empty()) sendFence();
    // A place holder whose fence is not answered either is given up after a second time-out.
    while (!pendingBuys.empty() && pendingBuys.front().timedOut && pendingBuys.front().waited >= 2 * buyAnswerTimeout)
        pendingBuys.pop_front();
    if (pendingBuys.empty()) scheduler()->unschedule(impl, &MarketImpl::tick);
    for (const BuyCallback& callback : overdue)
        if (callback) callback(RC_BUY_NO_ANSWER);
}

// The swap empties the stored callback and timedOut blocks endIfWaiting(), so a purchase cannot
// report its end twice.
Market::BuyCallback Market::giveUp(PendingBuy& pending) {
    engine::log("market: purchase unanswered after %.1f s", static_cast<double>(pending.waited));
    pending.timedOut = true;
    BuyCallback callback;
    std::swap(callback, pending.callback);
    return callback;
}

// Looking at the front is enough: fences never fall towards the back, and the unfenced purchases
// stand last. Example: A is sent, then B, whose fence is fetch 1, so A.fence is 1 and B.fence is
// 0. If list 1 comes before A's result, A is dropped and the walk stops at B. Each entry leaves
// the queue before its callback, which may buy again.
void Market::dropFencedBuys() {
    while (!pendingBuys.empty() && pendingBuys.front().fence != 0 && pendingBuys.front().fence <= fetchesAnswered) {
        PendingBuy dropped = std::move(pendingBuys.front());
        pendingBuys.pop_front();
        endIfWaiting(dropped);
    }
}

void Market::onDisconnect() {
    // The next connection answers none of the requests of this one.
    fetchesSent = fetchesAnswered = 0;
    // Swapped out first, so that a purchase started by a callback joins the new queue and not the
    // list being walked.
    std::deque<PendingBuy> lost;
    lost.swap(pendingBuys);
    for (PendingBuy& pending : lost) endIfWaiting(pending);
}

void Market::endIfWaiting(PendingBuy& pending) {
    if (pending.timedOut) return;
    const BuyCallback callback = giveUp(pending);
    if (callback) callback(RC_BUY_NO_ANSWER);
}

void Market::buyGold() { sendRequest(CS_BUY_GOLD); }

void Market::buySoul() { sendRequest(CS_BUY_SOUL); }

// The pointer holds until the next goods list, which destroys the old tabs.
const Market::Goods* Market::getPageData(std::size_t index) const { return index < tabs.size() ? &tabs[index] : nullptr; }

void Market::handleMarketUpdate(client::PacketIn& packet) {
    // Built aside, so that a cut-off list leaves the goods held in place.
    const std::uint16_t receivedStamp = packet.ReadUShort();
    // One more than the server's pages, for the featured tab 0: three pages give four lists. Page
    // t is stored with tab t - 1, and its featured copy keeps that number too.
    std::vector<Goods> received(packet.ReadUShort() + std::size_t{1});
    for (std::size_t t = 1; t < received.size(); ++t) {
        const std::uint16_t count = packet.ReadUShort();
        for (std::uint16_t i = 0; i < count; ++i) {
            entities::MarketGoodsInfo goods;
            const std::uint32_t tplid = packet.ReadUInt();
            goods.item = entities::gTemplate->findItemTpl(tplid);
            goods.flags = packet.ReadByte();
            goods.buyLimit = packet.ReadUShort();
            goods.price = packet.ReadUInt();
            goods.tab = static_cast<std::uint16_t>(t - 1);
            // Checked only after all fields are read, so that the next entry starts at the right
            // byte.
            if (!goods.item) {
                engine::log("market: goods %u without an item template, skipped", tplid);
                continue;
            }
            received[t].push_back(goods);
            if (goods.flags & entities::MarketGoodsInfo::FLAG_FEATURED) received[0].push_back(goods);
        }
    }
    stamp = receivedStamp;
    tabs.swap(received);
    // A list sent without a fetch outstanding answers none.
    if (fetchesAnswered < fetchesSent) ++fetchesAnswered;
    // Comes after the swap, so callbacks ended here already see the new goods.
    dropFencedBuys();
    marketUpdateEvent.trigger();
}

void Market::handleMarketBuyResponse(client::PacketIn& packet) {
    const auto result = static_cast<RC_buy>(packet.ReadByte());
    if (pendingBuys.empty()) {
        engine::log("market: purchase result %u without a purchase", unsigned(result));
    } else {
        // Taken out before the callback runs, as that may queue another purchase.
        const PendingBuy answered = std::move(pendingBuys.front());
        pendingBuys.pop_front();
        if (answered.timedOut) {
            engine::log("market: late purchase result %u dropped", unsigned(result));
        } else if (answered.callback) {
            answered.callback(result);
        }
    }
    // Triggered for late and unmatched results too, unlike the callbacks.
    buyEvent.trigger(result);
}

}  // namespace dal
