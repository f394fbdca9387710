/*
 * Keeps the client's side of the capture mode in step with the server. The request methods only
 * send; they change no state, and results come back later through the handlers that init
 * registers. A handler reads its packet into locals, then stores what it read and raises an event,
 * so listeners find the new state in place. Replies made of a single result byte share one handler
 * that picks the event by opcode. The rescue, loser and enemy lists carry a stamp and are replaced
 * only by a newer one, while cages are updated one by one and log records are merged.
 */
#include "dal/Slave.h"

#include <algorithm>

#include "client/PacketIn.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "engine/Clock.h"
#include "shared/function.h"

namespace dal {

Slave* gSlave = nullptr;

namespace {

enum Opcode : std::uint16_t {
    SC_SLAVE_INFO = 2200,
    SC_CAGE_UPDATE = 2201,
    CS_RESCUE_LIST = 2202,
    SC_RESCUE_LIST = 2203,
    CS_RESCUE = 2204,
    SC_RESCUE = 2205,
    CS_INTERACTIVE = 2206,
    SC_INTERACTIVE = 2207,
    CS_RELEASE = 2208,
    SC_RELEASE = 2209,
    CS_RESIST = 2210,
    SC_RESIST = 2211,
    // One opcode for both directions: slaveRansom sends it and init registers a handler for the
    // reply.
    CS_SC_RANSOM = 2212,
    CS_CAGE = 2213,
    SC_CAGE = 2214,
    CS_CATCH = 2215,
    SC_CATCH = 2216,
    CS_COLLECT_EXP = 2217,
    SC_COLLECT_EXP = 2218,
    CS_LOSER_LIST = 2219,
    SC_LOSER_LIST = 2220,
    CS_ENEMY_LIST = 2221,
    SC_ENEMY_LIST = 2222,
    CS_BUY_CATCH = 2225,
    SC_BUY_CATCH = 2226,
    SC_RECORD_LIST = 2227,
    CS_SEIZE = 2228,
    SC_SEIZE = 2229,
    CS_BUY_RESIST = 2230,
    SC_BUY_RESIST = 2231,
    CS_CAGE_UPDATE = 2232,
};

// The only cage state whose row carries the slave and its counters; other rows end after the state
// byte.
constexpr std::uint8_t CageOccupied = 2;
// The only catch result followed by the second player's uid, name and value.
constexpr std::uint8_t CatchContested = 4;

// uid, nickname, profession, gender, level: the head of every player row.
void readPlayer(client::PacketIn& packet, entities::UserInfo& player) {
    player.uid = packet.ReadUInt();
    player.nickname = packet.ReadString();
    player.profession = packet.ReadByte();
    player.gender = packet.ReadByte();
    player.level = packet.ReadUShort();
}

// The player head and the guild name.
void readPlayerOfGuild(client::PacketIn& packet, entities::UserInfo& player) {
    readPlayer(packet, player);
    player.guildName = packet.ReadString();
}

// The row of the loser and enemy lists: the head, the guild name, then one identity byte.
std::unique_ptr<entities::UserInfo> readListedPlayer(client::PacketIn& packet) {
    auto player = std::make_unique<entities::UserInfo>();
    readPlayerOfGuild(packet, *player);
    player->identity = packet.ReadByte();
    return player;
}

// The two players differ in length on the wire: the captive comes without a guild name, the master
// with one. Reading a guild name for the captive would shift everything after it.
std::unique_ptr<entities::RescueItem> readRescue(client::PacketIn& packet) {
    auto rescue = std::make_unique<entities::RescueItem>();
    readPlayer(packet, rescue->captive);
    readPlayerOfGuild(packet, rescue->master);
    return rescue;
}

// The reads follow the wire order. All three uid and name pairs are present in every record,
// whatever the event, so none may be skipped.
std::unique_ptr<entities::SlaveLogItem> readRecord(client::PacketIn& packet) {
    auto record = std::make_unique<entities::SlaveLogItem>();
    record->event = static_cast<entities::SlaveEventType>(packet.ReadByte());
    record->uid1 = packet.ReadUInt();
    record->name1 = packet.ReadString();
    record->role = static_cast<entities::SlaveType>(packet.ReadByte());
    record->uid2 = packet.ReadUInt();
    record->name2 = packet.ReadString();
    record->uid3 = packet.ReadUInt();
    record->name3 = packet.ReadString();
    record->interaction = static_cast<entities::SlaveInteractiveType>(packet.ReadByte());
    record->value = packet.ReadUInt();
    record->time = packet.Read<std::uint64_t>();
    return record;
}

// A list replaced only by a newer stamp; it is built aside so that a short body changes nothing.
template <class Item, class Reader>
void readStamped(client::PacketIn& packet, std::uint32_t& stamp, std::vector<std::unique_ptr<Item>>& list,
                 Reader readOne) {
    const std::uint32_t received = packet.ReadUInt();
    // An equal stamp counts as old: with 10 held, 10 is ignored and 11 replaces the list. The rest
    // of an ignored body stays unread. Stamps start at 0, so a list stamped 0 is never taken.
    if (received <= stamp) return;
    std::vector<std::unique_ptr<Item>> fresh;
    const std::uint16_t count = packet.ReadUShort();
    for (std::uint16_t i = 0; i < count; ++i) fresh.push_back(readOne(packet));
    // Stored only once every row has been read; set earlier, a body that breaks off would block a
    // resend with the same stamp.
    stamp = received;
    list = std::move(fresh);
}

}  // namespace

Slave::Slave() { gSlave = this; }

Slave::~Slave() { gSlave = nullptr; }

bool Slave::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_SLAVE_INFO, shared::bind(&Slave::handleSlaveInfo, this));
    session->registerHandler(SC_CAGE_UPDATE, shared::bind(&Slave::handleCageUpdate, this));
    session->registerHandler(SC_RESCUE_LIST, shared::bind(&Slave::handleRescueList, this));
    // A handler moves on copy: each opcode gets its own.
    auto result = [this] { return shared::bind(&Slave::handleResult, this); };
    session->registerHandler(SC_RESCUE, result());
    session->registerHandler(SC_INTERACTIVE, shared::bind(&Slave::handleInteractive, this));
    session->registerHandler(SC_RELEASE, result());
    session->registerHandler(SC_RESIST, result());
    session->registerHandler(CS_SC_RANSOM, result());
    session->registerHandler(SC_CAGE, result());
    session->registerHandler(SC_CATCH, shared::bind(&Slave::handleCatch, this));
    session->registerHandler(SC_COLLECT_EXP, shared::bind(&Slave::handleCollectExp, this));
    session->registerHandler(SC_LOSER_LIST, shared::bind(&Slave::handleLoserList, this));
    session->registerHandler(SC_ENEMY_LIST, shared::bind(&Slave::handleEnemyList, this));
    session->registerHandler(SC_BUY_CATCH, result());
    session->registerHandler(SC_RECORD_LIST, shared::bind(&Slave::handleRecordList, this));
    session->registerHandler(SC_SEIZE, result());
    session->registerHandler(SC_BUY_RESIST, result());
    return true;
}

