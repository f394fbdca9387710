#include "dal/Market.h"

#include "client/PacketIn.h"
#include "client/PacketOut.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "engine/Log.h"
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

constexpr std::size_t GoodsLineSize = 8;

}  // namespace

Market::Market() { gMarket = this; }

Market::~Market() { gMarket = nullptr; }

bool Market::init() {
    stamp = 0;
    pendingBuys.clear();
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_MARKET_UPDATE, shared::bind(&Market::handleMarketUpdate, this));
    session->registerHandler(SC_MARKET_BUY, shared::bind(&Market::handleMarketBuyResponse, this));
    return true;
}

void Market::tryFetch() { sendRequest(CS_MARKET_FETCH, stamp); }

void Market::buy(const std::vector<GoodsItemInfo>& goods, const BuyCallback& callback) {
    pendingBuys.push_back(callback);
    FrontServer* session = FrontServer::getInstance();
    client::PacketOut packet(CS_MARKET_BUY, client::Packet::HeadSize + 2 + goods.size() * GoodsLineSize,
                             session->getMemoryPool());
    packet.Write<std::uint16_t>(static_cast<std::uint16_t>(goods.size()));
    for (const GoodsItemInfo& line : goods) {
        packet.Write<std::uint32_t>(line.goodsId);
        packet.Write<std::uint32_t>(line.count);
    }
    session->send(packet);
}

void Market::buy(std::uint32_t goodsId, std::uint32_t count, const BuyCallback& callback) {
    buy(std::vector<GoodsItemInfo>{{goodsId, count}}, callback);
}

void Market::buyGold() { sendRequest(CS_BUY_GOLD); }

void Market::buySoul() { sendRequest(CS_BUY_SOUL); }

const Market::Goods* Market::getPageData(std::size_t index) const { return index < tabs.size() ? &tabs[index] : nullptr; }

void Market::handleMarketUpdate(client::PacketIn& packet) {
    // Built aside, so that a cut-off list leaves the goods held in place.
    const std::uint16_t receivedStamp = packet.ReadUShort();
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
    marketUpdateEvent.trigger();
}

void Market::handleMarketBuyResponse(client::PacketIn& packet) {
    const auto result = static_cast<RC_buy>(packet.ReadByte());
    if (pendingBuys.empty()) {
        engine::log("market: purchase result %u without a purchase", unsigned(result));
    } else {
        const BuyCallback callback = pendingBuys.front();
        pendingBuys.pop_front();
        if (callback) callback(result);
    }
    buyEvent.trigger(result);
}

}  // namespace dal
