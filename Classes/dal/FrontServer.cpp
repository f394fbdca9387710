/*
 * Runs one login's session: builds the services in a fixed order, lets their init claim opcodes,
 * then pumps the connection from the engine's scheduler. A received packet goes from the connector
 * through FrontServerImpl to handlePacketReceive, which looks up the opcode's handler and calls
 * it. Requests go the other way, from getMemoryPool to send. Handlers may reconnect from inside a
 * call into the connector, so such calls are counted in connectorCalls_ and a connector replaced
 * meanwhile is parked in retired_ until a pump ends.
 */
#include "dal/FrontServer.h"

#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include "client/Connector.h"
#include "client/PacketIn.h"
#include "client/PacketOut.h"
#include "dal/Arena.h"
#include "dal/Army.h"
#include "dal/Bag.h"
#include "dal/Buff.h"
#include "dal/Building.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "dal/CombatReport.h"
#include "dal/ComponentBase.h"
#include "dal/Daily.h"
#include "dal/Facebook.h"
#include "dal/Friends.h"
#include "dal/Game.h"
#include "dal/Guild.h"
#include "dal/Horoscope.h"
#include "dal/MagicalEgg.h"
#include "dal/Mail.h"
#include "dal/Map.h"
#include "dal/Market.h"
#include "dal/Maze.h"
#include "dal/Misc.h"
#include "dal/MysteryShop.h"
#include "dal/Nature.h"
#include "dal/Novice.h"
#include "dal/Quest.h"
#include "dal/Range.h"
#include "dal/Rivalry.h"
#include "dal/ScoreAdvance.h"
#include "dal/Sign.h"
#include "dal/Slave.h"
#include "dal/Spell.h"
#include "dal/Story.h"
#include "dal/Subject.h"
#include "dal/UpdateResource.h"
#include "dal/Vip.h"
#include "dal/Workshop.h"
#include "dal/World.h"
#include "dal/FrontServerImpl.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/Scheduler.h"
#include "shared/DepthGuard.h"