void Slave::slaveRescueList() { sendRequest(CS_RESCUE_LIST); }

void Slave::slaveRescue(std::uint32_t uid) { sendRequest(CS_RESCUE, uid); }

// sendRequest writes each field at the width of its type, so the cast is what makes the kind a
// single byte on the wire.
void Slave::slaveInteractive(std::uint32_t uid, entities::SlaveInteractiveType kind) {
    sendRequest(CS_INTERACTIVE, uid, static_cast<std::uint8_t>(kind));
}

void Slave::slaveRelease(std::uint32_t uid) { sendRequest(CS_RELEASE, uid); }

void Slave::slaveResist() { sendRequest(CS_RESIST); }

void Slave::slaveRansom() { sendRequest(CS_SC_RANSOM); }

void Slave::slaveCage(std::uint8_t index) { sendRequest(CS_CAGE, index); }

void Slave::slaveCatch(std::uint32_t uid) { sendRequest(CS_CATCH, uid); }

void Slave::slaveCollectExp(std::uint32_t uid, entities::SlaveExpCollectType kind) {
    sendRequest(CS_COLLECT_EXP, uid, static_cast<std::uint8_t>(kind));
}

void Slave::slaveLoserList() { sendRequest(CS_LOSER_LIST); }

void Slave::slaveEnemyList() { sendRequest(CS_ENEMY_LIST); }

