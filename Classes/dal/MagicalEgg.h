#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/DropItem.h"
#include "entities/MagicalEggLucky.h"
#include "entities/MagicalEggPrize.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace dal {

// The magic-egg event: eggs on offer, the prize pool, what the player gained, the last break and
// the prizes players won lately.
class MagicalEgg : public ComponentBase {
public:
    static constexpr std::size_t LuckyKept = 50;

    MagicalEgg();
    ~MagicalEgg() override;
    bool init() override;

    // egg: how many eggs to break (1, 10 or 50).
    void magicalEggPrize(std::uint8_t egg);
    // Adds to the gained record of the same item template, or appends one.
    void addMagicalEggItem(const entities::MagicalEggPrize& prize);

    shared::Event<void()> eggInfoEvent;
    shared::Event<void()> oldPrizeEvent;
    shared::Event<void(std::uint8_t)> prizeResultEvent;
    shared::Event<void()> luckyEvent;

    std::vector<entities::MagicalEggPrize> eggs;
    std::vector<entities::DropItem> pool;
    std::vector<entities::MagicalEggPrize> gained;
    std::deque<entities::MagicalEggLucky> lucky;  // newest first
    std::vector<entities::MagicalEggPrize> lastPrizes;
    std::uint8_t lastState = 0;
    std::uint32_t endTime1 = 0;  // seconds since the epoch; 0 when not set
    std::uint32_t endTime2 = 0;

private:
    void handlerMagicalEggInfo(client::PacketIn& packet);
    void handlerMagicalOldPrize(client::PacketIn& packet);
    void handlerMagicalEggPrize(client::PacketIn& packet);
    void handlerMagicalMail(client::PacketIn& packet);

    static entities::MagicalEggLucky readLucky(client::PacketIn& packet);
    void keepLucky(entities::MagicalEggLucky&& record);
    // The last prizes of a break: the state byte, then the prizes.
    void readLastPrizes(client::PacketIn& packet, bool addToGained);
};

extern MagicalEgg* gMagicalEgg;

}  // namespace dal
