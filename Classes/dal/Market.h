#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "dal/ComponentBase.h"
#include "dal/GoodsItemInfo.h"
#include "entities/MarketGoodsInfo.h"
#include "shared/Event.h"
#include "shared/function.h"

namespace client {
class PacketIn;
}

namespace dal {

// The market's goods by tab, fetched with the stamp of the list held, and its purchases.
class Market : public ComponentBase {
public:
    enum RC_buy : std::uint8_t { RC_BUY_OK = 0, RC_BUY_OVER_LIMIT = 1, RC_BUY_NOT_EXIST = 2, RC_BUY_BAG_FULL = 3 };
    using BuyCallback = shared::function<void(RC_buy)>;
    using Goods = std::vector<entities::MarketGoodsInfo>;

    Market();
    ~Market() override;
    bool init() override;

    void tryFetch();
    // Each purchase keeps its own callback; an answer goes to the oldest one still unanswered.
    void buy(const std::vector<GoodsItemInfo>& goods, const BuyCallback& callback);
    void buy(std::uint32_t goodsId, std::uint32_t count, const BuyCallback& callback);
    void buyGold();
    void buySoul();
    // Null past the last tab.
    const Goods* getPageData(std::size_t index) const;

    shared::Event<void()> marketUpdateEvent;
    std::uint16_t stamp = 0;
    // Tab 0 collects the featured goods of every tab; tabs 1 to k hold the server's pages.
    std::vector<Goods> tabs;
    shared::Event<void(RC_buy)> buyEvent;

private:
    void handleMarketUpdate(client::PacketIn& packet);
    void handleMarketBuyResponse(client::PacketIn& packet);

    std::deque<BuyCallback> pendingBuys;
};

extern Market* gMarket;

}  // namespace dal
