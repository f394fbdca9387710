/*
 * Keeps the client's copy of the egg event and updates it from server packets. A full info packet
 * replaces the whole copy, while later packets change only the last prizes, the gained list or the
 * lucky records. Handlers store what they read first and raise their event afterwards, so
 * listeners find the new state in the public fields. Breaking eggs only sends a request, and the
 * fields change when the answer arrives.
 */
#include "dal/MagicalEgg.h"

#include <algorithm>

#include "client/PacketIn.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "engine/Clock.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "shared/function.h"

namespace dal {

MagicalEgg* gMagicalEgg = nullptr;

namespace {

// SC values are registered as handlers in init; the CS value is only sent.
enum Opcode : std::uint16_t {
    SC_EGG_INFO = 2900,
    SC_OLD_PRIZE = 2901,
    CS_EGG_PRIZE = 2902,
    SC_EGG_PRIZE = 2903,
    SC_LUCKY = 2904,
};

const entities::ItemTpl* itemTpl(std::uint32_t tplid) {
    return entities::TemplateLoader::getInstance()->findItemTpl(tplid);
}

// A template id and a count.
entities::MagicalEggPrize readPrize(client::PacketIn& packet) {
    // Separate statements keep the two reads in packet order, template id before count.
    entities::MagicalEggPrize prize;
    prize.tpl = itemTpl(packet.ReadUInt());
    prize.count = packet.ReadUInt();
    return prize;
}

// Seconds from now, kept absolute; 0 stays unset.
std::uint32_t readDeadline(client::PacketIn& packet) {
    // With the clock at 1000, a received 60 becomes 1060. Without the test, a received 0 would
    // turn into a deadline of right now instead of the unset mark.
    const std::uint32_t seconds = packet.ReadUInt();
    return seconds == 0 ? 0 : static_cast<std::uint32_t>(engine::Clock::nowSeconds() + seconds);
}

// Prizes without a template count as id 0, so addMagicalEggItem merges them all into one record.
std::uint32_t tplidOf(const entities::MagicalEggPrize& prize) { return prize.tpl ? prize.tpl->tplid : 0; }

}  // namespace

MagicalEgg::MagicalEgg() { gMagicalEgg = this; }

MagicalEgg::~MagicalEgg() { gMagicalEgg = nullptr; }

bool MagicalEgg::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_EGG_INFO, shared::bind(&MagicalEgg::handlerMagicalEggInfo, this));
    session->registerHandler(SC_OLD_PRIZE, shared::bind(&MagicalEgg::handlerMagicalOldPrize, this));
    session->registerHandler(SC_EGG_PRIZE, shared::bind(&MagicalEgg::handlerMagicalEggPrize, this));
    session->registerHandler(SC_LUCKY, shared::bind(&MagicalEgg::handlerMagicalMail, this));
    return true;
}

void MagicalEgg::magicalEggPrize(std::uint8_t egg) { sendRequest(CS_EGG_PRIZE, egg); }

void MagicalEgg::addMagicalEggItem(const entities::MagicalEggPrize& prize) {
    auto same = std::find_if(gained.begin(), gained.end(),
                             [&](const entities::MagicalEggPrize& held) { return tplidOf(held) == tplidOf(prize); });
    if (same == gained.end()) {
        gained.push_back({prize.tpl, prize.count, false});
    } else {
        same->count += prize.count;
    }
}

void MagicalEgg::handlerMagicalEggInfo(client::PacketIn& packet) {
    // Everything is read into locals in packet order and assigned only at the end, so the fields
    // change together just before the event.
    std::vector<entities::MagicalEggPrize> readEggs;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        entities::MagicalEggPrize egg;
        egg.tpl = itemTpl(packet.ReadUInt());
        egg.flag = packet.ReadByte() == 1;
        readEggs.push_back(egg);
    }
    std::vector<entities::DropItem> readPool;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        const entities::MagicalEggPrize prize = readPrize(packet);
        // 7 is the value Map.cpp names EveryProfession for the same DropItem field.
        readPool.push_back({prize.tpl, prize.count, 7});
    }
    const std::uint32_t readEnd1 = readDeadline(packet);
    const std::uint32_t readEnd2 = readDeadline(packet);
    std::vector<entities::MagicalEggPrize> readGained;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) readGained.push_back(readPrize(packet));
    std::vector<entities::MagicalEggLucky> readLuckies;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) readLuckies.push_back(readLucky(packet));

    eggs = std::move(readEggs);
    pool = std::move(readPool);
    endTime1 = readEnd1;
    endTime2 = readEnd2;
    gained = std::move(readGained);
    lucky.clear();
    // Each record goes to the front, so the last one in the packet ends up newest. Of 60 records,
    // the first 10 drop off the back and 50 stay.
    for (entities::MagicalEggLucky& record : readLuckies) keepLucky(std::move(record));
    eggInfoEvent.trigger();
}

entities::MagicalEggLucky MagicalEgg::readLucky(client::PacketIn& packet) {
    entities::MagicalEggLucky record;
    record.value = packet.ReadUInt();
    record.name = packet.ReadString();
    record.tpl = itemTpl(packet.ReadUInt());
    record.count = packet.ReadUInt();
    return record;
}

void MagicalEgg::keepLucky(entities::MagicalEggLucky&& record) {
    // Dropping the oldest before the push keeps the size at LuckyKept or below.
    if (lucky.size() >= LuckyKept) lucky.pop_back();
    lucky.push_front(std::move(record));
}

void MagicalEgg::readLastPrizes(client::PacketIn& packet, bool addToGained) {
    const std::uint8_t state = packet.ReadByte();
    std::vector<entities::MagicalEggPrize> prizes;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) prizes.push_back(readPrize(packet));
    lastState = state;
    // Must run before prizes is moved into lastPrizes, which leaves nothing to loop over.
    if (addToGained)
        for (const entities::MagicalEggPrize& prize : prizes) addMagicalEggItem(prize);
    lastPrizes = std::move(prizes);
}

void MagicalEgg::handlerMagicalOldPrize(client::PacketIn& packet) {
    // False leaves gained untouched: these prizes are shown again, not newly won.
    readLastPrizes(packet, false);
    oldPrizeEvent.trigger();
}

void MagicalEgg::handlerMagicalEggPrize(client::PacketIn& packet) {
    const std::uint8_t result = packet.ReadByte();
    // On a failure nothing more is read and the previous lastPrizes stay, but the event still
    // passes the result code on.
    if (result == 0) readLastPrizes(packet, true);
    prizeResultEvent.trigger(result);
}

void MagicalEgg::handlerMagicalMail(client::PacketIn& packet) {
    keepLucky(readLucky(packet));
    luckyEvent.trigger();
}

}  // namespace dal