namespace dal {

namespace {

constexpr float PumpInterval = 0.05f;
// Without the terminator, for which the buffer gets one more byte.
constexpr std::size_t MessageBoxTextMax = 255;

}  // namespace

FrontServer* FrontServer::instance_ = nullptr;
FrontServer::ServiceFactory FrontServer::extraService_ = nullptr;

// FrontServerImpl only stores the reference it is given, so it may be built before the rest of the
// session is ready.
FrontServer::FrontServer()
    : impl_(std::make_unique<FrontServerImpl>(*this)), standbyPool_(client::Connector::ChunkSize, 0) {}

FrontServer::~FrontServer() {
    // The connectors go first because they were given a plain pointer to impl_, and because no
    // packet may reach a handler bound to a service that is already destroyed.
    connector_.reset();
    retired_.clear();
    impl_.reset();
    for (auto& service : services_) service.reset();  // in creation order; each clears its global
}

FrontServer* FrontServer::getInstance() {
    if (instance_) return instance_;
    // The instance is published before init, as the services call getInstance from their own init
    // to register handlers and must get this session instead of starting a second one.
    instance_ = new FrontServer();
    if (!instance_->init()) {
        // A failed session is given up whole, so the next call builds every service anew.
        instance_->release();
        instance_ = nullptr;
    }
    return instance_;
}

void FrontServer::destroyInstance() {
    if (!instance_) return;
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(instance_);
    FrontServer* session = instance_;
    // Cleared before the release, so that instanceIfExists already answers null during the
    // teardown.
    instance_ = nullptr;
    session->release();
}

// Creation order is init order and never changes. Each line creates one service, whose
// constructor sets its global; a service not built yet keeps its place as a comment.
void FrontServer::createServices() {
    //  1 Character (gCharacter)       13 Map (gMap)                 25 Subject (gSubject)
    //  2 Vip (gVip)                   14 Game (gGame)               26 Range (gRange)
    //  3 Novice (gNovice)             15 Army (gArmy)               27 Slave (gSlave)
    //  4 Misc (gMisc)                 16 Spell (gSpell)             28 Daily (gDaily)
    //  5 World (gWorld)               17 Mail (gMail)               29 Nature (gNature)
    //  6 Building (gBuilding)         18 Workshop (gWorkshop)       30 Rivalry (gRivalry)
    //  7 Buff (gBuff)                 19 Friends (gFriends)         31 CombatReport (gCombatReport)
    //  8 Bag (gBag)                   20 Arena (gArena)             32 ScoreAdvance (gScoreAdvance)
    //  9 CDList (gCDList)             21 Maze (gMaze)               33 UpdateResource (gUpdateResource)
    // 10 Market (gMarket)             22 Horoscope (gHoroscope)     34 MagicalEgg (gMagicalEgg)
    // 11 Story (gStory)               23 Sign (gSign)               35 MysteryShop (gMysteryShop)
    // 12 Quest (gQuest)               24 Guild (gGuild)             36 Facebook (gFacebook)
    add<Character>();
    add<Vip>();
    add<Novice>();
    add<Misc>();
    add<World>();
    add<Building>();
    add<Buff>();
    add<Bag>();
    add<CDList>();
    add<Market>();
    add<Story>();
    add<Quest>();
    add<Map>();
    add<Game>();
    add<Army>();
    add<Spell>();
    add<Mail>();
    add<Workshop>();
    add<Friends>();
    add<Arena>();
    add<Maze>();
    add<Horoscope>();
    add<Sign>();
    add<Guild>();
    add<Subject>();
    add<Range>();
    add<Slave>();
    add<Daily>();
    add<Nature>();
    add<Rivalry>();
    add<CombatReport>();
    add<ScoreAdvance>();
    add<UpdateResource>();
    add<MagicalEgg>();
    add<MysteryShop>();
    add<Facebook>();
    // Appended last, so its init runs after the 36 fixed services have succeeded.
    if (extraService_) services_.push_back(extraService_());
}

// Stops at the first service that fails. Later services are then never initialised and the pump is
// not scheduled, which is why getInstance can release the session without unscheduling it.
bool FrontServer::init() {
    createServices();
    for (auto& service : services_) {
        // Tells registerHandler which service to note as the owner of the opcodes registered
        // during this init call.
        initialising_ = service.get();
        const bool ready = service->init();
        initialising_ = nullptr;
        if (!ready) {
            engine::log("init component fail!");
            return false;
        }
    }
    engine::Director::getInstance()->getScheduler()->schedule(this, &FrontServer::performIO, PumpInterval, false);
    return true;
}

std::vector<std::uint16_t> FrontServer::registeredOpcodes() const {
    std::vector<std::uint16_t> opcodes;
    opcodes.reserve(handlers_.size());
    // The map iterates by key, which gives the ascending order.
    for (const auto& [opcode, handler] : handlers_) opcodes.push_back(opcode);
    return opcodes;
}

const ComponentBase* FrontServer::handlerOwner(std::uint16_t opcode) const {
    auto found = owners_.find(opcode);
    return found == owners_.end() ? nullptr : found->second;
}

void FrontServer::registerHandler(std::uint16_t opcode, const PacketHandler& handler) {
    if (handlers_.count(opcode)) {
        engine::log("duplicate packet handler when register with code=%u", opcode);
        engine::showMessageBox("duplicate packet handle reigistered!", "error");
        return;
    }
    // A std::map does not move its entries when others are added, so this address stays valid for
    // the page table. Another container that relocates its elements would leave the table
    // dangling.
    PacketHandler& stored = handlers_.emplace(opcode, handler).first->second;
    // The high byte picks the page and the low byte the entry: opcode 501 is 0x1F5, so page 1,
    // entry 245. A page is created, with all its entries null, on the first registration that
    // falls in it.
    std::unique_ptr<HandlerPage>& page = handlerPages_[opcode >> 8];
    if (!page) page = std::make_unique<HandlerPage>();
    (*page)[opcode & 0xFF] = &stored;
    if (initialising_) owners_.emplace(opcode, initialising_);
}

FrontServer::PacketHandler* FrontServer::findHandler(std::uint16_t opcode) const {
    // A missing page means that no opcode with this high byte has been registered.
    const std::unique_ptr<HandlerPage>& page = handlerPages_[opcode >> 8];
    return page ? (*page)[opcode & 0xFF] : nullptr;
}

int FrontServer::ensureConnect(const char* address, int port, const shared::function<void(bool)>& callback) {
    if (connector_) {
        connector_->Close();
        // A count above zero means this runs inside a call into the old connector, for instance
        // from a packet handler. Destroying it now would pull the object from under that call, so
        // it is parked for performIO to free.
        if (connectorCalls_ > 0) {
            retired_.push_back(std::move(connector_));
        } else {
            connector_.reset();
        }
        // Callbacks of the abandoned attempt must not hear the result of the new one, so they are
        // marked before the new callback is added.
        connectResultEvent.markAllRemoved();
    }
    engine::log("FrontServer::ensureConnect ip=%s, port=%d", address, port);
    connectResultEvent.once(callback);
    connector_ = std::make_unique<client::Connector>(impl_.get());
    // Held during Connect, so that a listener which reconnects from inside it retires this
    // connector instead of deleting it.
    shared::DepthGuard call(connectorCalls_);
    return connector_->Connect(address, port);
}

void FrontServer::reportConnectResult(bool connected) {
    // The callbacks waiting now belong to this attempt. Taken out before the calls, so that one
    // which connects again from inside its call waits for the next attempt's result.
    std::vector<shared::Event<void(bool)>::handler_t> pending;
    // The swap leaves the event's own list empty, so an ensureConnect made by one callback cannot
    // cancel the others still due for this result.
    pending.swap(connectResultEvent.handlers());
    shared::Event<void(bool)> waiting;
    for (auto& handler : pending)
        if (!handler.removed) waiting.once(std::move(handler.func));
    waiting.trigger(connected);
}

void FrontServer::performIO(float) {
    if (!connector_) return;
    {
        shared::DepthGuard call(connectorCalls_);
        connector_->PerformIO();
    }
    // Done after the guard's scope has ended, when PerformIO no longer runs on a connector that
    // was replaced during this pump.
    retired_.clear();
}

void FrontServer::handlePacketReceive(client::PacketIn& packet) {
    // Counted before the lookup, so packets without a handler count as received too.
    ++received_;
    PacketHandler* handler = findHandler(packet.opcode());
    if (!handler) {
        engine::log("unhandled packet received when code=%u", packet.opcode());
        return;
    }
    if (engine::debugLogOn()) engine::log("## handle code=%u", packet.opcode());
    // A handler's standard exception ends here with a message box, so the pump goes on to later
    // packets. Exceptions not derived from std::exception still pass through.
    try {
        (*handler)(packet);
    } catch (const std::exception& e) {
        char text[MessageBoxTextMax + 1];
        // snprintf cuts a long exception text to the buffer and still terminates it.
        std::snprintf(text, sizeof text, "catch an exception when handle packet, code=%u, %s", packet.opcode(),
                      e.what());
        engine::showMessageBox(text, "error");
    }
}

client::MemoryPool& FrontServer::getMemoryPool() {
    // The standby pool lets callers build a request without first checking for a connection; send
    // then drops it.
    return connector_ ? connector_->getMemoryPool() : standbyPool_;
}

void FrontServer::send(client::PacketOut& packet) {
    if (!connector_) return;
    // Send may lead to a listener that reconnects, and the guard keeps this connector, and the
    // pool the packet was built on, alive until the call is over.
    shared::DepthGuard call(connectorCalls_);
    connector_->Send(packet);
    ++sent_;
}

}  // namespace dal
