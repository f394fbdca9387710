#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/DropItem.h"
#include "entities/Enums.h"
#include "entities/GameBuffInvokeInfo.h"
#include "entities/GameEnums.h"
#include "entities/GameSpellCastInfo.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace entities {
class GameCommandBase;
class GameCommandGuildTeamUpdate;
class GameCommandStop;
class GameCommandTurn;
class GameCreatureInfo;
class GameCreaturePlayerInfo;
class GameInfo;
class GameSpellInfo;
class PlayerPublicInfo;
}  // namespace entities

namespace dal {

// The client side of a battle: the server computes it, this queues its commands in turns for the
// battle scene to play back one step at a time, and sends the player's few battle actions.
class Game : public ComponentBase {
public:
    Game();
    ~Game() override;
    bool init() override;

    void castSpell(std::uint8_t slot);
    void setAutoFight(bool on);
    void invokeSpellAck(std::uint16_t n);
    void pause();
    void resume();
    void turnEndReply(std::uint16_t turn);
    void forceExit();

    // One step of the queue; the battle scene calls it on its tick.
    void tryExecuteTurnCommand();
    // The front of the queue when it is a turn, else null.
    entities::GameCommandTurn* getCurrentTurn() const;
    // The back of the queue when it is an open turn, else null.
    entities::GameCommandTurn* getLatestTurn() const;
    void appendCommand(entities::GameCommandBase* command);
    void runCommand(entities::GameCommandTurn* turn, entities::GameCommandBase* command);
    void clearAll();
    void onWaitPlayerPublicInfoCallback(const entities::PlayerPublicInfo* info);

    shared::Event<void()> gameStartEvent;
    shared::Event<void()> gameReadyEvent;
    shared::Event<void(entities::GameCreatureInfo*)> creatureAddEvent;
    shared::Event<void(entities::GameSpellInfo*)> invokeSpellEvent;
    shared::Event<void(const entities::GameBuffInvokeInfo&)> invokeBuffEvent;
    shared::Event<void(std::uint16_t, entities::GameBuffType)> removeBuffEvent;
    shared::Event<void(std::uint16_t, entities::TeamType)> turnBeginEvent;
    shared::Event<void(std::uint16_t)> turnEndEvent;
    // Raised while the battle is still loaded; the same step then clears it (clearAll), so after
    // the event gameInfo, the creatures and the drops are gone; win stays.
    shared::Event<void(entities::TeamType, bool, const std::vector<entities::DropItem>&)> gameStopEvent;
    shared::Event<void(const entities::GameSpellCastInfo&)> castSpellEvent;
    shared::Event<void()> autoFightEvent;
    shared::Event<void()> waveUpdateEvent;
    // Raised by the battle scene on a lost battle of type 1 or 2, never by this service.
    shared::Event<void(entities::GameType)> gameFailEvent;
    shared::Event<void()> spellBarEvent;
    shared::Event<void()> damageRateEvent;
    shared::Event<void(entities::TeamType, entities::GameGridType, entities::GameGridType)> creaturePosEvent;
    shared::Event<void(bool, bool)> guildTeamEvent;
    shared::Event<void()> guildSelfStateEvent;
    shared::Event<void()> gameExitEvent;

    bool ready = false;
    std::unique_ptr<entities::GameInfo> gameInfo;
    std::vector<entities::GameCreatureInfo*> creatures;
    std::uint16_t currentWave = 0;
    std::uint16_t totalWave = 0;
    bool autoFight = false;
    std::uint16_t globalDamageRate = 0;
    entities::GameCreaturePlayerInfo* selfPlayer = nullptr;
    bool win = false;
    bool stopped = false;
    // Battles started so far: tells a new start from the one a scene opened with.
    std::uint32_t startCount = 0;
    std::deque<std::unique_ptr<entities::GameCommandBase>> commands;

private:
    void handleGameStart(client::PacketIn& packet);
    void handleGameReady(client::PacketIn& packet);
    void handleGameCastSpellUpdate(client::PacketIn& packet);
    void handleGameTurnBegin(client::PacketIn& packet);
    void handleGameTurnEnd(client::PacketIn& packet);
    void handleGameAutoFightUpdate(client::PacketIn& packet);
    void handleGameUpdateSpellbarData(client::PacketIn& packet);
    void handleGameExit(client::PacketIn& packet);
    void handleGameCreatureUpdate(client::PacketIn& packet);
    void handleGameCreatureUpdatePos(client::PacketIn& packet);
    void handleGameWaveUpdate(client::PacketIn& packet);
    void handleGameInvokeSpell(client::PacketIn& packet);
    void handleGameUpdateGlobalDamageRate(client::PacketIn& packet);
    void handleGameInvokeBuff(client::PacketIn& packet);
    void handleGameRemoveBuff(client::PacketIn& packet);
    void handleGameGuildTeamUpdate(client::PacketIn& packet);
    void handleGameStop(client::PacketIn& packet);
    // The reply of a queued command: read and queued, or deleted and logged; false when deleted.
    template <class Command>
    bool readCommand(client::PacketIn& packet, const char* failure);

    std::unique_ptr<entities::GameInfo> readGameInfo(client::PacketIn& packet);
    void runTurn(entities::GameCommandTurn& turn);
    void addCreature(entities::GameCreatureInfo* creature);
    void stop(const entities::GameCommandStop& command);
    void updateGuildTeam(const entities::GameCommandGuildTeamUpdate& command);
};

extern Game* gGame;

}  // namespace dal
