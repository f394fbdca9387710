/*
 * Turns the server's battle packets into a queue of commands and plays them back at the pace of
 * the battle display. Most packets become a command that appendCommand puts into the open turn at
 * the back of the queue or, with no turn open, directly into the queue. tryExecuteTurnCommand,
 * which has to be called repeatedly, takes commands from the front, changes the battle state and
 * fires the events. A closed turn is started as a whole and holds up what follows until it reports
 * itself finished. Start, ready, exit, cast, auto-fight and spell bar packets bypass the queue and
 * act at once.
 */
#include "dal/Game.h"

#include <algorithm>

#include "client/PacketIn.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Map.h"
#include "dal/Request.h"
#include "dal/Rivalry.h"
#include "engine/Log.h"
#include "entities/GameCommandCreatureChangePos.h"
#include "entities/GameCommandCreatureUpdate.h"
#include "entities/GameCommandGuildTeamUpdate.h"
#include "entities/GameCommandInvokeBuff.h"
#include "entities/GameCommandInvokeSpell.h"
#include "entities/GameCommandRemoveBuff.h"
#include "entities/GameCommandStop.h"
#include "entities/GameCommandTurn.h"
#include "entities/GameCommandUpdateGlobalDamageRate.h"
#include "entities/GameCommandWaveUpdate.h"
#include "entities/GameCreaturePlayerInfo.h"
#include "entities/GameSpellInfo.h"
#include "entities/GuildGameInfo.h"
#include "entities/MapInfo.h"
#include "entities/NoviceGameInfo.h"
#include "entities/SpellTpl.h"
#include "entities/StoryGameInfo.h"
#include "entities/TemplateLoader.h"
#include "shared/function.h"

namespace dal {

Game* gGame = nullptr;

namespace {

// The CS_ codes are sent by the request methods below; the SC_ codes are the ones init registers
// handlers for.
enum Opcode : std::uint16_t {
    SC_GAME_START = 501,
    SC_GAME_CREATURE_UPDATE = 502,
    SC_GAME_WAVE_UPDATE = 503,
    SC_GAME_READY = 504,
    CS_CAST_SPELL = 505,
    SC_GAME_CAST_SPELL = 506,
    CS_SET_AUTO_FIGHT = 507,
    SC_GAME_AUTO_FIGHT = 508,
    SC_GAME_SPELL_BAR = 509,
    SC_GAME_INVOKE_SPELL = 510,
    CS_INVOKE_SPELL_ACK = 511,
    SC_GAME_DAMAGE_RATE = 512,
    SC_GAME_INVOKE_BUFF = 513,
    SC_GAME_REMOVE_BUFF = 514,
    CS_PAUSE = 515,
    CS_RESUME = 516,
    SC_GAME_TURN_BEGIN = 520,
    SC_GAME_TURN_END = 521,
    CS_TURN_END = 522,
    SC_GAME_STOP = 530,
    SC_GAME_CREATURE_POS = 535,
    CS_FORCE_EXIT = 536,
    SC_GAME_EXIT = 537,
    SC_GAME_GUILD_TEAM = 540,
};

// A guild battle member waiting to fight; the first of them in a battle of the own guild.
constexpr std::int32_t MemberWaiting = 3;
constexpr std::int32_t OwnMemberNext = 4;

// Gives 0 while no Character service exists.
std::uint32_t ownUid() { return gCharacter ? gCharacter->selfInfo.uid : 0; }

}  // namespace

Game::Game() { gGame = this; }

Game::~Game() {
    // Gives back the references that addCreature took.
    clearAll();
    gGame = nullptr;
}

bool Game::init() {
    // The session is still inside its own init here, and getInstance returns that same session.
    // The handlers keep a plain pointer to this object, which works because the session drops its
    // connectors before its services.
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_GAME_START, shared::bind(&Game::handleGameStart, this));
    session->registerHandler(SC_GAME_READY, shared::bind(&Game::handleGameReady, this));
    session->registerHandler(SC_GAME_CREATURE_UPDATE, shared::bind(&Game::handleGameCreatureUpdate, this));
    session->registerHandler(SC_GAME_CAST_SPELL, shared::bind(&Game::handleGameCastSpellUpdate, this));
    session->registerHandler(SC_GAME_INVOKE_SPELL, shared::bind(&Game::handleGameInvokeSpell, this));
    session->registerHandler(SC_GAME_INVOKE_BUFF, shared::bind(&Game::handleGameInvokeBuff, this));
    session->registerHandler(SC_GAME_REMOVE_BUFF, shared::bind(&Game::handleGameRemoveBuff, this));
    session->registerHandler(SC_GAME_TURN_BEGIN, shared::bind(&Game::handleGameTurnBegin, this));
    session->registerHandler(SC_GAME_TURN_END, shared::bind(&Game::handleGameTurnEnd, this));
    session->registerHandler(SC_GAME_STOP, shared::bind(&Game::handleGameStop, this));
    session->registerHandler(SC_GAME_AUTO_FIGHT, shared::bind(&Game::handleGameAutoFightUpdate, this));
    session->registerHandler(SC_GAME_WAVE_UPDATE, shared::bind(&Game::handleGameWaveUpdate, this));
    session->registerHandler(SC_GAME_SPELL_BAR, shared::bind(&Game::handleGameUpdateSpellbarData, this));
    session->registerHandler(SC_GAME_DAMAGE_RATE, shared::bind(&Game::handleGameUpdateGlobalDamageRate, this));
    session->registerHandler(SC_GAME_EXIT, shared::bind(&Game::handleGameExit, this));
    session->registerHandler(SC_GAME_GUILD_TEAM, shared::bind(&Game::handleGameGuildTeamUpdate, this));
    session->registerHandler(SC_GAME_CREATURE_POS, shared::bind(&Game::handleGameCreatureUpdatePos, this));
    return true;
}

