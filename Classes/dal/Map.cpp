/*
 * Mirrors the map the player is in: its kind and template, the units on it and the settlement. An
 * enter or reload packet clears the old state and builds a new mapInfo, after which unit packets
 * add, move and remove entries in units. Players take a detour through pendingPlayers until their
 * public record arrives, and only then join units and get announced. Both containers hold a
 * reference to each unit that must be released once, while selfUnit merely points at one of those
 * units. Unit packets that arrive without a loaded map, or for an id not in units, are mostly
 * ignored.
 */
#include "dal/Map.h"

#include <algorithm>
#include <cmath>

#include "client/PacketIn.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "dal/Story.h"
#include "dal/World.h"
#include "engine/Log.h"
#include "entities/MapInfo.h"
#include "entities/MapSettlementInfo.h"
#include "entities/MapTpl.h"
#include "entities/MapUnitBigPrizeBoxInfo.h"
#include "entities/MapUnitBuildingInfo.h"
#include "entities/MapUnitMonsterInfo.h"
#include "entities/MapUnitMonsterTpl.h"
#include "entities/MapUnitPlayerInfo.h"
#include "entities/MapUnitPropInfo.h"
#include "entities/MapUnitSilverBoxInfo.h"
#include "entities/MazeMapInfo.h"
#include "entities/PlayerPublicInfo.h"
#include "entities/StoryMapInfo.h"
#include "entities/TemplateLoader.h"
#include "shared/function.h"

namespace dal {

Map* gMap = nullptr;

namespace {

enum Opcode : std::uint16_t {
    SC_MAP_ENTER = 600,
    CS_MOVE = 601,
    SC_MAP_MOVE = 602,
    SC_MAP_UNIT_ADD = 603,
    SC_MAP_UNIT_REMOVE = 604,
    SC_MAP_TELEPORT = 605,
    SC_MAP_RELOAD = 606,
    SC_MAP_PLAYER_DIE = 607,
    CS_REBORN = 608,
    CS_REMOVE_NPC = 609,
    CS_INTERACT = 610,
    SC_MAP_BOX_CONTENT = 611,
    SC_MAP_PASS = 612,
    SC_MAP_SETTLEMENT = 613,
    CS_EXIT = 620,
    SC_MAP_EXIT = 621,
};

// The tutorial map runs its story script every time.
constexpr std::int32_t TutorialMap = 4;
constexpr std::uint32_t EveryProfession = 7;

// Finds a unit template of this map by its id, or null; ids are looked up per map, not globally.
const entities::MapUnitTpl* findUnitTpl(const entities::MapTpl& map, std::uint16_t tplid) {
    auto found = std::find_if(map.units.begin(), map.units.end(), [&](const auto& unit) { return unit->tplid == tplid; });
    return found == map.units.end() ? nullptr : found->get();
}

// Compares both uid and area, the same pair that identifies a player's public record. False while
// there is no gCharacter.
bool isOwn(const entities::MapUnitPlayerInfo& player) {
    return gCharacter && player.uid == gCharacter->selfInfo.uid && player.area == gCharacter->selfInfo.area;
}

}  // namespace

Map::Map() { gMap = this; }

Map::~Map() {
    // Releases the units still held before the global pointer goes away.
    clearAll();
    gMap = nullptr;
}

bool Map::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_MAP_ENTER, shared::bind(&Map::handleMapEnter, this));
    session->registerHandler(SC_MAP_UNIT_ADD, shared::bind(&Map::handleMapUnitAdd, this));
    session->registerHandler(SC_MAP_UNIT_REMOVE, shared::bind(&Map::handleMapUnitRemove, this));
    session->registerHandler(SC_MAP_TELEPORT, shared::bind(&Map::handleMapTelport, this));
    session->registerHandler(SC_MAP_BOX_CONTENT, shared::bind(&Map::handleMapBoxContentUpdate, this));
    session->registerHandler(SC_MAP_EXIT, shared::bind(&Map::handleMapExit, this));
    session->registerHandler(SC_MAP_MOVE, shared::bind(&Map::handleMapMoveUpdate, this));
    session->registerHandler(SC_MAP_PASS, shared::bind(&Map::handleMapPass, this));
    session->registerHandler(SC_MAP_SETTLEMENT, shared::bind(&Map::handleMapSettlement, this));
    session->registerHandler(SC_MAP_RELOAD, shared::bind(&Map::handleMapReload, this));
    session->registerHandler(SC_MAP_PLAYER_DIE, shared::bind(&Map::handleMapPlayerDie, this));
    return true;
}

