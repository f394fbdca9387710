/*
 * Tracks building and technology levels as pointers to template rows, along with the resource
 * flags. A level update goes through readLevels, which looks up the row for each type and level
 * and merges it into the list, so types that an update does not mention keep their row. The
 * request methods change nothing here; new levels and flags arrive through the handlers, and each
 * handler triggers its event after the data is stored.
 */
#include "dal/Building.h"

#include "client/PacketIn.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "engine/Log.h"
#include "entities/TemplateLoader.h"

namespace dal {

Building* gBuilding = nullptr;

namespace {

enum Opcode : std::uint16_t {
    SC_BUILDING_UPDATE = 100,
    CS_BUILDING_UPGRADE = 101,
    CS_COUNCIL_IMPOSE = 102,
    SC_BUILDING_RES_FLAG = 103,
    CS_RES_GATHER = 104,
    SC_TECHNOLOGY_UPDATE = 105,
    CS_TECHNOLOGY_UPGRADE = 106,
};

// Reads (type, level) pairs into one row per type; a pair without a row in the table, outside it
// or on an empty slot, is logged and skipped.
template <class Row, class Type, class Find>
void readLevels(client::PacketIn& packet, std::vector<const Row*>& rows, Find find, const char* badDataLog) {
    const std::uint16_t count = packet.ReadUShort();
    for (std::uint16_t i = 0; i < count; ++i) {
        const Type type = static_cast<Type>(packet.ReadByte());
        const std::uint16_t level = packet.ReadUShort();
        const Row* row = (entities::TemplateLoader::getInstance()->*find)(type, level);
        // Both values of the pair have already been read, so skipping it leaves the packet at the
        // start of the next pair.
        if (!row) {
            engine::log("%s", badDataLog);
            continue;
        }
        bool replaced = false;
        for (const Row*& held : rows) {
            if (static_cast<Type>(held->type) != type) continue;
            // Replaced in place to keep the order of first arrival. If type 1 is held at level 3,
            // the pair (1, 4) swaps the row in the same position; a type named twice in a packet
            // ends with its last level.
            held = row;
            replaced = true;
            break;
        }
        if (!replaced) rows.push_back(row);
    }
}

}  // namespace

Building::Building() {
    // Only one instance may exist at a time, as the global pointer can hold just one.
    ENGINE_ASSERT(gBuilding == nullptr, "");
    gBuilding = this;
}

Building::~Building() { gBuilding = nullptr; }

bool Building::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_BUILDING_UPDATE, shared::bind(&Building::handleBuildingUpdate, this));
    session->registerHandler(SC_BUILDING_RES_FLAG, shared::bind(&Building::handleBuildingResFlagUpdate, this));
    session->registerHandler(SC_TECHNOLOGY_UPDATE, shared::bind(&Building::handleTechnologyUpdate, this));
    return true;
}

void Building::upgrade(entities::BuildingType type) {
    sendRequest<std::uint8_t>(CS_BUILDING_UPGRADE, static_cast<std::uint8_t>(type));
}

void Building::councilImpose() { sendRequest(CS_COUNCIL_IMPOSE); }

void Building::resGather(entities::BuildingResType type) {
    sendRequest<std::uint8_t>(CS_RES_GATHER, static_cast<std::uint8_t>(type));
}

void Building::technologyUpgrade(entities::TechnologyType type) {
    sendRequest<std::uint8_t>(CS_TECHNOLOGY_UPGRADE, static_cast<std::uint8_t>(type));
}

const entities::BuildingTpl* Building::findBuilding(entities::BuildingType type) const {
    for (const entities::BuildingTpl* row : buildings)
        if (static_cast<entities::BuildingType>(row->type) == type) return row;
    return nullptr;
}

void Building::handleBuildingUpdate(client::PacketIn& packet) {
    readLevels<entities::BuildingTpl, entities::BuildingType>(
        packet, buildings, &entities::TemplateLoader::findBuildingTpl, "bad building data from server");
    buildingUpdateEvent.trigger();
}

void Building::handleBuildingResFlagUpdate(client::PacketIn& packet) {
    // The packet has no count: one byte is read for each of the three flags, in array order.
    for (std::uint32_t& flag : resFlags) flag = packet.ReadByte();
    resFlagEvent.trigger();
}

void Building::handleTechnologyUpdate(client::PacketIn& packet) {
    readLevels<entities::TechnologyTpl, entities::TechnologyType>(
        packet, technologies, &entities::TemplateLoader::findTechnologyTpl, "bad technology data from server");
    technologyUpdateEvent.trigger();
}

}  // namespace dal