void Game::castSpell(std::uint8_t slot) { sendRequest(CS_CAST_SPELL, slot); }

void Game::setAutoFight(bool on) { sendRequest(CS_SET_AUTO_FIGHT, static_cast<std::uint8_t>(on ? 1 : 0)); }

void Game::invokeSpellAck(std::uint16_t n) { sendRequest(CS_INVOKE_SPELL_ACK, n); }

void Game::pause() {
    engine::log("Game::pause...");
    sendRequest(CS_PAUSE);
}

void Game::resume() {
    engine::log("Game::resume...");
    sendRequest(CS_RESUME);
}

void Game::turnEndReply(std::uint16_t turn) { sendRequest(CS_TURN_END, turn); }

void Game::forceExit() {
    // The local battle is dropped at once, without waiting for an answer to the request.
    clearAll();
    sendRequest(CS_FORCE_EXIT);
}

void Game::handleGameStart(client::PacketIn& packet) {
    // The packet is read before anything is cleared, but the old battle ends even when reading
    // fails. gameInfo is then null, no start event fires and tryExecuteTurnCommand runs nothing.
    std::unique_ptr<entities::GameInfo> read = readGameInfo(packet);
    clearAll();
    gameInfo = std::move(read);
    if (!gameInfo) return;
    // Has to follow clearAll, which switches autoFight off.
    if (gameInfo->gameType == entities::GAME_GUILD) autoFight = true;
    engine::log("game start...");
    ++startCount;
    gameStartEvent.trigger();
}

// Reads the type byte and then the fields belonging to that type, in the order they are sent.
// Returns null only for a story whose id has no template.
std::unique_ptr<entities::GameInfo> Game::readGameInfo(client::PacketIn& packet) {
    const auto type = static_cast<entities::GameType>(packet.ReadByte());
    switch (type) {
        case entities::GAME_STORY: {
            const std::uint16_t storyId = packet.ReadUShort();
            auto story = std::make_unique<entities::StoryGameInfo>();
            story->text = packet.ReadString();
            story->story = entities::TemplateLoader::getInstance()->findStory(storyId);
            if (!story->story) {
                engine::log("bad story game, can not start");
                return nullptr;
            }
            return story;
        }
        case entities::GAME_NOVICE: {
            auto novice = std::make_unique<entities::NoviceGameInfo>();
            novice->text = packet.ReadString();
            return novice;
        }
        case entities::GAME_GUILD: {
            auto guild = std::make_unique<entities::GuildGameInfo>();
            guild->firstGuildId = packet.ReadUInt();
            guild->firstGuildName = packet.ReadString();
            guild->firstGuildPercent = packet.ReadUShort();
            guild->secondGuildId = packet.ReadUInt();
            guild->secondGuildName = packet.ReadString();
            guild->secondGuildPercent = packet.ReadUShort();
            guild->ownState = 1;
            return guild;
        }
        // Other types have no further fields read here; the plain GameInfo just keeps the type.
        default: return std::make_unique<entities::GameInfo>(type);
    }
}