void Map::move(float x, float y) { sendRequest(CS_MOVE, x, y); }

void Map::reborn() { sendRequest(CS_REBORN); }

void Map::removeNpc(std::uint32_t id) { sendRequest(CS_REMOVE_NPC, id); }

void Map::interact(std::uint32_t id) { sendRequest(CS_INTERACT, id); }

void Map::exit() {
    sendRequest(CS_EXIT);
    // Clears at once without waiting for the server. When SC_MAP_EXIT comes later, handleMapExit
    // clears again, which is harmless on empty containers and null pointers.
    clearAll();
}

// Without a map the type reads as STORY, so callers that must tell the two apart need to check
// mapInfo.
std::int32_t Map::getType() const { return mapInfo ? mapInfo->mapType : entities::MapInfo::STORY; }

bool Map::checkIsFirst() {
    if (!mapInfo || !mapInfo->firstEntry) return false;
    // Uses up the flag: the first call after a first entry returns true, and later calls return
    // false until another map packet sets it.
    mapInfo->firstEntry = false;
    return true;
}

bool Map::isTriggerStoryScript() const {
    if (!mapInfo) return false;
    if (mapInfo->mapType == TutorialMap) return true;
    if (const entities::StoryMapInfo* story = mapInfo->toStory())
        return !gStory || gStory->progress.count(story->storyId) == 0;
    return false;
}

int Map::getMonsterCount() const {
    return static_cast<int>(std::count_if(units.begin(), units.end(), [](const auto& entry) {
        // Skips other unit kinds, monsters without a template and NPCs. Monsters from
        // addLocalMonster are counted too if they have a template.
        const entities::MapUnitMonsterInfo* monster = entry.second->toMonster();
        return monster && monster->tpl && !monster->tpl->isNpc;
    }));
}

void Map::addLocalMonster(std::uint16_t unitTplid, const engine::Point& point, bool) {
    // Local units take ids from their own counter but share the units map with the server's units,
    // so an id already in use makes addUnit drop the new monster.
    const std::uint32_t id = nextLocalId++;
    const entities::MapUnitTpl* tpl = mapInfo && mapInfo->map ? findUnitTpl(*mapInfo->map, unitTplid) : nullptr;
    auto* monster = new entities::MapUnitMonsterInfo();
    // A template missing from the map still yields a unit, with a null tpl that readers must check
    // for.
    monster->tpl = tpl ? tpl->toMonster() : nullptr;
    monster->unitId = id;
    monster->position = point;
    addUnit(monster);
}

void Map::removeMapUnit(std::uint32_t id) {
    auto found = units.find(id);
    if (found == units.end()) return;
    entities::MapUnitInfo* unit = found->second;
    // Raised while the unit is still in the map and alive, so listeners can read it. They must not
    // keep the pointer, because the release below may free it.
    unitRemoveEvent.trigger(unit);
    units.erase(id);
    releaseUnit(unit);
}

void Map::releaseUnit(entities::MapUnitInfo* unit) {
    // selfUnit holds no reference of its own and would dangle if it were not reset here.
    if (unit == selfUnit) selfUnit = nullptr;
    unit->release();
}

void Map::clearAll() {
    // No unitRemoveEvent is raised for these units; listeners learn of the change from the map
    // enter, reload or exit event.
    for (auto& entry : units) entry.second->release();
    units.clear();
    // Waiting players are not in units yet, so their references have to be given back separately.
    for (entities::MapUnitPlayerInfo* player : pendingPlayers) player->release();
    pendingPlayers.clear();
    selfUnit = nullptr;
    mapInfo.reset();
    delete settlement;
    settlement = nullptr;
}

