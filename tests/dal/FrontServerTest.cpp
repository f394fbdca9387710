#include "dal/FrontServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/Scheduler.h"
#include "shared/function.h"
#include "support/ChildProcess.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"
#include "testing/EngineFixture.h"
#include "testing/TestClock.h"

using dal::FrontServer;

namespace {

// Engine frames of the pump's interval, each after a little wall time for the socket.
bool runFramesUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::testing::TestClock::step(0.05f);
    }
    return true;
}

void runSomeFrames() {
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::testing::TestClock::step(0.05f);
    }
}

bool logged(const std::string& line) {
    auto lines = engine::logcapture::lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Listens to the session the way a service and a scene do.
class Listener {
public:
    void onResult(bool ok) { results.push_back(ok); }
    void onEarlierResult(bool ok) { earlier.push_back(ok); }
    void onDisconnect() { ++disconnects; }
    void handleWord(client::PacketIn& packet) { words.push_back(packet.ReadUShort()); }
    void handleOther(client::PacketIn&) { ++others; }

    std::vector<bool> results;
    std::vector<bool> earlier;
    int disconnects = 0;
    std::vector<unsigned> words;
    int others = 0;
};

class FrontServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = FrontServer::getInstance();
        ASSERT_NE(session, nullptr);
        session->disconnectEvent.attach(shared::bind(&Listener::onDisconnect, &listener));
        session->registerHandler(60, shared::bind(&Listener::handleWord, &listener));
        engine::clearShownMessageBoxes();
    }
    void TearDown() override { FrontServer::destroyInstance(); }

    void connect() {
        ASSERT_EQ(session->ensureConnect("127.0.0.1", server.port(), shared::bind(&Listener::onResult, &listener)),
                  client::Connector::CONNECT_OK);
        ASSERT_TRUE(runFramesUntil([this] { return !listener.results.empty(); }));
        ASSERT_EQ(listener.results, std::vector<bool>{true});
    }
    void serverSends(const std::string& hex) {
        ASSERT_TRUE(server.process().writeLine(R"({"cmd": "raw", "hex": ")" + hex + R"("})"));
        ASSERT_FALSE(server.process().waitForLine("SENT ").empty());
    }

    engine::testing::EngineFixture engine;
    support::DevServer server{GAME_SOURCE_DIR "/devserver/gameserver.py", {}};
    Listener listener;
    FrontServer* session = nullptr;
};

}  // namespace

TEST_F(FrontServerTest, DispatchesByOpcodeAndDropsUnknownOpcodes) {
    connect();
    engine::logcapture::clear();
    serverSends("DC6E 0C00 4D00 0000 0000 0100  DC6E 0C00 3C00 0000 0000 3412");
    ASSERT_TRUE(runFramesUntil([this] { return !listener.words.empty(); }));
    EXPECT_EQ(listener.words, std::vector<unsigned>{0x1234});
    EXPECT_TRUE(logged("unhandled packet received when code=77"));
    EXPECT_TRUE(logged("## handle code=60"));
    EXPECT_TRUE(engine::shownMessageBoxes().empty());
}

TEST_F(FrontServerTest, AHandlerThatReadsPastItsBodyIsBoxedAndTheNextPacketIsHandled) {
    connect();
    serverSends("DC6E 0B00 3C00 0000 0000 01  DC6E 0C00 3C00 0000 0000 0500");
    ASSERT_TRUE(runFramesUntil([this] { return !listener.words.empty(); }));
    EXPECT_EQ(listener.words, std::vector<unsigned>{5});
    auto boxes = engine::shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "catch an exception when handle packet, code=60, Packet::GetByte no more data");
    EXPECT_EQ(boxes[0].title, "error");
}

TEST_F(FrontServerTest, AnEmptyHandlerIsBoxedToo) {
    connect();
    shared::function<void(client::PacketIn&)> empty;
    session->registerHandler(65001, empty);  // an opcode no service handles
    serverSends("DC6E 0A00 E9FD 0000 0000");
    ASSERT_TRUE(runFramesUntil([] { return !engine::shownMessageBoxes().empty(); }));
    EXPECT_EQ(engine::shownMessageBoxes()[0].text,
              "catch an exception when handle packet, code=65001, null function object called");
}

