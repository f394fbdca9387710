/*
 * Mirrors the player's horoscope stones as the server reports them. The request methods only send
 * an opcode with its arguments and change nothing here; the bag, the pool and the counters follow
 * when a handler registered in init runs, and events are raised after the data is in place. Bag
 * messages are partial, while a pool message replaces the whole pool. Stones find their templates
 * through gTemplate, which must be ready before the first bag or pool message.
 */
#include "dal/Horoscope.h"

#include <algorithm>

#include "client/PacketIn.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "entities/HoroscopeTpl.h"
#include "entities/TemplateLoader.h"

namespace dal {

Horoscope* gHoroscope = nullptr;

namespace {

// The CS values are sent and the SC values are registered in init. The numbers have gaps, so give
// a new entry its value explicitly.
enum Opcode : std::uint16_t {
    SC_PROP_UPDATE = 1500,
    SC_BAG_UPDATE = 1501,
    CS_BUY = 1502,
    CS_DO = 1503,
    CS_FUSION = 1504,
    CS_PICK = 1505,
    SC_PICK = 1506,
    CS_SELL = 1507,
    SC_SELL = 1508,
    CS_MOVE = 1509,
    CS_ONE_KEY_DO = 1510,
    CS_ONE_KEY_FUSION = 1511,
    CS_ONE_KEY_PICK = 1512,
    CS_ONE_KEY_SELL = 1513,
    CS_SET_LOCK = 1515,
    SC_POOL_UPDATE = 1520,
};

constexpr std::uint16_t SumPositions = 9;  // 0 to 8

}  // namespace

// The global follows the latest instance and is cleared by the destructor, so the code expects one
// Horoscope at a time.
Horoscope::Horoscope() { gHoroscope = this; }

Horoscope::~Horoscope() { gHoroscope = nullptr; }

bool Horoscope::init() {
    integral = 0;
    freeTimes = 0;
    stage = 0;
    // Until the first bag message arrives, every slot counts as free.
    freeBagSlots = BagSlots;
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_PROP_UPDATE, shared::bind(&Horoscope::handerHoroscopePropUpdate, this));
    session->registerHandler(SC_BAG_UPDATE, shared::bind(&Horoscope::handerHoroscopeBagUpdate, this));
    session->registerHandler(SC_POOL_UPDATE, shared::bind(&Horoscope::handerHoroscopeListUpdate, this));
    session->registerHandler(SC_PICK, shared::bind(&Horoscope::handerHoroscopePickResponse, this));
    session->registerHandler(SC_SELL, shared::bind(&Horoscope::handerHoroscopeSellRespone, this));
    return true;
}

void Horoscope::horoscopeBuy(std::uint16_t tplid) { sendRequest(CS_BUY, tplid); }

void Horoscope::horoscopeDo() { sendRequest(CS_DO); }

void Horoscope::horoscopeFusion(std::uint16_t a, std::uint16_t b) { sendRequest(CS_FUSION, a, b); }

void Horoscope::horoscopePick(std::uint16_t key) { sendRequest(CS_PICK, key); }

void Horoscope::horoscopeSell(std::uint16_t key) { sendRequest(CS_SELL, key); }

void Horoscope::HoroscopeMove(std::uint16_t from, std::uint16_t to) { sendRequest(CS_MOVE, from, to); }

void Horoscope::horoscopeOneKeyDo() { sendRequest(CS_ONE_KEY_DO); }

void Horoscope::horoscopeOneKeyFusion(std::uint8_t where) { sendRequest(CS_ONE_KEY_FUSION, where); }

void Horoscope::horoscopeOneKeyPick() { sendRequest(CS_ONE_KEY_PICK); }

void Horoscope::horoscopeOneKeySell() { sendRequest(CS_ONE_KEY_SELL); }

void Horoscope::horoscopeSetLock(std::uint16_t position, bool locked) {
    // Without the cast the conditional would pass an int; the flag is meant to be one byte, as it
    // is when the bag message brings it back.
    sendRequest(CS_SET_LOCK, position, static_cast<std::uint8_t>(locked ? 1 : 0));
}

