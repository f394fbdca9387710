/*
 * Caches public player records by uid and area and answers queries about them, at once from the
 * cache or later when a packet arrives. queryPlayerPublicInfo asks the server for a missing or
 * stale record, waitPlayerPublicInfo sends nothing, and both park unanswered callbacks in
 * pendingQueries. Either packet handler fills the cached record and then calls the matching
 * callbacks. Cached records are owned here and reused in place, so a later packet changes what an
 * earlier pointer shows.
 */
#include "dal/World.h"

#include <utility>

#include "client/PacketIn.h"
#include "client/PacketOut.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "engine/Clock.h"
#include "entities/PlayerPublicInfo.h"

namespace dal {

World* gWorld = nullptr;

namespace {

enum Opcode : std::uint16_t {
    SC_BRIEF_INFO = 300,
    CS_QUERY_INFO = 301,
    SC_DETAIL_INFO = 302,
};

constexpr std::size_t RequestSizeHint = 40;
// The limit is inclusive: a record 60 seconds old is still used, one of 61 is asked for again.
constexpr std::int64_t FreshSeconds = 60;

// The character's own record is matched under area 0 alone; while there is no gCharacter, the
// lookup goes to the cache.
bool isOwnRecord(unsigned int uid, unsigned short area) {
    return area == 0 && gCharacter && gCharacter->selfInfo.uid == uid;
}

}  // namespace

World::World() { gWorld = this; }

World::~World() {
    // The map holds raw pointers made in findOrCreate, so they are freed here.
    for (auto& entry : playerCache) delete entry.second;
    gWorld = nullptr;
}

bool World::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_BRIEF_INFO, shared::bind(&World::handleBriefInfo, this));
    session->registerHandler(SC_DETAIL_INFO, shared::bind(&World::handleDetailInfo, this));
    return true;
}

const entities::PlayerPublicInfo* World::fetchPlayerPublicInfoFromCache(unsigned int uid,
                                                                        unsigned short area) const {
    if (isOwnRecord(uid, area)) return &gCharacter->selfInfo;
    auto found = playerCache.find({uid, area});
    return found == playerCache.end() ? nullptr : found->second;
}

void World::queryPlayerPublicInfo(unsigned int uid, const QueryCallback& callback, unsigned short area) {
    const entities::PlayerPublicInfo* record = fetchPlayerPublicInfoFromCache(uid, area);
    // The own record skips the age test, because the handlers here stamp cached records and not
    // selfInfo.
    if (record && (isOwnRecord(uid, area) || engine::Clock::nowSeconds() - record->fetchTime <= FreshSeconds)) {
        callback(record);
        return;
    }
    // Queued before the request goes out, so the reply finds it. Two queries for one player before
    // a reply send two packets, and the first reply answers both.
    addPending(uid, callback, area);
    FrontServer* session = FrontServer::getInstance();
    client::PacketOut packet(CS_QUERY_INFO, RequestSizeHint, session->getMemoryPool());
    packet.Write<std::uint32_t>(uid);
    packet.Write<std::uint16_t>(area);
    session->send(packet);
}

void World::waitPlayerPublicInfo(unsigned int uid, const QueryCallback& callback, unsigned short area) {
    // Any cached record will do, however old. Without one the callback waits until some other
    // request or the server brings a packet for this player.
    if (const entities::PlayerPublicInfo* record = fetchPlayerPublicInfoFromCache(uid, area)) {
        callback(record);
        return;
    }
    addPending(uid, callback, area);
}

void World::addPending(unsigned int uid, const QueryCallback& callback, unsigned short area) {
    pendingQueries.push_back(PendingQueryItem{uid, area, callback});
}

entities::PlayerPublicInfo& World::findOrCreate(std::uint32_t uid, std::uint16_t area) {
    // operator[] adds a null for a new key, and the reference lets the new record fill that slot
    // without a second lookup.
    entities::PlayerPublicInfo*& record = playerCache[{uid, area}];
    if (!record) record = new entities::PlayerPublicInfo();
    return *record;
}

void World::handleBriefInfo(client::PacketIn& packet) {
    const std::uint32_t uid = packet.ReadUInt();
    const std::uint16_t area = packet.ReadUShort();
    entities::PlayerPublicInfo& record = findOrCreate(uid, area);
    record.readBaseFromPacket(uid, area, packet);
    // Brief packets answer waiting queries too, so a callback can get a record for which the
    // detail parts have not been read.
    answerPendingQueries(record);
}

void World::handleDetailInfo(client::PacketIn& packet) {
    const std::uint32_t uid = packet.ReadUInt();
    const std::uint16_t area = packet.ReadUShort();
    entities::PlayerPublicInfo& record = findOrCreate(uid, area);
    record.readBaseFromPacket(uid, area, packet);
    record.property.readFromPacket(packet);
    record.readEquipListFromPacket(packet);
    record.readHoroscopeFromPacket(packet);
    // Stamped only once whole: a cut-off reply must not make the record look fresh.
    record.fetchTime = engine::Clock::nowSeconds();
    answerPendingQueries(record);
}

void World::answerPendingQueries(const entities::PlayerPublicInfo& record) {
    // Each answered item leaves before its call, so a callback may query again safely.
    for (std::size_t i = 0; i < pendingQueries.size();) {
        // This reference ends with the erase below, which is why the callback is moved out first.
        // After an erase i stays, as the next item has moved into its place.
        PendingQueryItem& item = pendingQueries[i];
        if (item.uid != record.uid || item.area != record.area) {
            ++i;
            continue;
        }
        QueryCallback callback = std::move(item.callback);
        pendingQueries.erase(pendingQueries.begin() + static_cast<std::ptrdiff_t>(i));
        callback(&record);
    }
}

}  // namespace dal
