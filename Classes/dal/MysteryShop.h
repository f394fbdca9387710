#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/LuckyPlayerInfo.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace entities {
struct MysteryShopItem;
}

namespace dal {

enum LuckPlayerInfoFreshType : std::uint8_t { LUCK_PLAYER_INFO_FRESH_NEW = 0 };

// The mystery shop's offer, its buy counters and points, and the recent lucky buyers.
class MysteryShop : public ComponentBase {
public:
    static constexpr std::size_t LuckyPlayersKept = 21;

    // One offered item: the shop's record (null when the table lacks the id) and its bought flag.
    struct Item {
        const entities::MysteryShopItem* tpl = nullptr;
        std::uint8_t bought = 0;
    };

    MysteryShop();
    ~MysteryShop() override;
    bool init() override;

    // The window sends the record's lucky flag.
    void csBuyItem(std::uint32_t itemId, bool lucky);
    void csShopParticularInfo();
    // Refreshes the offer.
    void csFreshShopItemList();

    shared::Event<void(std::uint8_t, std::uint32_t)> buyResultEvent;
    shared::Event<void(std::uint8_t, std::uint32_t)> refreshResultEvent;
    shared::Event<void()> shopInfoEvent;
    shared::Event<void(LuckPlayerInfoFreshType, entities::LuckyPlayerInfo*)> luckyPlayerEvent;
    std::vector<Item> items;
    // Newest first.
    std::deque<std::unique_ptr<entities::LuckyPlayerInfo>> luckyPlayers;
    std::uint16_t buyTotal = 0;
    std::uint16_t buyLeft = 0;
    std::uint32_t points = 0;
    // The window's two check boxes, kept here so that they outlive it.
    std::uint8_t buyTipOff = 0;
    std::uint8_t refreshTipOff = 0;

private:
    void scBuyItemResult(client::PacketIn& packet);
    void scRequestFreshItemListResult(client::PacketIn& packet);
    void scHandleShopParticularInfo(client::PacketIn& packet);
    void scHandleLuckyPlayerInfo(client::PacketIn& packet);
};

extern MysteryShop* gMysteryShop;

}  // namespace dal
