/*
 * Keeps one cooldown entry per kind and counts the work slots that are free. An update is first
 * read completely, then merged entry by entry, so kinds it does not name keep their old entry.
 * lastUpdate is rebuilt each time before the event is triggered, which lets subscribers ask what
 * this update contained.
 */
#include "dal/CDList.h"

#include <algorithm>

#include "client/PacketIn.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace dal {

CDList* gCDList = nullptr;

namespace {

enum Opcode : std::uint16_t {
    SC_CD_UPDATE = 110,
    CS_CD_FINISH = 111,
    CS_OPEN_BUILDING2 = 112,
};

bool isWorkSlot(const entities::CDListInfo& entry) {
    switch (entry.type) {
        case entities::CDLIST_TECHNOLOGY:
        case entities::CDLIST_BUILDING1:
        case entities::CDLIST_BUILDING2: return true;
        // Tax counts as a slot only while its count is not 0.
        case entities::CDLIST_TAX: return entry.count != 0;
        default: return false;
    }
}

}  // namespace

CDList::CDList() {
    ENGINE_ASSERT(gCDList == nullptr, "");
    gCDList = this;
}

CDList::~CDList() { gCDList = nullptr; }

bool CDList::init() {
    FrontServer::getInstance()->registerHandler(SC_CD_UPDATE, shared::bind(&CDList::handleCDUpdate, this));
    return true;
}

void CDList::finish(entities::CDListType type) {
    sendRequest<std::uint8_t>(CS_CD_FINISH, static_cast<std::uint8_t>(type));
}

void CDList::openBuilding2() { sendRequest(CS_OPEN_BUILDING2); }

const entities::CDListInfo* CDList::findCDList(entities::CDListType type) const {
    for (const entities::CDListInfo& entry : cdLists)
        if (entry.type == type) return &entry;
    return nullptr;
}

int CDList::getCDCount() const {
    // With no research entry, one expired build queue and one still running, the result is 1 + 1 +
    // 0 = 2.
    int free = findCDList(entities::CDLIST_TECHNOLOGY) ? 0 : 1;
    for (const entities::CDListInfo& entry : cdLists)
        if (isWorkSlot(entry) && entry.isExpired()) ++free;
    return free;
}

// A new entry is returned with default values, so the caller must overwrite it, type included. The
// reference holds only until the next entry is added, which may move the vector's contents.
entities::CDListInfo& CDList::entryOf(entities::CDListType type) {
    for (entities::CDListInfo& entry : cdLists)
        if (entry.type == type) return entry;
    return cdLists.emplace_back();
}

bool CDList::lastUpdateNamed(entities::CDListType type) const {
    return std::find(lastUpdate.begin(), lastUpdate.end(), type) != lastUpdate.end();
}

void CDList::handleCDUpdate(client::PacketIn& packet) {
    const std::uint16_t count = packet.ReadUShort();
    std::vector<entities::CDListInfo> received;
    for (std::uint16_t i = 0; i < count; ++i) {
        const auto type = static_cast<entities::CDListType>(packet.ReadByte());
        const std::uint32_t seconds = packet.ReadUInt();
        const std::uint16_t uses = packet.ReadUShort();
        const std::uint16_t limit = packet.ReadUShort();
        // The last value is the end time on the local clock, the current second plus the seconds
        // left.
        received.push_back({type, seconds, uses, limit, engine::Clock::nowSeconds() + seconds});
    }
    lastUpdate.clear();
    for (const entities::CDListInfo& entry : received) {
        entryOf(entry.type) = entry;
        lastUpdate.push_back(entry.type);
    }
    cdUpdateEvent.trigger();
}

}  // namespace dal
