/*
 * Answers the server's pings and keeps small pieces of state it sends: the ping result, the
 * opening times of functions and the energy left. Notices are passed on through an event and not
 * stored. Handlers are registered in init(), and each runs on its own, with no order between them.
 */
#include "dal/Misc.h"

#include "client/PacketIn.h"
#include "client/PacketOut.h"
#include "dal/FrontServer.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace dal {

Misc* gMisc = nullptr;

namespace {

enum Opcode : std::uint16_t {
    SC_PING = 8,
    CS_PING = 9,
    SC_PING_RESULT = 10,
    SC_SERVER_NOTICE = 11,
    SC_FUNCTION_INFOS = 150,
    CS_PICK_ENERGY_GIFT = 1404,
    SC_ENERGY_LEFT = 1405,
};

constexpr std::size_t RequestSizeHint = 40;

void sendEmpty(std::uint16_t opcode) {
    FrontServer* session = FrontServer::getInstance();
    client::PacketOut packet(opcode, RequestSizeHint, session->getMemoryPool());
    session->send(packet);
}

}  // namespace

Misc::Misc() {
    // Checked before the pointer is set, as a second instance would take over gMisc and clear it
    // for both when destroyed.
    ENGINE_ASSERT(gMisc == nullptr, "");
    gMisc = this;
}

Misc::~Misc() { gMisc = nullptr; }

bool Misc::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_PING, shared::bind(&Misc::handlePing, this));
    session->registerHandler(SC_PING_RESULT, shared::bind(&Misc::handlePingResult, this));
    session->registerHandler(SC_SERVER_NOTICE, shared::bind(&Misc::handleServerNotice, this));
    session->registerHandler(SC_FUNCTION_INFOS, shared::bind(&Misc::handleFunctionInfos, this));
    session->registerHandler(SC_ENERGY_LEFT, shared::bind(&Misc::handleEnergyLeft, this));
    return true;
}

void Misc::pickEnergyGiftBag() { sendEmpty(CS_PICK_ENERGY_GIFT); }

// Sends the number back unchanged.
void Misc::handlePing(client::PacketIn& packet) {
    const std::uint32_t value = packet.ReadUInt();
    FrontServer* session = FrontServer::getInstance();
    client::PacketOut echo(CS_PING, RequestSizeHint, session->getMemoryPool());
    echo.Write<std::uint32_t>(value);
    session->send(echo);
}

void Misc::handlePingResult(client::PacketIn& packet) { pingResult = packet.ReadUShort(); }

void Misc::handleServerNotice(client::PacketIn& packet) {
    const auto type = static_cast<entities::NoticeType>(packet.ReadByte());
    const std::string text = packet.ReadString();
    serverNoticeEvent.trigger(type, text);
}

// The first match wins. The pointer holds only until the next list replaces functionInfos; null
// means the id is not in the list.
const FunctionInfo* Misc::findFunctionInfo(int functionId) const {
    for (const FunctionInfo& info : functionInfos)
        if (info.functionId == functionId) return &info;
    return nullptr;
}

void Misc::handleFunctionInfos(client::PacketIn& packet) {
    // Read once, so that all entries of a list share the same base. With now at 1000, an offset of
    // 60 gives 1060; one of -60, sent as a 64-bit two's complement number, wraps to 940.
    const auto now = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
    // Read whole before replacing, so that a cut-off list leaves the previous one in place.
    std::vector<FunctionInfo> received(packet.ReadCount(sizeof(std::uint8_t) + 2 * sizeof(std::uint64_t)));
    for (FunctionInfo& info : received) {
        info.functionId = packet.ReadByte();
        // Offsets are relative to now; only their low 32 bits count, as for the times themselves.
        info.openTime = now + static_cast<std::uint32_t>(packet.Read<std::uint64_t>());
        info.closeTime = now + static_cast<std::uint32_t>(packet.Read<std::uint64_t>());
    }
    functionInfos.assign(received.begin(), received.end());
}

void Misc::handleEnergyLeft(client::PacketIn& packet) {
    // Stored before the event, which carries no value: listeners read it from here.
    energyLeft = packet.ReadUShort();
    energyLeftEvent.trigger();
}

}  // namespace dal