void Game::handleGameReady(client::PacketIn&) {
    engine::log("game ready.............");
    ready = true;
    gameReadyEvent.trigger();
}

template <class Command>
bool Game::readCommand(client::PacketIn& packet, const char* failure) {
    // Owned here until the read succeeds, so a packet that cannot be read is logged and freed and
    // leaves the queue as it was.
    auto command = std::make_unique<Command>();
    if (!command->readFromPacket(packet)) {
        engine::log("%s", failure);
        return false;
    }
    // Ownership passes to appendCommand, which wraps the pointer again as its first step.
    appendCommand(command.release());
    return true;
}

void Game::handleGameCreatureUpdate(client::PacketIn& packet) {
    readCommand<entities::GameCommandCreatureUpdate>(packet, "bad creature update");
}

void Game::handleGameCreatureUpdatePos(client::PacketIn& packet) {
    readCommand<entities::GameCommandCreatureChangePos>(packet, "bad create change pos");
}

void Game::handleGameWaveUpdate(client::PacketIn& packet) {
    readCommand<entities::GameCommandWaveUpdate>(packet, "bad wave update");
}

void Game::handleGameInvokeSpell(client::PacketIn& packet) {
    readCommand<entities::GameCommandInvokeSpell>(packet, "bad invoke spell");
}

void Game::handleGameUpdateGlobalDamageRate(client::PacketIn& packet) {
    readCommand<entities::GameCommandUpdateGlobalDamageRate>(packet, "bad global damage rate update");
}

void Game::handleGameInvokeBuff(client::PacketIn& packet) {
    readCommand<entities::GameCommandInvokeBuff>(packet, "bad invoke buff");
}

void Game::handleGameRemoveBuff(client::PacketIn& packet) {
    readCommand<entities::GameCommandRemoveBuff>(packet, "bad remove buff");
}

void Game::handleGameGuildTeamUpdate(client::PacketIn& packet) {
    readCommand<entities::GameCommandGuildTeamUpdate>(packet, "bad guild team update");
}

void Game::handleGameStop(client::PacketIn& packet) {
    if (!readCommand<entities::GameCommandStop>(packet, "bad game stop")) return;
    // Happens when the packet arrives, while the stop command itself still waits in the queue for
    // its turn to run.
    if (gameInfo && gameInfo->gameType == entities::GAME_RIVALRY && gRivalry && !gRivalry->hasShared)
        gRivalry->fbShare();
}

void Game::handleGameTurnBegin(client::PacketIn& packet) {
    const std::uint16_t number = packet.ReadUShort();
    const auto team = static_cast<entities::TeamType>(packet.ReadByte());
    // Closing a leftover turn before adding the next keeps the rule that at most one turn is open
    // and that it is the last entry of the queue.
    if (entities::GameCommandTurn* open = getLatestTurn()) {
        // Left open it would stay at the front for ever and block the battle.
        engine::log("turn %u still open at turn begin %u, closed", static_cast<unsigned>(open->number),
                    static_cast<unsigned>(number));
        open->state = entities::GameCommandTurn::CLOSED;
    }
    // From here until the turn end packet, appendCommand collects arriving commands inside this
    // turn instead of the queue.
    commands.push_back(std::make_unique<entities::GameCommandTurn>(number, team));
    engine::log("append turn begin command....");
}

void Game::handleGameTurnEnd(client::PacketIn& packet) {
    const std::uint16_t number = packet.ReadUShort();
    entities::GameCommandTurn* open = getLatestTurn();
    // A turn end with no open turn is ignored.
    if (!open) return;
    engine::assertion(open->number == number, "handleGameTurnEnd", "dal/Game", __func__, __LINE__);
    // Only a closed turn is started by tryExecuteTurnCommand, so a turn never begins to play while
    // its commands are still arriving.
    open->state = entities::GameCommandTurn::CLOSED;
}

void Game::handleGameCastSpellUpdate(client::PacketIn& packet) {
    const std::uint16_t spellId = packet.ReadUShort();
    const std::uint16_t caster = packet.ReadUShort();
    const std::uint16_t target = packet.ReadUShort();
    const entities::SpellTpl* spell = entities::TemplateLoader::getInstance()->findSpell(spellId);
    // An unknown spell id is dropped silently. The event fires on arrival, ahead of any commands
    // still queued.
    if (spell) castSpellEvent.trigger(entities::GameSpellCastInfo{spell, caster, target});
}

