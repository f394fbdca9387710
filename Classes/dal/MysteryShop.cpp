/*
 * Turns the shop window's requests into packets and the server's replies into the public fields
 * the window reads. The requests change nothing locally. A reply handler reads its values first,
 * then stores them, then triggers its event, so listeners find the new state in place. The item
 * list is replaced by the shop info reply alone. init registers the reply handlers, so it has to
 * run before the first request.
 */
#include "dal/MysteryShop.h"

#include "client/PacketIn.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "entities/TemplateLoader.h"
#include "shared/function.h"

namespace dal {

MysteryShop* gMysteryShop = nullptr;

namespace {

enum Opcode : std::uint16_t {
    CS_BUY_ITEM = 2700,
    SC_BUY_ITEM_RESULT = 2701,
    CS_SHOP_INFO = 2710,
    SC_SHOP_INFO = 2711,
    CS_FRESH_ITEM_LIST = 2720,
    SC_FRESH_ITEM_LIST_RESULT = 2721,
    SC_LUCKY_PLAYER = 2731,
};

}  // namespace

MysteryShop::MysteryShop() { gMysteryShop = this; }

MysteryShop::~MysteryShop() { gMysteryShop = nullptr; }

bool MysteryShop::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_BUY_ITEM_RESULT, shared::bind(&MysteryShop::scBuyItemResult, this));
    session->registerHandler(SC_FRESH_ITEM_LIST_RESULT, shared::bind(&MysteryShop::scRequestFreshItemListResult, this));
    session->registerHandler(SC_SHOP_INFO, shared::bind(&MysteryShop::scHandleShopParticularInfo, this));
    session->registerHandler(SC_LUCKY_PLAYER, shared::bind(&MysteryShop::scHandleLuckyPlayerInfo, this));
    return true;
}

void MysteryShop::csBuyItem(std::uint32_t itemId, bool lucky) {
    sendRequest(CS_BUY_ITEM, itemId, static_cast<std::uint8_t>(lucky ? 1 : 0));
}

void MysteryShop::csShopParticularInfo() { sendRequest(CS_SHOP_INFO); }

void MysteryShop::csFreshShopItemList() { sendRequest(CS_FRESH_ITEM_LIST); }

void MysteryShop::scHandleShopParticularInfo(client::PacketIn& packet) {
    // Read whole first, so that a cut-off reply leaves the offer held.
    std::vector<Item> offer;
    for (std::uint16_t count = packet.ReadUShort(); count > 0; --count) {
        Item item;
        // An id the table lacks still gets an entry, so the list keeps the server's length and
        // order. Readers must test tpl before using it.
        item.tpl = entities::gTemplate->findMysteryShopItemTpl(packet.ReadUInt());
        item.bought = packet.ReadByte();
        offer.push_back(item);
    }
    const std::uint16_t left = packet.ReadUShort();
    const std::uint16_t total = packet.ReadUShort();
    // This is the last read, so it can go straight into the member: nothing is left that could be
    // cut off before the swap.
    points = packet.ReadUInt();
    items.swap(offer);
    buyLeft = left;
    buyTotal = total;
    shopInfoEvent.trigger();
}

// Counters and points are stored whatever the result code says, and code and value go to the
// listeners uninterpreted. The items and their bought flags stay as they were.
void MysteryShop::scBuyItemResult(client::PacketIn& packet) {
    const std::uint8_t result = packet.ReadByte();
    const std::uint16_t left = packet.ReadUShort();
    const std::uint16_t total = packet.ReadUShort();
    const std::uint32_t value = packet.ReadUInt();
    points = packet.ReadUInt();
    buyLeft = left;
    buyTotal = total;
    buyResultEvent.trigger(result, value);
}

// Takes over the points only. The new offer itself comes in through scHandleShopParticularInfo.
void MysteryShop::scRequestFreshItemListResult(client::PacketIn& packet) {
    const std::uint8_t result = packet.ReadByte();
    const std::uint32_t value = packet.ReadUInt();
    points = packet.ReadUInt();
    refreshResultEvent.trigger(result, value);
}

void MysteryShop::scHandleLuckyPlayerInfo(client::PacketIn& packet) {
    std::vector<entities::LuckyPlayerInfo> players;
    for (std::uint16_t count = packet.ReadUShort(); count > 0; --count) {
        entities::LuckyPlayerInfo received;
        received.playerId = packet.ReadUInt();
        received.nickname = packet.ReadString();
        received.value = packet.ReadUInt();
        received.itemTplId = packet.ReadUInt();
        players.push_back(std::move(received));
    }
    // The last entry of the packet ends up in front. With 21 held and 2 received, the two oldest
    // go and the size stays 21.
    for (entities::LuckyPlayerInfo& received : players) {
        std::unique_ptr<entities::LuckyPlayerInfo> record;
        if (luckyPlayers.size() >= LuckyPlayersKept) {
            // The dropped object is reused for the new entry, so a pointer kept from an earlier
            // event can later show another player.
            record = std::move(luckyPlayers.back());  // the oldest makes room
            luckyPlayers.pop_back();
            *record = std::move(received);
        } else {
            record = std::make_unique<entities::LuckyPlayerInfo>(std::move(received));
        }
        luckyPlayers.push_front(std::move(record));
        luckyPlayerEvent.trigger(LUCK_PLAYER_INFO_FRESH_NEW, luckyPlayers.front().get());
    }
}

}  // namespace dal
