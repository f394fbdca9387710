#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "dal/ComponentBase.h"
#include "dal/GoodsItemInfo.h"
#include "dal/MarketImpl.h"
#include "entities/MarketGoodsInfo.h"
#include "shared/AutoObserver.h"
#include "shared/Event.h"
#include "shared/function.h"

namespace client {
class PacketIn;
}

namespace dal {

// The market's goods by tab, fetched with the stamp of the list held, and its purchases.
class Market : public ComponentBase {
public:
    // RC_BUY_NO_ANSWER is the client's own: the server did not answer in time, or dropped it.
    enum RC_buy : std::uint8_t {
        RC_BUY_OK = 0,
        RC_BUY_OVER_LIMIT = 1,
        RC_BUY_NOT_EXIST = 2,
        RC_BUY_BAG_FULL = 3,
        RC_BUY_NO_ANSWER = 255
    };
    using BuyCallback = shared::function<void(RC_buy)>;
    using Goods = std::vector<entities::MarketGoodsInfo>;

    // Seconds a purchase waits for its answer before it ends with RC_BUY_NO_ANSWER.
    static constexpr float DefaultBuyAnswerTimeout = 10.f;

    Market();
    ~Market() override;
    bool init() override;

    void tryFetch();
    // Each purchase keeps its own callback; an answer goes to the oldest one still unanswered.
    // False, with nothing queued, when the request could not be sent.
    bool buy(const std::vector<GoodsItemInfo>& goods, const BuyCallback& callback);
    bool buy(std::uint32_t goodsId, std::uint32_t count, const BuyCallback& callback);
    void buyGold();
    void buySoul();
    // Null past the last tab.
    const Goods* getPageData(std::size_t index) const;

    shared::Event<void()> marketUpdateEvent;
    std::uint16_t stamp = 0;
    // Tab 0 collects the featured goods of every tab; tabs 1 to k hold the server's pages.
    std::vector<Goods> tabs;
    shared::Event<void(RC_buy)> buyEvent;
    float buyAnswerTimeout = DefaultBuyAnswerTimeout;

    // The time-out timer: ends the purchases that have waited too long.
    void waitForAnswers(float dt);

private:
    // A purchase sent and not answered yet. One that timed out stays as a place holder, so that
    // its late answer is dropped instead of reaching the next purchase.
    struct PendingBuy {
        BuyCallback callback;
        float waited = 0;
        bool timedOut = false;
        // The fetch answers after which its answer can no longer come (0: no fetch sent after it).
        std::uint32_t fence = 0;
    };

    void handleMarketUpdate(client::PacketIn& packet);
    void handleMarketBuyResponse(client::PacketIn& packet);
    void onDisconnect();
    // A fetch that forces an answer: the server answers in order, so once it is answered every
    // purchase sent before it that is still waiting was dropped.
    void sendFence();
    void countFetch();
    // Marks it timed out and hands back its callback, which is to be called with RC_BUY_NO_ANSWER.
    BuyCallback giveUp(PendingBuy& pending);
    // Taken out of the queue already: calls its callback unless it timed out before.
    void endIfWaiting(PendingBuy& pending);
    void dropFencedBuys();

    std::deque<PendingBuy> pendingBuys;
    std::uint32_t fetchesSent = 0;
    std::uint32_t fetchesAnswered = 0;
    MarketImpl* impl;
    shared::AutoObserver observer;
};

extern Market* gMarket;

}  // namespace dal