TEST_F(FrontServerTest, TheFirstHandlerOfAnOpcodeStays) {
    session->registerHandler(62, shared::bind(&Listener::handleWord, &listener));
    session->registerHandler(62, shared::bind(&Listener::handleOther, &listener));
    auto boxes = engine::shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "duplicate packet handle reigistered!");
    EXPECT_EQ(boxes[0].title, "error");
    connect();
    serverSends("DC6E 0C00 3E00 0000 0000 0700");
    ASSERT_TRUE(runFramesUntil([this] { return !listener.words.empty(); }));
    EXPECT_EQ(listener.others, 0);
}

TEST_F(FrontServerTest, ALostConnectionRaisesTheDisconnectEventOnce) {
    struct Case {
        const char* name;
        const char* command;
    } cases[] = {
        {"the peer closes", R"({"cmd": "close"})"},
        {"a wrong magic", R"({"cmd": "raw", "hex": "6EDC 0A00 0A00 0000 0000"})"},
        {"a length below 10", R"({"cmd": "raw", "hex": "DC6E 0400 0A00 0000 0000"})"},
    };
    for (const Case& c : cases) {
        listener.results.clear();
        listener.disconnects = 0;
        connect();
        engine::logcapture::clear();
        ASSERT_TRUE(server.process().writeLine(c.command));
        EXPECT_TRUE(runFramesUntil([this] { return listener.disconnects > 0; })) << c.name;
        runSomeFrames();
        EXPECT_EQ(listener.disconnects, 1) << c.name;
        EXPECT_TRUE(logged("front server disconnected!")) << c.name;
        EXPECT_FALSE(session->getConnector()->isConnected());
    }
}

TEST_F(FrontServerTest, RequestsWithoutAConnectionAreDropped) {
    client::PacketOut beforeAnyConnector(20, 10, session->getMemoryPool());
    session->send(beforeAnyConnector);
    session->ensureConnect("127.0.0.1", server.port(), shared::bind(&Listener::onResult, &listener));
    if (!session->getConnector()->isConnected()) {
        client::PacketOut whileConnecting(21, 10, session->getMemoryPool());
        session->send(whileConnecting);
    }
    ASSERT_TRUE(runFramesUntil([this] { return !listener.results.empty(); }));
    client::PacketOut real(22, 10, session->getMemoryPool());
    real.Write<std::uint8_t>(9);
    session->send(real);
    runSomeFrames();
    EXPECT_EQ(server.process().waitForLine("RECV "), "opcode=22 length=11 magic=DC6E reserved=0 extra=0 body=09");
}

TEST_F(FrontServerTest, ANewConnectCancelsTheEarlierResult) {
    session->ensureConnect("127.0.0.1", server.port(), shared::bind(&Listener::onEarlierResult, &listener));
    connect();
    runSomeFrames();
    EXPECT_TRUE(listener.earlier.empty());
    EXPECT_EQ(listener.results, std::vector<bool>{true});
}

TEST_F(FrontServerTest, ConnectCodesThatCannotStartCallNobody) {
    EXPECT_EQ(session->ensureConnect("localhost", server.port(), shared::bind(&Listener::onResult, &listener)),
              client::Connector::CONNECT_BAD_ADDRESS);
    EXPECT_TRUE(logged("FrontServer::ensureConnect ip=localhost, port=" + std::to_string(server.port())));
    runSomeFrames();
    EXPECT_TRUE(listener.results.empty());
}

namespace {

// Reconnects from inside the failure callback, as a retrying caller would.
class Retrier {
public:
    explicit Retrier(int port) : port_(port) {}
    void onResult(bool ok) {
        outcomes.push_back(ok);
        if (!ok) FrontServer::getInstance()->ensureConnect("127.0.0.1", port_, shared::bind(&Retrier::onResult, this));
    }
    std::vector<bool> outcomes;

private:
    int port_;
};

}  // namespace