// Adds quality squared times level for the stones at positions 0 to 8. Quality 4 at level 3 gives
// 48 and quality 2 at level 5 gives 20, together 68. A stone without a template adds nothing.
std::uint32_t Horoscope::getSum() const {
    std::uint32_t sum = 0;
    for (const auto& [position, stone] : bag) {
        // Stopping here relies on the bag being ordered by position; otherwise later stones that
        // count could be missed.
        if (position >= SumPositions) break;
        if (stone->tpl) sum += static_cast<std::uint32_t>(stone->tpl->quality * stone->tpl->quality) * stone->level;
    }
    return sum;
}

void Horoscope::handerHoroscopePropUpdate(client::PacketIn& packet) {
    integral = packet.ReadUInt();
    stage = packet.ReadByte();
    freeTimes = packet.ReadByte();
    // Both events see all three new values; listeners of the early one run before those of the
    // other.
    propUpdateEarlyEvent.trigger();
    propUpdateEvent.trigger();
}

void Horoscope::handerHoroscopeBagUpdate(client::PacketIn& packet) {
    // Collected first, so the bag stays as it was until the whole message has been read.
    std::vector<std::unique_ptr<BagStone>> updated;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        auto& stone = updated.emplace_back(std::make_unique<BagStone>());
        stone->position = packet.ReadUShort();
        stone->tpl = entities::gTemplate->findHoroscopeTpl(packet.ReadUShort());
        stone->level = packet.ReadByte();
        stone->experience = packet.ReadUInt();
        stone->locked = packet.ReadByte() == 1;
    }
    const std::vector<std::uint16_t> removed = packet.ReadList<std::uint16_t>();
    // Positions not named in the message keep their stones. Updates go in before removals, so a
    // position found in both lists ends up empty. Replacing a stone destroys the old object, so
    // pointers to it must not be kept.
    for (auto& stone : updated) bag[stone->position] = std::move(stone);
    for (std::uint16_t position : removed) bag.erase(position);
    // Counted afresh over the whole bag, so overwritten stones and removals of empty positions
    // cannot skew the result. Worn stones take no bag slot.
    const auto inBag = std::count_if(bag.begin(), bag.end(), [](const auto& held) { return held.first > LastWornPosition; });
    // More stones than slots (a server fault) leave none free rather than wrapping round.
    freeBagSlots = static_cast<std::uint8_t>(std::max<std::ptrdiff_t>(0, BagSlots - inBag));
    bagUpdateEvent.trigger();
}

void Horoscope::handerHoroscopeListUpdate(client::PacketIn& packet) {
    // Built aside and then swapped in whole: stones not listed disappear, a count of 0 empties the
    // pool, and a repeated key keeps its last entry.
    std::map<std::uint16_t, std::unique_ptr<PoolStone>> listed;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        auto stone = std::make_unique<PoolStone>();
        stone->key = packet.ReadUShort();
        stone->tpl = entities::gTemplate->findHoroscopeTpl(packet.ReadUShort());
        stone->level = packet.ReadByte();
        stone->value = packet.ReadUInt();
        listed[stone->key] = std::move(stone);
    }
    pool = std::move(listed);
    poolUpdateEvent.trigger();
}

void Horoscope::readPoolResult(client::PacketIn& packet,
                               shared::Event<void(std::uint8_t, std::uint16_t)>& event) {
    const std::uint8_t result = packet.ReadByte();
    const std::uint16_t key = packet.ReadUShort();
    // Only result 0 takes the stone out of the pool. The event follows in either case, so after a
    // success listeners can no longer find the key there. A picked stone enters the bag through a
    // bag message, not here.
    if (result == 0) pool.erase(key);
    event.trigger(result, key);
}

void Horoscope::handerHoroscopePickResponse(client::PacketIn& packet) { readPoolResult(packet, pickResultEvent); }

void Horoscope::handerHoroscopeSellRespone(client::PacketIn& packet) { readPoolResult(packet, sellResultEvent); }

}  // namespace dal
