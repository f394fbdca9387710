/*
 * Sends the long war requests and keeps the server's latest answers for others to read. init ties
 * each reply opcode to a handler, which decodes the packet in wire order and replaces the stored
 * state. The info and inspire handlers then raise their events, so listeners find the new values
 * in place. Sharing works the other way round: fbShare changes the state and raises its event
 * without waiting for the reply.
 */
#include "dal/Rivalry.h"

#include <tinyxml2.h>

#include "client/PacketIn.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "engine/Log.h"
#include "entities/XmlRead.h"
#include "shared/function.h"

namespace dal {

Rivalry* gRivalry = nullptr;

namespace {

enum Opcode : std::uint16_t {
    CS_FETCH_INFO = 1850,
    SC_INFO = 1851,
    CS_INSPIRE = 1852,
    SC_INSPIRE = 1853,
    CS_START = 1860,
    CS_SHARE = 1861,
    SC_SHARE = 1862,
};

}  // namespace

Rivalry::Rivalry() { gRivalry = this; }

Rivalry::~Rivalry() { gRivalry = nullptr; }

bool Rivalry::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_INFO, shared::bind(&Rivalry::handleLongWarUpdateInfo, this));
    session->registerHandler(SC_INSPIRE, shared::bind(&Rivalry::handleLongWarInspireUpdate, this));
    session->registerHandler(SC_SHARE, shared::bind(&Rivalry::handleLongWarShareUpdate, this));
    return true;
}

void Rivalry::longWarFetchInfo() { sendRequest(CS_FETCH_INFO); }

// The cast sets the wire width, as sendRequest writes each field in the size of its type; here the
// body is one byte.
void Rivalry::longWarInspire(entities::InspireType kind) { sendRequest(CS_INSPIRE, static_cast<std::uint8_t>(kind)); }

void Rivalry::longWarStart() { sendRequest(CS_START); }

void Rivalry::fbShare() {
    // Set before the event so that its listeners already see the event as shared. The server's
    // reply may still change it.
    hasShared = true;
    sendRequest(CS_SHARE);
    longWarShareEvent.trigger();
}

void Rivalry::handleLongWarUpdateInfo(client::PacketIn& packet) {
    // Read whole before anything changes: a cut-off reply keeps the old standing.
    const std::uint16_t newRanking = packet.ReadUShort();
    // Carried as unsigned 16 bits but meant as signed: 65535 on the wire becomes -1.
    const auto newBestWave = static_cast<std::int16_t>(packet.ReadUShort());
    const std::uint32_t newSeconds = packet.ReadUInt();
    const auto newEntryState = static_cast<std::int16_t>(packet.ReadUShort());
    std::array<std::uint32_t, 4> newRewards{};
    for (std::uint32_t& reward : newRewards) reward = packet.ReadUInt();
    const std::string text = packet.ReadString();
    ranking = newRanking;
    bestWave = newBestWave;
    seconds = newSeconds;
    entryState = newEntryState;
    rewards = newRewards;
    // Cleared here because readRows only appends and returns early on an empty or unreadable text;
    // without this the previous ranking would remain.
    rows.clear();
    readRows(text);
    longWarInfoEvent.trigger();
}

void Rivalry::readRows(const std::string& text) {
    tinyxml2::XMLDocument document;
    // An empty text means no rows and is not logged, unlike one that fails to parse.
    if (text.empty()) return;
    if (document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        engine::log("long war ranking is no XML, no rows");
        return;
    }
    entities::xml::eachChild(*document.RootElement(), "row", [&](const tinyxml2::XMLElement& element) {
        auto row = std::make_unique<RankRow>();
        row->nickname = entities::xml::optionalText(element, "nickname");
        row->profession = entities::xml::i32(element, "profession");
        row->uid = entities::xml::u32(element, "uid");
        row->wave = entities::xml::u32(element, "wave");
        row->time = entities::xml::u32(element, "time");
        row->vip = entities::xml::u32(element, "vip");
        rows.push_back(std::move(row));
    });
}

void Rivalry::handleLongWarInspireUpdate(client::PacketIn& packet) {
    // Filled aside and moved in at the end, so the stored list is replaced as a whole and not
    // merged. A count of 0 leaves it empty.
    std::vector<Inspire> read;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        Inspire& inspire = read.emplace_back();
        inspire.kind = static_cast<entities::InspireType>(packet.ReadByte());
        inspire.level = packet.ReadUShort();
    }
    inspires = std::move(read);
    longWarInspireEvent.trigger();
}

// Any byte other than 1 counts as not shared. No event is raised, so listeners are not told when
// this overrides what fbShare set.
void Rivalry::handleLongWarShareUpdate(client::PacketIn& packet) { hasShared = packet.ReadByte() == 1; }

}  // namespace dal