void Game::handleGameAutoFightUpdate(client::PacketIn& packet) {
    // Only the value 1 means on; any other byte switches auto-fight off.
    autoFight = packet.ReadByte() == 1;
    autoFightEvent.trigger();
    if (!gMap || !gMap->mapInfo) return;
    const std::int32_t mapType = gMap->mapInfo->mapType;
    // Story and maze maps keep their own copy of the choice, which clearAll does not touch when it
    // resets the battle's flag.
    if (mapType == entities::MapInfo::STORY || mapType == entities::MapInfo::MAZE) gMap->autoFight = autoFight;
}

void Game::handleGameUpdateSpellbarData(client::PacketIn& packet) {
    struct Slot {
        std::uint8_t slot;
        entities::SpellbarItmeInfo item;
    };
    // The whole list is read before the bar is touched, so the packet is consumed in full even if
    // there is no own creature to apply it to.
    std::vector<Slot> slots;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        Slot read{packet.ReadByte(), {}};
        const std::uint16_t spellId = packet.ReadUShort();
        // An empty slot is sent without the two numbers. Its item stays default, and storing it
        // below clears that slot of the bar.
        if (spellId != 0) {
            // Both numbers are read even for an unknown spell, or the next slot would be read from
            // the wrong place. They go into locals because the item takes them in the opposite
            // order.
            const std::uint16_t first = packet.ReadUShort();
            const std::uint16_t second = packet.ReadUShort();
            if (const entities::SpellTpl* spell = entities::TemplateLoader::getInstance()->findSpell(spellId))
                read.item = {spell, second, first};
        }
        slots.push_back(read);
    }
    // selfPlayer is set only once the queued creature update for the own player has run.
    if (!selfPlayer) {
        engine::log("spell bar update with no own creature in battle, ignored");
        return;
    }
    std::vector<entities::SpellbarItmeInfo>& bar = selfPlayer->spellBar;
    for (const Slot& read : slots) {
        // Grows the bar just enough to hold the slot: with 2 entries and slot 4 it becomes 5 long,
        // and slots 2 and 3 are empty unless the packet fills them.
        if (bar.size() <= read.slot) bar.resize(read.slot + 1u);
        bar[read.slot] = read.item;
    }
    spellBarEvent.trigger();
}

void Game::handleGameExit(client::PacketIn&) { gameExitEvent.trigger(); }

// The turn at the front in whatever state, or null when the queue is empty or starts with a loose
// command.
entities::GameCommandTurn* Game::getCurrentTurn() const {
    if (commands.empty() || commands.front()->commandType != entities::GameCommandBase::TURN) return nullptr;
    return static_cast<entities::GameCommandTurn*>(commands.front().get());
}

// The turn still collecting commands, or null. Looking at the last entry is enough, because
// nothing is queued behind a turn while it is open.
entities::GameCommandTurn* Game::getLatestTurn() const {
    if (commands.empty() || commands.back()->commandType != entities::GameCommandBase::TURN) return nullptr;
    auto* turn = static_cast<entities::GameCommandTurn*>(commands.back().get());
    return turn->state == entities::GameCommandTurn::OPEN ? turn : nullptr;
}

// Takes ownership of the command. One that arrives after a turn was closed lands behind it in the
// queue and so runs only when that turn is finished.
void Game::appendCommand(entities::GameCommandBase* command) {
    std::unique_ptr<entities::GameCommandBase> owned(command);
    entities::GameCommandTurn* turn = getLatestTurn();
    if (!turn) {
        commands.push_back(std::move(owned));
        return;
    }
    // Spells are numbered within their turn in order of arrival: with spellsToPlay at 2, the next
    // spell gets index 2 and the count becomes 3. Spells outside a turn are not numbered here.
    if (command->commandType == entities::GameCommandBase::INVOKE_SPELL) {
        entities::GameSpellInfo* spell = static_cast<entities::GameCommandInvokeSpell*>(command)->spell;
        spell->turnNumber = turn->number;
        spell->indexInTurn = turn->spellsToPlay;
        ++turn->spellsToPlay;
    }
    turn->commands.push_back(std::move(owned));
}