bool Map::parseMapInitData(client::PacketIn& packet) {
    const std::uint32_t mapId = packet.ReadUInt();
    const float x = packet.ReadFloat();
    const float y = packet.ReadFloat();
    const bool first = packet.ReadByte() == 1;
    const bool passed = packet.ReadByte() == 1;
    // Reads the last part of the packet before anything is cleared, so the old map stays whole
    // until the new data is in hand.
    std::unique_ptr<entities::MapInfo> info = readMapKind(packet);
    clearAll();
    const auto& maps = entities::TemplateLoader::getInstance()->maps();
    auto found = maps.find(mapId);
    if (found == maps.end()) {
        engine::log("can not find map tempalte, when map_id=%u", mapId);
        // The old map is already gone here, so an unknown id leaves no map at all. The caller then
        // raises no event, and handleMapUnitAdd ignores units until a valid map arrives.
        return false;
    }
    info->map = found->second.get();
    info->entryX = x;
    info->entryY = y;
    info->firstEntry = first;
    info->passed = passed;
    mapInfo = std::move(info);
    if (mapInfo->map->mesh) mesh.loadMeshData(*mapInfo->map->mesh);
    return true;
}

// The bytes after the type depend on it: a story map has a 16-bit id, a maze a 16-bit and an 8-bit
// value, and other types have nothing more.
std::unique_ptr<entities::MapInfo> Map::readMapKind(client::PacketIn& packet) {
    const std::uint8_t type = packet.ReadByte();
    if (type == entities::MapInfo::STORY) {
        auto story = std::make_unique<entities::StoryMapInfo>();
        story->storyId = packet.ReadUShort();
        return story;
    }
    if (type == entities::MapInfo::MAZE) {
        auto maze = std::make_unique<entities::MazeMapInfo>();
        maze->value16 = packet.ReadUShort();
        maze->value8 = packet.ReadByte();
        return maze;
    }
    return std::make_unique<entities::MapInfo>(type);
}

void Map::handleMapEnter(client::PacketIn& packet) {
    // Entering expects the previous map to have been cleared by exit or handleMapExit; replacing a
    // loaded map is the job of handleMapReload.
    engine::assertion(!mapInfo, "map entered while a map is loaded", "dal/Map", __func__, __LINE__);
    if (!parseMapInitData(packet)) return;
    // Only entering and exiting reset the fight fields; a reload keeps them.
    forgetFights();
    mapEnterEvent.trigger();
}

void Map::forgetFights() {
    foughtUnit = 0;
    heldUnit = 0;
    holdLeft = 0;
}

void Map::handleMapReload(client::PacketIn& packet) {
    if (parseMapInitData(packet)) mapReloadEvent.trigger();
}

void Map::handleMapUnitAdd(client::PacketIn& packet) {
    // Templated units are looked up in mapInfo->map, so reading one without a map would
    // dereference null.
    if (!mapInfo) return;
    entities::MapUnitInfo* unit = readUnit(packet);
    if (!unit) return;
    if (entities::MapUnitPlayerInfo* player = unit->toPlayer()) {
        addPlayer(player);
    } else {
        addUnit(unit);
    }
}

// Reads the common head, then the part that depends on the type, and returns a new unit the caller
// owns. Null means an unknown type, a missing template or a position that is not finite.
entities::MapUnitInfo* Map::readUnit(client::PacketIn& packet) {
    const std::uint32_t id = packet.ReadUInt();
    const float x = packet.ReadFloat();
    const float y = packet.ReadFloat();
    const std::int32_t type = packet.ReadByte();
    entities::MapUnitInfo* unit = nullptr;
    switch (type) {
        case entities::MAP_UNIT_MONSTER:
        case entities::MAP_UNIT_BUILDING:
        // These three kinds carry only a 16-bit template id, resolved against the current map.
        case entities::MAP_UNIT_PROP: unit = makeTemplatedUnit(type, packet.ReadUShort()); break;
        case entities::MAP_UNIT_PLAYER: {
            const std::uint32_t uid = packet.ReadUInt();
            const std::uint16_t area = packet.ReadUShort();
            const bool dead = packet.ReadByte() == 1;
            auto* player = new entities::MapUnitPlayerInfo();
            player->uid = uid;
            player->area = area;
            player->dead = dead;
            unit = player;
            break;
        }
        case entities::MAP_UNIT_SILVER_BOX: unit = new entities::MapUnitSilverBoxInfo(); break;
        case entities::MAP_UNIT_BIG_PRIZE_BOX: unit = new entities::MapUnitBigPrizeBoxInfo(); break;
        case entities::MAP_UNIT_TELEPORT: unit = new entities::MapUnitInfo(entities::MAP_UNIT_TELEPORT); break;
        default: break;
    }
    // NaN or infinity would spread into every later calculation with the position. The unit is in
    // no container yet, so it can be deleted directly.
    if (unit && (!std::isfinite(x) || !std::isfinite(y))) {
        engine::log("map unit %u at no finite position, dropped", id);
        delete unit;
        return nullptr;
    }
    if (unit) {
        unit->unitId = id;
        unit->position = engine::Point(x, y);
    }
    return unit;
}

