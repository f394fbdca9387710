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
    entities::MagicalEggPrize prize;
    prize.tpl = itemTpl(packet.ReadUInt());
    prize.count = packet.ReadUInt();
    return prize;
}

// Seconds from now, kept absolute; 0 stays unset.
std::uint32_t readDeadline(client::PacketIn& packet) {
    const std::uint32_t seconds = packet.ReadUInt();
    return seconds == 0 ? 0 : static_cast<std::uint32_t>(engine::Clock::nowSeconds() + seconds);
}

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
    eggs.clear();
    pool.clear();
    gained.clear();
    lucky.clear();
    std::uint16_t count = packet.ReadUShort();
    for (std::uint16_t i = 0; i < count; ++i) {
        entities::MagicalEggPrize egg;
        egg.tpl = itemTpl(packet.ReadUInt());
        egg.flag = packet.ReadByte() == 1;
        eggs.push_back(egg);
    }
    count = packet.ReadUShort();
    for (std::uint16_t i = 0; i < count; ++i) {
        const entities::MagicalEggPrize prize = readPrize(packet);
        pool.push_back({prize.tpl, prize.count, 7});
    }
    endTime1 = readDeadline(packet);
    endTime2 = readDeadline(packet);
    count = packet.ReadUShort();
    for (std::uint16_t i = 0; i < count; ++i) gained.push_back(readPrize(packet));
    count = packet.ReadUShort();
    for (std::uint16_t i = 0; i < count; ++i) readLucky(packet);
    eggInfoEvent.trigger();
}

void MagicalEgg::readLucky(client::PacketIn& packet) {
    entities::MagicalEggLucky record;
    record.value = packet.ReadUInt();
    record.name = packet.ReadString();
    record.tpl = itemTpl(packet.ReadUInt());
    record.count = packet.ReadUInt();
    if (lucky.size() >= LuckyKept) lucky.pop_back();
    lucky.push_front(std::move(record));
}

void MagicalEgg::readLastPrizes(client::PacketIn& packet, bool addToGained) {
    lastPrizes.clear();
    lastState = packet.ReadByte();
    const std::uint16_t count = packet.ReadUShort();
    for (std::uint16_t i = 0; i < count; ++i) {
        const entities::MagicalEggPrize prize = readPrize(packet);
        if (addToGained) addMagicalEggItem(prize);
        lastPrizes.push_back(prize);
    }
}

void MagicalEgg::handlerMagicalOldPrize(client::PacketIn& packet) {
    readLastPrizes(packet, false);
    oldPrizeEvent.trigger();
}

void MagicalEgg::handlerMagicalEggPrize(client::PacketIn& packet) {
    const std::uint8_t result = packet.ReadByte();
    if (result == 0) readLastPrizes(packet, true);
    prizeResultEvent.trigger(result);
}

void MagicalEgg::handlerMagicalMail(client::PacketIn& packet) {
    readLucky(packet);
    luckyEvent.trigger();
}

}  // namespace dal
