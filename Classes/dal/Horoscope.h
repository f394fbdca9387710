#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "dal/ComponentBase.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace entities {
struct HoroscopeTpl;
}

namespace dal {

// The star stones worn and in the horoscope bag, the divination pool, the horoscope points, the
// divination stage and the free divinations left.
class Horoscope : public ComponentBase {
public:
    static constexpr std::uint16_t LastWornPosition = 9;
    static constexpr std::uint8_t BagSlots = 16;

    struct BagStone {
        std::uint16_t position = 0;  // 0-9 worn, 10-25 the bag
        std::uint8_t level = 0;
        std::uint32_t experience = 0;
        bool locked = false;
        const entities::HoroscopeTpl* tpl = nullptr;  // null for an unknown template
    };
    struct PoolStone {
        std::uint16_t key = 0;
        std::uint8_t level = 0;
        std::uint32_t value = 0;
        const entities::HoroscopeTpl* tpl = nullptr;
    };

    Horoscope();
    ~Horoscope() override;
    bool init() override;

    // Buys a stone with points.
    void horoscopeBuy(std::uint16_t tplid);
    // Divines once.
    void horoscopeDo();
    void horoscopeFusion(std::uint16_t a, std::uint16_t b);
    // Picks a pool stone into the bag.
    void horoscopePick(std::uint16_t key);
    void horoscopeSell(std::uint16_t key);
    void HoroscopeMove(std::uint16_t from, std::uint16_t to);
    void horoscopeOneKeyDo();
    // Fuses all: 0 in the bag (the horoscope window), 1 in the pool (the star-fortune layer).
    void horoscopeOneKeyFusion(std::uint8_t where);
    void horoscopeOneKeyPick();
    void horoscopeOneKeySell();
    void horoscopeSetLock(std::uint16_t position, bool locked);

    // Of the stones worn at positions 0 to 8: the sum of quality squared times level.
    std::uint32_t getSum() const;

    shared::Event<void()> propUpdateEvent;
    shared::Event<void()> poolUpdateEvent;
    shared::Event<void()> propUpdateEarlyEvent;
    shared::Event<void()> bagUpdateEvent;
    // The result (0 success) and the pool key the answer is for.
    shared::Event<void(std::uint8_t, std::uint16_t)> pickResultEvent;
    shared::Event<void(std::uint8_t, std::uint16_t)> sellResultEvent;

    std::uint32_t integral = 0;
    std::uint8_t freeTimes = 0;
    std::uint8_t stage = 0;
    std::uint8_t freeBagSlots = BagSlots;
    std::map<std::uint16_t, std::unique_ptr<BagStone>> bag;
    std::map<std::uint16_t, std::unique_ptr<PoolStone>> pool;

private:
    void handerHoroscopePropUpdate(client::PacketIn& packet);
    void handerHoroscopeBagUpdate(client::PacketIn& packet);
    void handerHoroscopeListUpdate(client::PacketIn& packet);
    void handerHoroscopePickResponse(client::PacketIn& packet);
    void handerHoroscopeSellRespone(client::PacketIn& packet);
    // Reads the result byte and the pool key; result 0 takes the stone out of the pool. Then raises
    // the event with both.
    void readPoolResult(client::PacketIn& packet, shared::Event<void(std::uint8_t, std::uint16_t)>& event);
};

extern Horoscope* gHoroscope;

}  // namespace dal
