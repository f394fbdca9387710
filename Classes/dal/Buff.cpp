/*
 * Holds the latest list of buffs and works out how much time each has left. Every update replaces
 * the whole list and stamps its arrival; the stored seconds are never counted down, so
 * getRemainSeconds subtracts the time since that stamp.
 */
#include "dal/Buff.h"

#include "client/PacketIn.h"
#include "dal/FrontServer.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace dal {

Buff* gBuff = nullptr;

namespace {

enum Opcode : std::uint16_t { SC_BUFF_UPDATE = 70 };

}  // namespace

Buff::Buff() { gBuff = this; }

Buff::~Buff() { gBuff = nullptr; }

bool Buff::init() {
    FrontServer::getInstance()->registerHandler(SC_BUFF_UPDATE, shared::bind(&Buff::handleBuffUpdate, this));
    return true;
}

std::uint32_t Buff::getRemainSeconds(std::uint32_t seconds, std::int64_t now) const {
    if (now == 0) now = engine::Clock::nowSeconds();
    const std::int64_t elapsed = now - receivedAt;
    // Compared as signed values before subtracting, so an expired buff gives 0 instead of
    // wrapping. For 60 seconds received at 1000, time 1045 leaves 15 and time 1060 leaves 0.
    if (elapsed >= static_cast<std::int64_t>(seconds)) return 0;
    return static_cast<std::uint32_t>(seconds - elapsed);
}

void Buff::handleBuffUpdate(client::PacketIn& packet) {
    std::vector<entities::BuffInfo> read;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        entities::BuffInfo& buff = read.emplace_back();
        buff.type = packet.ReadByte();
        buff.value = static_cast<std::int32_t>(packet.ReadUInt());
        buff.seconds = packet.ReadUInt();
    }
    for (const entities::BuffInfo& buff : read) engine::log("buff %u %d %u", buff.type, buff.value, buff.seconds);
    buffs = std::move(read);
    receivedAt = engine::Clock::nowSeconds();
    buffUpdateEvent.trigger();
}

}  // namespace dal