// Needs a loaded map. The kind is checked against the template because toMonster, toBuilding and
// toProp each expect a template of their own kind.
entities::MapUnitInfo* Map::makeTemplatedUnit(std::int32_t unitType, std::uint16_t tplid) const {
    const entities::MapUnitTpl* tpl = findUnitTpl(*mapInfo->map, tplid);
    engine::assertion(tpl && tpl->kind == unitType, "map unit template missing or of another kind", "dal/Map",
                      __func__, __LINE__);
    if (!tpl) return nullptr;
    switch (unitType) {
        case entities::MAP_UNIT_MONSTER: {
            auto* monster = new entities::MapUnitMonsterInfo();
            monster->tpl = tpl->toMonster();
            return monster;
        }
        case entities::MAP_UNIT_BUILDING: {
            auto* building = new entities::MapUnitBuildingInfo();
            building->tpl = tpl->toBuilding();
            return building;
        }
        // Reached for MAP_UNIT_PROP, the only other type readUnit passes in.
        default: {
            auto* prop = new entities::MapUnitPropInfo();
            prop->tpl = tpl->toProp();
            return prop;
        }
    }
}

void Map::addPlayer(entities::MapUnitPlayerInfo* player) {
    // Queued before the query as well, since an answer that comes at once looks for the player in
    // this list. Without gWorld the player stays here until it is removed or the map is cleared.
    pendingPlayers.push_back(player);
    // Before the query: its answer may come at once and release a unit whose id is taken.
    if (isOwn(*player)) selfUnit = player;
    if (gWorld) gWorld->waitPlayerPublicInfo(player->uid, shared::bind(&Map::waitPlayerInfoCallback, this), player->area);
}

void Map::addUnit(entities::MapUnitInfo* unit) {
    // Takes over the caller's reference. If the id is taken, the unit already there stays, the
    // newcomer is released and no event is raised.
    if (!units.emplace(unit->unitId, unit).second) {
        engine::log("bad server data, duplicate map unit!");
        releaseUnit(unit);
        return;
    }
    unitAddEvent.trigger(unit);
}

void Map::waitPlayerInfoCallback(const entities::PlayerPublicInfo* info) {
    // Matching players leave pendingPlayers before any is added, so listeners of unitAddEvent may
    // change that list without upsetting this loop. If two units wait for the same uid and area,
    // the first answer resolves both and a second finds nothing left to do.
    std::vector<entities::MapUnitPlayerInfo*> resolved;
    auto matches = [&](const entities::MapUnitPlayerInfo* player) {
        return player->uid == info->uid && player->area == info->area;
    };
    // Copied out first, because remove_if leaves unspecified values behind the new end.
    std::copy_if(pendingPlayers.begin(), pendingPlayers.end(), std::back_inserter(resolved), matches);
    pendingPlayers.erase(std::remove_if(pendingPlayers.begin(), pendingPlayers.end(), matches), pendingPlayers.end());
    for (entities::MapUnitPlayerInfo* player : resolved) {
        // Set before addUnit so that listeners of unitAddEvent already see the record.
        player->publicInfo = info;
        addUnit(player);
    }
}

// Looks only in units, so a move, teleport or death packet for a player still waiting in
// pendingPlayers has no effect.
entities::MapUnitInfo* Map::findUnit(std::uint32_t id) const {
    auto found = units.find(id);
    return found == units.end() ? nullptr : found->second;
}

void Map::handleMapUnitRemove(client::PacketIn& packet) {
    const std::uint32_t id = packet.ReadUInt();
    // The unit may be in either place, so both are tried; an id found in neither is no error. A
    // waiting player leaves without unitRemoveEvent, as it was never announced.
    removeMapUnit(id);
    dropPending(id);
}

