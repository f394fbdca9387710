#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "dal/ComponentBase.h"
#include "engine/Types.h"
#include "navmesh/NavigateMesh.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace entities {
class MapInfo;
class MapUnitInfo;
class MapUnitPlayerInfo;
class PlayerPublicInfo;
struct MapSettlementInfo;
struct MapTpl;
}  // namespace entities

namespace dal {

// The world map the character is on: the map, the units standing on it, its walkable mesh and
// the last settlement. The server keeps it current; the map scene draws from it.
class Map : public ComponentBase {
public:
    static constexpr std::uint32_t FirstLocalId = 100000;

    Map();
    ~Map() override;
    bool init() override;

    void move(float x, float y);
    void reborn();
    void removeNpc(std::uint32_t id);
    void interact(std::uint32_t id);
    // Sends, then forgets the map.
    void exit();

    // 1 without a map.
    std::int32_t getType() const;
    // True once after an entry that the server marked as the first.
    bool checkIsFirst();
    bool isTriggerStoryScript() const;
    int getMonsterCount() const;
    void addLocalMonster(std::uint16_t unitTplid, const engine::Point& point, bool flag);
    void removeMapUnit(std::uint32_t id);
    void waitPlayerInfoCallback(const entities::PlayerPublicInfo* info);
    void clearAll();

    shared::Event<void()> mapEnterEvent;
    shared::Event<void()> mapReloadEvent;
    shared::Event<void(entities::MapUnitInfo*)> unitAddEvent;
    shared::Event<void(entities::MapUnitInfo*)> unitRemoveEvent;
    shared::Event<void(std::uint32_t)> unitTeleportEvent;
    shared::Event<void()> mapExitEvent;
    shared::Event<void(std::uint32_t)> boxContentEvent;
    shared::Event<void()> mapPassEvent;
    shared::Event<void()> settlementEvent;
    shared::Event<void(std::uint32_t)> playerDieEvent;
    // Raised by the main menu and the map scene, never by this service.
    shared::Event<void()> autoMoveEvent;

    std::unique_ptr<entities::MapInfo> mapInfo;
    std::map<std::uint32_t, entities::MapUnitInfo*> units;
    std::vector<entities::MapUnitPlayerInfo*> pendingPlayers;
    entities::MapUnitPlayerInfo* selfUnit = nullptr;
    navmesh::NavigateMesh mesh;
    bool autoFight = false;
    // The map scene deletes it once shown and sets it to null.
    entities::MapSettlementInfo* settlement = nullptr;
    std::uint32_t nextLocalId = FirstLocalId;
    bool autoMove = false;
    // The monster the own player last engaged, and the one that won that fight and still holds
    // off with the seconds it has left. Kept by unit id, since a reload rebuilds the records (and
    // the stage its nodes) while the ids stay; only a map entry or exit forgets them.
    std::uint32_t foughtUnit = 0;
    std::uint32_t heldUnit = 0;
    float holdLeft = 0;

private:
    void forgetFights();
    void handleMapEnter(client::PacketIn& packet);
    void handleMapUnitAdd(client::PacketIn& packet);
    void handleMapUnitRemove(client::PacketIn& packet);
    void handleMapTelport(client::PacketIn& packet);
    void handleMapBoxContentUpdate(client::PacketIn& packet);
    void handleMapExit(client::PacketIn& packet);
    void handleMapMoveUpdate(client::PacketIn& packet);
    void handleMapPass(client::PacketIn& packet);
    void handleMapSettlement(client::PacketIn& packet);
    void handleMapReload(client::PacketIn& packet);
    void handleMapPlayerDie(client::PacketIn& packet);

    // False when the map template is unknown: no map is loaded.
    bool parseMapInitData(client::PacketIn& packet);
    // The map's kind and the fields of that kind, as a fresh record.
    static std::unique_ptr<entities::MapInfo> readMapKind(client::PacketIn& packet);
    // Null for a unit that is not made.
    entities::MapUnitInfo* readUnit(client::PacketIn& packet);
    entities::MapUnitInfo* makeTemplatedUnit(std::int32_t unitType, std::uint16_t tplid) const;
    void addPlayer(entities::MapUnitPlayerInfo* player);
    // Takes the reference; a taken id drops the unit (logged).
    void addUnit(entities::MapUnitInfo* unit);
    entities::MapUnitInfo* findUnit(std::uint32_t id) const;
    // Releases the unit, forgetting it as selfUnit.
    void releaseUnit(entities::MapUnitInfo* unit);
    void dropPending(std::uint32_t id);
};

extern Map* gMap;

}  // namespace dal