void Slave::slaveBuyInteractiveTime() {}

void Slave::slaveBuyCatchTime() { sendRequest(CS_BUY_CATCH); }

void Slave::slaveSeize(std::uint32_t first, std::uint32_t second) { sendRequest(CS_SEIZE, first, second); }

void Slave::slaveBuyResistTime() { sendRequest(CS_BUY_RESIST); }

void Slave::slaveGetCageUpdate(std::uint32_t uid) { sendRequest(CS_CAGE_UPDATE, uid); }

// The state has to be checked as well as the uid, because a cage that is no longer occupied keeps
// the data of its last slave. The cage stays owned by cages, and a later update writes into the
// same object, so its contents can change under a held pointer.
entities::CageItem* Slave::getCageSlaveInfo(std::uint32_t uid) const {
    for (const auto& cage : cages) {
        if (cage->slave.uid == uid && cage->state == CageOccupied) return cage.get();
    }
    return nullptr;
}

void Slave::handleSlaveInfo(client::PacketIn& packet) {
    // Starts from the current state, so the master and the two times keep their old values when
    // the packet does not carry them. Check the identity before using them.
    entities::SlaveItem own = ownState;
    own.identity = packet.ReadByte();
    own.catchesLeft = packet.ReadByte();
    own.timesBought = packet.ReadUShort();
    own.interactionsLeft = packet.ReadByte();
    own.resistsLeft = packet.ReadByte();
    own.value16 = packet.ReadUShort();
    own.value32 = packet.ReadUInt();
    own.experienceToday = packet.ReadUInt();
    // Only a captive's packet has this tail; reading it for others would run past the body.
    if (own.identity == entities::SlaveItem::Captive) {
        readPlayerOfGuild(packet, own.master);
        own.servitudeSeconds = packet.ReadUInt();
        own.interactionCooldown = packet.ReadUInt();
    }
    // The times above are counts of seconds, so they mean something only together with the moment
    // they arrived.
    own.receivedAt = engine::Clock::nowSeconds();
    ownState = std::move(own);
    // Done before the event, so that listeners already see the announcement cleared.
    if (ownState.identity != entities::SlaveItem::Captive) endAnnouncedMaster = 0;
    slaveInfoEvent.trigger();
}

void Slave::handleCageUpdate(client::PacketIn& packet) {
    // The rows are collected first and applied after the last one is read, so a short body leaves
    // all cages untouched.
    std::vector<entities::CageItem> updates;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        const std::uint8_t index = packet.ReadByte();
        // A known cage is updated from a copy of itself, so a row without slave data keeps the old
        // values. With three cages held, index 1 starts from the second cage and index 3 from a
        // blank one.
        entities::CageItem cage = index < cages.size() ? *cages[index] : entities::CageItem{};
        cage.cageIndex = index;
        cage.state = packet.ReadByte();
        if (cage.state == CageOccupied) {
            readPlayerOfGuild(packet, cage.slave);
            cage.servitudeSeconds = packet.ReadUInt();
            cage.interactionCooldown = packet.ReadUInt();
            cage.value16 = packet.ReadUShort();
            cage.experience = packet.ReadUInt();
            cage.receivedAt = engine::Clock::nowSeconds();
        }
        updates.push_back(std::move(cage));
    }
    for (entities::CageItem& cage : updates) {
        // Taken before the cage is moved from. Comparing with the size afresh on each pass lets a
        // second row for a cage just added overwrite it instead of adding another.
        const std::uint8_t index = cage.cageIndex;
        if (index < cages.size()) {
            *cages[index] = std::move(cage);
        } else {
            cages.push_back(std::make_unique<entities::CageItem>(std::move(cage)));
        }
    }
    cageUpdateEvent.trigger();
}

// The event is raised even when the stamp was not newer, so a listener waiting for the reply hears
// of it although the list is unchanged. The loser and enemy lists do the same.
void Slave::handleRescueList(client::PacketIn& packet) {
    readStamped(packet, rescueStamp, rescues, &readRescue);
    rescueListEvent.trigger();
}

