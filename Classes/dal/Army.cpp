/*
 * Keeps a local copy of the army state and turns player actions into server requests. The request
 * methods only send; they leave the fields as they are. Fields change in the handlers that init
 * registers with the front server, each of which reads its packet, stores the result and then
 * triggers its event, so listeners see the new state.
 */
#include "dal/Army.h"

#include <algorithm>

#include "client/PacketIn.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "engine/Log.h"

namespace dal {

Army* gArmy = nullptr;

namespace {

// The SC_ codes are the ones init registers handlers for, and the CS_ codes are the ones the
// request methods send.
enum Opcode : std::uint16_t {
    SC_ARMY_UPDATE = 200,
    SC_NATURE_UPDATE = 201,
    CS_UPGRADE = 205,
    CS_NATURE_UPGRADE = 206,
    CS_NATURE_TRANSFER = 207,
    SC_FORMATION_UPDATE = 210,
    CS_FORMATION_ADJUST = 211,
    SC_MERCENARY_UPDATE = 2100,
    CS_MERCENARY_SET = 2101,
};

// Keeps the low 8 bits, so values must stay within 0 to 255: EmptySlot (255) passes unchanged,
// while 256 would go out as 0.
std::uint8_t byte(std::uint32_t value) { return static_cast<std::uint8_t>(value); }

}  // namespace

Army::Army() {
    // The destructor clears gArmy, so a new service may be created once the previous one is
    // destroyed.
    ENGINE_ASSERT(gArmy == nullptr, "a second army service");
    gArmy = this;
}

Army::~Army() { gArmy = nullptr; }

bool Army::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_ARMY_UPDATE, shared::bind(&Army::handleArmyUpdate, this));
    session->registerHandler(SC_NATURE_UPDATE, shared::bind(&Army::handleNatureUpdate, this));
    session->registerHandler(SC_FORMATION_UPDATE, shared::bind(&Army::handleFormationUpdate, this));
    session->registerHandler(SC_MERCENARY_UPDATE, shared::bind(&Army::handleMercenaryUpdate, this));
    return true;
}

void Army::upgrade(entities::ArmyType type) { sendRequest(CS_UPGRADE, byte(type)); }

void Army::natureUpgrade() { sendRequest(CS_NATURE_UPGRADE); }

void Army::natureTransfer(entities::CurrencyType currency, entities::ArmyType type, entities::ArmyNatureType nature) {
    sendRequest(CS_NATURE_TRANSFER, byte(currency), byte(type), byte(nature));
}

void Army::formationAdjust(entities::FormationType slot, entities::ArmyType type) {
    sendRequest(CS_FORMATION_ADJUST, byte(slot), byte(type));
}

void Army::mercenarySet(entities::GameGridType grid, std::uint32_t uid) {
    sendRequest(CS_MERCENARY_SET, static_cast<std::uint16_t>(grid), uid);
}

// Needs gCharacter to be set. Sends one request per grid the friend occupies and leaves the list
// alone; handleMercenaryUpdate is what replaces it.
void Army::fireFriend(std::uint32_t uid) {
    if (uid == gCharacter->selfInfo.uid) return;
    for (const entities::MercenaryInfo& mercenary : mercenaries)
        if (mercenary.uid == uid) mercenarySet(mercenary.grid, 0);
}

void Army::handleArmyUpdate(client::PacketIn& packet) {
    // The whole list is read before armies changes.
    std::vector<entities::ArmyInfo> updated;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        entities::ArmyInfo& army = updated.emplace_back();
        army.type = static_cast<entities::ArmyType>(packet.ReadByte());
        army.level = packet.ReadUShort();
        army.nature = static_cast<entities::ArmyNatureType>(packet.ReadByte());
    }
    for (const entities::ArmyInfo& army : updated) {
        // Merges by type: a known type is overwritten, a new one appended, and types absent from
        // the packet keep their values. If a type comes twice, the later entry wins.
        auto held = std::find_if(armies.begin(), armies.end(), [&](const auto& a) { return a.type == army.type; });
        if (held != armies.end()) {
            *held = army;
        } else {
            armies.push_back(army);
        }
    }
    armyUpdateEvent.trigger();
}

void Army::handleNatureUpdate(client::PacketIn& packet) {
    const std::uint16_t level = packet.ReadUShort();
    const std::uint16_t experience = packet.ReadUShort();
    natureLevel = level;
    natureExp = experience;
    armyNatureEvent.trigger();
}

// One byte per slot: 7, 8, 255 on the wire gives formation {255, 8, 7}, where 255 equals EmptySlot
// and needs no conversion.
void Army::handleFormationUpdate(client::PacketIn& packet) {
    // The wire lists the slots last to first.
    for (auto slot = formation.rbegin(); slot != formation.rend(); ++slot) *slot = packet.ReadByte();
    formationEvent.trigger();
}

void Army::handleMercenaryUpdate(client::PacketIn& packet) {
    // One entry takes 6 bytes on the wire, 2 for the grid and 4 for the uid. This size must change
    // together with the reads in the loop.
    std::vector<entities::MercenaryInfo> hired(packet.ReadCount(sizeof(std::uint16_t) + sizeof(std::uint32_t)));
    for (entities::MercenaryInfo& mercenary : hired) {
        mercenary.grid = static_cast<entities::GameGridType>(packet.ReadUShort());
        mercenary.uid = packet.ReadUInt();
    }
    // Unlike the army update this replaces the whole list, so a count of zero leaves no
    // mercenaries.
    mercenaries = std::move(hired);
    mercenaryEvent.trigger();
}

}  // namespace dal