void Map::dropPending(std::uint32_t id) {
    // A player still waiting for its record would otherwise come back once the record arrives.
    auto waiting = std::stable_partition(pendingPlayers.begin(), pendingPlayers.end(),
                                         [&](const auto* player) { return player->unitId != id; });
    // stable_partition, unlike remove_if, keeps the pointers to drop intact behind the split, so
    // they can still be released here.
    for (auto at = waiting; at != pendingPlayers.end(); ++at) releaseUnit(*at);
    pendingPlayers.erase(waiting, pendingPlayers.end());
}

void Map::handleMapMoveUpdate(client::PacketIn& packet) {
    const std::uint32_t id = packet.ReadUInt();
    entities::MapUnitInfo* unit = findUnit(id);
    const float x = packet.ReadFloat();
    const float y = packet.ReadFloat();
    if (!unit) return;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        engine::log("map move of unit %u to no finite position, ignored", id);
        return;
    }
    // No event is raised for a plain move, so whoever shows the unit has to read position itself;
    // a teleport does raise one.
    unit->position = engine::Point(x, y);
}

void Map::handleMapTelport(client::PacketIn& packet) {
    const std::uint32_t id = packet.ReadUInt();
    entities::MapUnitInfo* unit = findUnit(id);
    if (!unit) return;
    const float x = packet.ReadFloat();
    const float y = packet.ReadFloat();
    if (!std::isfinite(x) || !std::isfinite(y)) {
        engine::log("map teleport of unit %u to no finite position, ignored", id);
        return;
    }
    unit->position = engine::Point(x, y);
    unitTeleportEvent.trigger(id);
}

void Map::handleMapPlayerDie(client::PacketIn& packet) {
    const std::uint32_t id = packet.ReadUInt();
    const std::uint8_t state = packet.ReadByte();
    entities::MapUnitInfo* unit = findUnit(id);
    entities::MapUnitPlayerInfo* player = unit ? unit->toPlayer() : nullptr;
    if (!player) return;
    // Any state other than 1 marks the player alive again, so the same packet serves for death and
    // revival, and the event is raised for both.
    player->dead = state == 1;
    playerDieEvent.trigger(id);
}

void Map::handleMapBoxContentUpdate(client::PacketIn& packet) {
    const std::uint32_t id = packet.ReadUInt();
    std::vector<entities::DropItem> contents;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        const std::uint32_t tplid = packet.ReadUInt();
        const std::uint32_t itemCount = packet.ReadUInt();
        contents.push_back({entities::TemplateLoader::getInstance()->findItemTpl(tplid), itemCount, EveryProfession});
    }
    entities::MapUnitInfo* unit = findUnit(id);
    entities::MapUnitBoxInfo* box = unit ? unit->toBox() : nullptr;
    if (!box) return;
    box->contentsKnown = true;
    // Appends, so contents sent in several packets add up: 2 items followed by 3 give 5.
    box->contents.insert(box->contents.end(), contents.begin(), contents.end());
    boxContentEvent.trigger(id);
}

void Map::handleMapPass(client::PacketIn&) {
    if (mapInfo) mapInfo->passed = true;
    mapPassEvent.trigger();
}

void Map::handleMapSettlement(client::PacketIn& packet) {
    entities::MapSettlementInfo read;
    read.grade = packet.ReadByte();
    read.experience = packet.ReadUInt();
    read.attackGrade = packet.ReadByte();
    read.deathsGrade = packet.ReadByte();
    read.damageTakenGrade = packet.ReadByte();
    read.vipExperience = packet.ReadUInt();
    read.friendBonus = packet.ReadUInt();
    read.teamBonus = packet.ReadUInt();
    read.buffBonus = packet.ReadUInt();
    read.otherBonus = packet.ReadUInt();
    // The object is created once and then overwritten, so the pointer stays the same until
    // clearAll deletes it.
    if (!settlement) settlement = new entities::MapSettlementInfo();
    *settlement = read;
    settlementEvent.trigger();
}

void Map::handleMapExit(client::PacketIn&) {
    // Raised before clearing, so listeners can still read whatever map, units and settlement are
    // left.
    mapExitEvent.trigger();
    clearAll();
    forgetFights();
}

}  // namespace dal