TEST_F(FrontServerTest, ReconnectingFromInsideTheConnectResultIsSafe) {
    int refused;
    {
        support::DevServer gone(GAME_SOURCE_DIR "/devserver/gameserver.py", {});
        refused = gone.port();
    }
    Retrier retrier(server.port());
    session->ensureConnect("127.0.0.1", refused, shared::bind(&Retrier::onResult, &retrier));
    ASSERT_TRUE(runFramesUntil([&] { return retrier.outcomes.size() == 2; }));
    EXPECT_EQ(retrier.outcomes, (std::vector<bool>{false, true}));
}

TEST(FrontServerLifetime, DestroyStopsThePumpAndTheNextSessionIsFresh) {
    engine::testing::EngineFixture engine;
    FrontServer* first = FrontServer::getInstance();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    auto timer = scheduler->findTimer(first, engine::toTimerFn(&FrontServer::performIO));
    ASSERT_TRUE(timer.has_value());
    EXPECT_FLOAT_EQ(timer->interval, 0.05f);
    EXPECT_FALSE(timer->offScenePaused || timer->explicitlyPaused);
    EXPECT_EQ(FrontServer::getInstance(), first);
    std::uint32_t id = first->uniqueId();
    FrontServer::destroyInstance();
    EXPECT_FALSE(engine::Object::isAlive(id));
    FrontServer::destroyInstance();  // nothing left to destroy
    FrontServer* second = FrontServer::getInstance();
    EXPECT_NE(second->uniqueId(), id);
    {
        client::PacketOut request(1, 10, second->getMemoryPool());
        second->send(request);  // no connector yet: dropped
    }
    FrontServer::destroyInstance();
}

namespace {

// Reconnects as soon as the connection is lost, as a caller that retries at once would.
class Reconnector {
public:
    explicit Reconnector(int port) : port_(port) {}
    void onDisconnect() {
        ++losses;
        FrontServer::getInstance()->ensureConnect("127.0.0.1", port_, shared::bind(&Reconnector::onResult, this));
    }
    void onResult(bool ok) { results.push_back(ok); }

    int losses = 0;
    std::vector<bool> results;

private:
    int port_;
};

}  // namespace