// Runs loose commands up to the next turn, then does at most one step on that turn. With a wave
// update, closed turn 1 and a creature update queued, the first call runs the wave and starts the
// turn, later calls wait for isFinish, one call removes the turn, and the call after that adds the
// creature. A turn that is still open just blocks the queue. Nothing runs without a gameInfo.
void Game::tryExecuteTurnCommand() {
    while (gameInfo && !commands.empty()) {
        if (entities::GameCommandTurn* turn = getCurrentTurn()) {
            if (turn->state == entities::GameCommandTurn::CLOSED) {
                // Set before the commands run, so later calls see a turn in progress and do not
                // start it again.
                turn->state = entities::GameCommandTurn::PLAYING;
                runTurn(*turn);
                engine::log("------------- turn begin -------------");
                turnBeginEvent.trigger(turn->number, turn->team);
            } else if (turn->state == entities::GameCommandTurn::PLAYING && turn->isFinish()) {
                // Copied because pop_front destroys the turn, and the event is to fire only once
                // the turn has left the queue.
                const std::uint16_t number = turn->number;
                commands.pop_front();
                engine::log("------------- turn end -------------");
                turnEndEvent.trigger(number);
            }
            // Ends this call even after a finished turn was removed, so the entries behind it wait
            // for the next one.
            break;
        }
        // Out of the queue first: what its event does may touch the queue.
        std::unique_ptr<entities::GameCommandBase> loose = std::move(commands.front());
        commands.pop_front();
        runCommand(nullptr, loose.get());
    }
    // The clean-up waits until here because a stop can be one of a turn's commands, and clearing
    // the queue while runTurn loops over that turn would destroy the list under it. Whatever is
    // still queued at this point is dropped.
    if (stopped) clearAll();
}

// Runs the turn's commands in one go, in order of arrival. The turn itself stays in the queue as
// PLAYING until isFinish holds.
void Game::runTurn(entities::GameCommandTurn& turn) {
    for (const auto& command : turn.commands) runCommand(&turn, command.get());
}

void Game::runCommand(entities::GameCommandTurn*, entities::GameCommandBase* command) {
    using entities::GameCommandBase;
    // The casts rely on commandType matching the command's real class; types without a case are
    // ignored.
    switch (command->commandType) {
        case GameCommandBase::CREATURE_UPDATE:
            addCreature(static_cast<entities::GameCommandCreatureUpdate*>(command)->creature);
            break;
        case GameCommandBase::CREATURE_CHANGE_POS: {
            const auto* move = static_cast<entities::GameCommandCreatureChangePos*>(command);
            creaturePosEvent.trigger(static_cast<entities::TeamType>(move->team),
                                     static_cast<entities::GameGridType>(move->oldGrid),
                                     static_cast<entities::GameGridType>(move->newGrid));
            break;
        }
        case GameCommandBase::WAVE_UPDATE: {
            const auto* wave = static_cast<entities::GameCommandWaveUpdate*>(command);
            // Both counters are stored before the event, so its listeners read the new values.
            currentWave = wave->currentWave;
            totalWave = wave->waveCount;
            waveUpdateEvent.trigger();
            break;
        }
        case GameCommandBase::INVOKE_SPELL:
            invokeSpellEvent.trigger(static_cast<entities::GameCommandInvokeSpell*>(command)->spell);
            break;
        case GameCommandBase::UPDATE_GLOBAL_DAMAGE_RATE:
            globalDamageRate = static_cast<entities::GameCommandUpdateGlobalDamageRate*>(command)->globalDamageRate;
            damageRateEvent.trigger();
            break;
        case GameCommandBase::INVOKE_BUFF: {
            const auto* buff = static_cast<entities::GameCommandInvokeBuff*>(command);
            invokeBuffEvent.trigger({buff->targetMask, buff->buffType, buff->hpAmount, buff->shownAmount});
            break;
        }
        case GameCommandBase::REMOVE_BUFF: {
            const auto* buff = static_cast<entities::GameCommandRemoveBuff*>(command);
            removeBuffEvent.trigger(buff->targetMask, buff->buffType);
            break;
        }
        case GameCommandBase::GUILD_TEAM_UPDATE:
            updateGuildTeam(*static_cast<entities::GameCommandGuildTeamUpdate*>(command));
            break;
        case GameCommandBase::TURN: runTurn(*static_cast<entities::GameCommandTurn*>(command)); break;
        case GameCommandBase::STOP: stop(*static_cast<entities::GameCommandStop*>(command)); break;
        default: break;
    }
}