// The default serves SC_BUY_RESIST. An opcode newly registered with handleResult needs its own
// case here, or its result would be raised as a resist purchase.
shared::Event<void(std::uint8_t)>& Slave::resultEventOf(std::uint16_t opcode) {
    switch (opcode) {
        case SC_RESCUE: return rescueEvent;
        case SC_RELEASE: return releaseEvent;
        case SC_RESIST: return resistEvent;
        case CS_SC_RANSOM: return ransomEvent;
        case SC_CAGE: return cageEvent;
        case SC_BUY_CATCH: return buyCatchEvent;
        case SC_SEIZE: return seizeEvent;
        default: return buyResistEvent;
    }
}

void Slave::handleResult(client::PacketIn& packet) { resultEventOf(packet.opcode()).trigger(packet.ReadByte()); }

void Slave::handleInteractive(client::PacketIn& packet) {
    const std::uint8_t result = packet.ReadByte();
    // Currency and amount follow only a result of 0; for others the listeners get a zero currency
    // and amount.
    if (result != 0) {
        interactiveEvent.trigger(result, entities::CurrencyType{}, 0);
        return;
    }
    // Read in its own statement because the order in which call arguments are evaluated is not
    // fixed, and the currency precedes the amount on the wire.
    const auto currency = static_cast<entities::CurrencyType>(packet.ReadByte());
    interactiveEvent.trigger(result, currency, packet.ReadUInt());
}

void Slave::handleCatch(client::PacketIn& packet) {
    const std::uint32_t uid = packet.ReadUInt();
    const std::uint8_t result = packet.ReadByte();
    // These stay zero and empty unless the catch was contested, so storing them below also wipes
    // the second player of an earlier catch.
    std::uint32_t otherUid = 0;
    std::string otherName;
    std::uint16_t otherValue = 0;
    if (result == CatchContested) {
        otherUid = packet.ReadUInt();
        otherName = packet.ReadString();
        otherValue = packet.ReadUShort();
    }
    catchUid = uid;
    catchResult = result;
    catchOtherUid = otherUid;
    catchOtherName = std::move(otherName);
    catchOtherValue = otherValue;
    catchEvent.trigger();
}

void Slave::handleCollectExp(client::PacketIn& packet) {
    const std::uint8_t result = packet.ReadByte();
    // The amount is on the wire only for result 0, so it is read only then.
    collectExpEvent.trigger(result, result == 0 ? packet.ReadUInt() : 0);
}

void Slave::handleLoserList(client::PacketIn& packet) {
    readStamped(packet, loserStamp, losers, &readListedPlayer);
    loserListEvent.trigger();
}

void Slave::handleEnemyList(client::PacketIn& packet) {
    readStamped(packet, enemyStamp, enemies, &readListedPlayer);
    enemyListEvent.trigger();
}

void Slave::handleRecordList(client::PacketIn& packet) {
    readRecords(packet);
    recordListEvent.trigger();
}

// The oldest make room for the new ones, but the newest held entry always stays. The new entries
// are read first so that a short body changes nothing.
void Slave::readRecords(client::PacketIn& packet) {
    const std::size_t count = packet.ReadUShort();
    std::vector<std::unique_ptr<entities::SlaveLogItem>> fresh;
    // At most MaxRecords rows are read; rows beyond that are left in the packet.
    for (std::size_t i = 0; i < std::min(count, MaxRecords); ++i) fresh.push_back(readRecord(packet));
    const std::size_t total = records.size() + count;
    if (total > MaxRecords && !records.empty()) {
        // The list is newest first, so the drop is taken from its end. With 43 held and 5 new the
        // total is 48, so 3 go and 40 + 5 makes 45.
        const std::size_t drop = std::min(total - MaxRecords, records.size() - 1);
        records.erase(records.end() - static_cast<std::ptrdiff_t>(drop), records.end());
    }
    // Inserted in reverse, so the packet's last row comes first. The sort below is stable, so this
    // order decides between equal times: later rows before earlier ones, and new rows before held
    // ones. The move iterators are needed because unique_ptr cannot be copied.
    records.insert(records.begin(), std::make_move_iterator(fresh.rbegin()), std::make_move_iterator(fresh.rend()));
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a->time > b->time; });
}

}  // namespace dal