TEST_F(FrontServerTest, AWriteErrorInARequestMayReconnectFromTheDisconnectEvent) {
    Reconnector reconnector(server.port());
    session->disconnectEvent.attach(shared::bind(&Reconnector::onDisconnect, &reconnector));
    connect();
    ASSERT_TRUE(server.process().writeLine(R"({"cmd": "close"})"));
    ASSERT_EQ(server.process().waitForLine("OK "), "close");
    // Requests outside the pump, until one meets the write error of the closed connection; the
    // listener replaces the connector under that request, whose packet still uses its pool.
    for (int i = 0; i < 500 && reconnector.losses == 0; ++i) {
        client::PacketOut request(23, 10, session->getMemoryPool());
        session->send(request);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(reconnector.losses, 1);
    ASSERT_TRUE(runFramesUntil([&] { return !reconnector.results.empty(); }));
    EXPECT_EQ(reconnector.results, std::vector<bool>{true});
    client::PacketOut request(24, 10, session->getMemoryPool());
    session->send(request);
    EXPECT_EQ(server.process().waitForLine("RECV "), "opcode=24 length=10 magic=DC6E reserved=0 extra=0 body=");
}

namespace {

class FailingService : public dal::ComponentBase {
public:
    bool init() override { return false; }
};

std::unique_ptr<dal::ComponentBase> makeFailingService() { return std::make_unique<FailingService>(); }

// Every service global built so far, in the order of the services' places in the table.
std::vector<const dal::ComponentBase*> serviceGlobals() {
    return {dal::gCharacter, dal::gVip, dal::gNovice, dal::gMisc, dal::gWorld, dal::gBuilding,
            dal::gBuff, dal::gBag, dal::gCDList, dal::gMarket, dal::gStory, dal::gQuest,
            dal::gMap, dal::gGame, dal::gArmy, dal::gSpell, dal::gMail, dal::gWorkshop,
            dal::gFriends, dal::gArena, dal::gMaze, dal::gHoroscope, dal::gSign, dal::gGuild, dal::gSubject,
            dal::gRange, dal::gSlave, dal::gDaily, dal::gNature, dal::gRivalry, dal::gCombatReport, dal::gScoreAdvance,
            dal::gUpdateResource, dal::gMagicalEgg, dal::gMysteryShop, dal::gFacebook};
}

bool allNull(const std::vector<const dal::ComponentBase*>& globals) {
    return std::all_of(globals.begin(), globals.end(), [](const dal::ComponentBase* g) { return g == nullptr; });
}

}  // namespace

TEST(FrontServerServices, EachServiceTakesItsPlaceInCreationOrder) {
    engine::testing::EngineFixture engine;
    FrontServer* session = FrontServer::getInstance();
    ASSERT_NE(session, nullptr);
    std::vector<const dal::ComponentBase*> created;
    for (const auto& service : session->services()) created.push_back(service.get());
    EXPECT_EQ(created, serviceGlobals());
    FrontServer::destroyInstance();
}

TEST(FrontServerLifetime, EveryServiceGlobalIsSetWhileTheSessionLivesAndNullAfter) {
    engine::testing::EngineFixture engine;
    EXPECT_TRUE(allNull(serviceGlobals()));
    ASSERT_NE(FrontServer::getInstance(), nullptr);
    for (const dal::ComponentBase* global : serviceGlobals()) EXPECT_NE(global, nullptr);
    FrontServer::destroyInstance();
    EXPECT_TRUE(allNull(serviceGlobals()));
}

TEST(FrontServerLifetime, AServiceWhoseInitFailsLeavesNoSession) {
    engine::testing::EngineFixture engine;
    engine::logcapture::clear();
    FrontServer::setExtraService(&makeFailingService);
    EXPECT_EQ(FrontServer::getInstance(), nullptr);
    FrontServer::setExtraService(nullptr);
    EXPECT_TRUE(logged("init component fail!"));
    EXPECT_TRUE(allNull(serviceGlobals()));
    FrontServer* next = FrontServer::getInstance();  // the failed one left nothing behind
    ASSERT_NE(next, nullptr);
    for (const dal::ComponentBase* global : serviceGlobals()) EXPECT_NE(global, nullptr);
    FrontServer::destroyInstance();
}

namespace {

using FrontServerReplyTable = support::ServiceFixture;

// The replies of the story, army, skill, maze, horoscope and talent services.
constexpr std::uint16_t ProgressReplies[] = {35,   36,   43,   200,  201,  210,  700,  702,  703,  704,  711,  1500,
                                             1501, 1506, 1508, 1520, 1600, 1602, 1621, 1636, 1641, 1801, 1802, 2100};

// The replies of the battle, map, arena and long-war services.
constexpr std::uint16_t BattleReplies[] = {501, 502, 503, 504, 506, 508, 509, 510, 512, 513, 514, 520, 521,
                                           530, 535, 537, 540, 600, 602, 603, 604, 605, 606, 607, 611, 612,
                                           613, 621, 802, 804, 806, 809, 811, 831, 1851, 1853, 1862};

}  // namespace

// The fixture fails any test in which a reply handler was registered twice.
TEST_F(FrontServerReplyTable, TheProgressServicesHandleTheirReplies) {
    for (std::uint16_t opcode : ProgressReplies) {
        deliver(R"({"opcode": )" + std::to_string(opcode) + "}");
        EXPECT_FALSE(support::loggedStartingWith("unhandled packet received")) << opcode;
    }
}

TEST_F(FrontServerReplyTable, TheBattleMapArenaAndLongWarServicesHandleTheirReplies) {
    for (std::uint16_t opcode : BattleReplies) {
        deliver(R"({"opcode": )" + std::to_string(opcode) + "}");
        EXPECT_FALSE(support::loggedStartingWith("unhandled packet received")) << opcode;
    }
}

TEST(FrontServerServices, EveryReplyOfTheProtocolHasOneHandler) {
    engine::testing::EngineFixture engine;
    engine::logcapture::clear();
    FrontServer* session = FrontServer::getInstance();
    ASSERT_NE(session, nullptr);
    // 24 replies of the login, character, misc and world services and 175 of the game services.
    EXPECT_EQ(session->registeredOpcodes().size(), 199u);
    EXPECT_FALSE(support::loggedStartingWith("duplicate packet handler when register"));
    FrontServer::destroyInstance();
}