void Game::addCreature(entities::GameCreatureInfo* creature) {
    // The battle keeps its own reference, because the command that brought the creature is
    // destroyed once it has run. clearAll releases it.
    creature->retain();
    creatures.push_back(creature);
    if (entities::GameCreaturePlayerInfo* player = creature->toPlayer()) {
        player->publicInfo.self = player->uid == ownUid();
        // A borrowed pointer that is good only while creatures holds the entry, so clearAll resets
        // it together with the list.
        if (player->publicInfo.self) selfPlayer = player;
    }
    // Fired last, so listeners already find the creature in the list, the self flag set and
    // selfPlayer in place.
    creatureAddEvent.trigger(creature);
}

void Game::stop(const entities::GameCommandStop& command) {
    const auto winner = static_cast<entities::TeamType>(command.winningTeam);
    entities::GuildGameInfo* guild = gameInfo ? gameInfo->toGuild() : nullptr;
    // In a guild battle the side follows from the guild: the first guild is TEAM_1, and any other
    // own guild counts as TEAM_2. With first guild 7 and own guild 9, the battle is won when
    // TEAM_2 wins.
    if (guild) {
        const std::uint32_t ownGuild = gCharacter ? gCharacter->selfInfo.guildId : 0;
        win = winner == (guild->firstGuildId == ownGuild ? entities::TEAM_1 : entities::TEAM_2);
    } else {
        // Elsewhere the own creature's team decides, and without an own creature the battle counts
        // as not won.
        win = selfPlayer && static_cast<entities::TeamType>(selfPlayer->team) == winner;
    }
    gameStopEvent.trigger(winner, win, command.drops);
    // Only a mark: the listeners just called, and the rest of the current turn, still need the
    // battle's data, which tryExecuteTurnCommand clears afterwards.
    stopped = true;
}

// Merges a partial update into the stored members, each addressed by its index, and works out what
// changed so that the ranking and the waiting list are rebuilt only when needed. Does nothing
// outside a guild battle.
void Game::updateGuildTeam(const entities::GameCommandGuildTeamUpdate& command) {
    entities::GuildGameInfo* guild = gameInfo ? gameInfo->toGuild() : nullptr;
    if (!guild) return;
    bool scoreChanged = false;
    bool stateChanged = false;
    for (const auto& member : command.memberStates) {
        // Must come before the reference below is taken, since resizing may move the entries. An
        // index of 4 with 2 members stored makes the list 5 long.
        if (guild->memberStates.size() <= member.memberIndex) guild->memberStates.resize(member.memberIndex + 1u);
        auto& stored = guild->memberStates[member.memberIndex];
        // Compared with the old entry before it is overwritten at the end of the loop; one changed
        // member is enough to set the flag for the whole update.
        stateChanged = stateChanged || stored.state != member.state;
        scoreChanged = scoreChanged || stored.rankingScore != member.rankingScore;
        if (member.uid == ownUid()) {
            guild->ownState = member.state;
            guild->ownScore = member.rankingScore;
            guildSelfStateEvent.trigger();
        }
        stored = member;
    }
    if (scoreChanged) guild->updateTopRank();
    if (stateChanged) {
        // Rebuilt from all the stored members, not just those in the packet, so the list keeps
        // index order and its first entry is the next to fight.
        guild->membersInState3.clear();
        std::copy_if(guild->memberStates.begin(), guild->memberStates.end(), std::back_inserter(guild->membersInState3),
                     [](const auto& member) { return member.state == MemberWaiting; });
        // Has to come after the loop, which may just have set ownState to the 3 from the packet;
        // being first in the list turns that into 4.
        if (!guild->membersInState3.empty() && guild->membersInState3.front().uid == ownUid())
            guild->ownState = OwnMemberNext;
    }
    // Fires for every update in a guild battle, even with both flags false.
    guildTeamEvent.trigger(scoreChanged, stateChanged);
}

// Returns to the state without a battle, for a new start, a forced exit, the end of a stopped
// battle and destruction. The last result in win and the startCount are left alone, so they can
// still be read afterwards.
void Game::clearAll() {
    // Matches the retain in addCreature, one release for each entry in the list.
    for (entities::GameCreatureInfo* creature : creatures) creature->release();
    creatures.clear();
    ready = false;
    currentWave = 0;
    totalWave = 0;
    autoFight = false;
    globalDamageRate = 0;
    gameInfo.reset();
    selfPlayer = nullptr;
    commands.clear();
    stopped = false;
}

void Game::onWaitPlayerPublicInfoCallback(const entities::PlayerPublicInfo*) {}

}  // namespace dal
