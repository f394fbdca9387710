/*
 * Drives the client session against a Python game server started as a child process, and checks
 * what the session does with raw bytes, lost connections, reconnects and its own creation and
 * destruction. The engine clock is stepped by hand, so the session's timer fires only when a test
 * runs frames: a test has the server send or close, steps frames until a listener has recorded the
 * effect, then compares. The session is a singleton, so it is destroyed at the end of a test for
 * the next one to start fresh. The last part compares the session's services and the reply opcodes
 * they register with a table written out here.
 */
#include "dal/FrontServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/Connector.h"
#include "client/PacketIn.h"
#include "client/PacketOut.h"
#include "dal/ComponentBase.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/Scheduler.h"
#include "shared/function.h"
#include "support/ChildProcess.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"
#include "support/ServiceGlobals.h"
#include "testing/EngineFixture.h"
#include "testing/TestClock.h"

using dal::FrontServer;

namespace {

// Engine frames of the pump's interval, each after a little wall time for the socket.
bool runFramesUntil(const std::function<bool()>& done) {
    // The limit is wall time, not frames: the server is another process and needs real
    // milliseconds to answer, however far the engine clock has moved. After three seconds the wait
    // returns false, so a missing event fails the caller's assertion instead of hanging the run.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::testing::TestClock::step(0.05f);
    }
    return true;
}

// Steps 20 frames whatever happens, one second of engine time. It serves the checks that something
// does not occur: a second disconnect or a cancelled result would have its chance to show up here.
void runSomeFrames() {
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::testing::TestClock::step(0.05f);
    }
}

// Compares whole lines, so a changed number or an extra word counts as absent. A test that must
// tell a new line from an old one clears the capture first.
bool logged(const std::string& line) {
    auto lines = engine::logcapture::lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Listens to the session the way a service and a scene do.
class Listener {
public:
    void onResult(bool ok) { results.push_back(ok); }
    // Takes the result of a connect that a later one replaces, kept apart from results so that the
    // two attempts can be told from each other.
    void onEarlierResult(bool ok) { earlier.push_back(ok); }
    void onDisconnect() { ++disconnects; }
    // Reads two bytes of body, low byte first. If the body is shorter the read throws before
    // push_back, so a failed packet leaves no entry in words.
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
    // The listener is attached before any connect, so no packet or disconnect can pass unseen.
    // Opcode 60 is free for the tests: no service in the table below registers it. The boxes are
    // cleared last, so a test counts only its own.
    void SetUp() override {
        session = FrontServer::getInstance();
        ASSERT_NE(session, nullptr);
        session->disconnectEvent.attach(shared::bind(&Listener::onDisconnect, &listener));
        session->registerHandler(60, shared::bind(&Listener::handleWord, &listener));
        engine::clearShownMessageBoxes();
    }
    // The session's events and handlers hold plain pointers to the listener, and its timer runs on
    // the engine's scheduler. TearDown runs before the fixture's members are destroyed, so the
    // session goes while both still exist.
    void TearDown() override { FrontServer::destroyInstance(); }

    // Waits for the outcome and demands exactly one success. The results must be empty on entry,
    // because an old entry would end the wait at once, before this connect has finished.
    void connect() {
        ASSERT_EQ(session->ensureConnect("127.0.0.1", server.port(), shared::bind(&Listener::onResult, &listener)),
                  client::Connector::CONNECT_OK);
        ASSERT_TRUE(runFramesUntil([this] { return !listener.results.empty(); }));
        ASSERT_EQ(listener.results, std::vector<bool>{true});
    }
    // Waiting for the SENT line puts the server's write before the test's next step, so the frames
    // that follow only have to read and dispatch.
    void serverSends(const std::string& hex) {
        ASSERT_TRUE(server.process().writeLine(R"({"cmd": "raw", "hex": ")" + hex + R"("})"));
        ASSERT_FALSE(server.process().waitForLine("SENT ").empty());
    }

    // Declared first, so the engine is built before the server and the listener and outlives them.
    engine::testing::EngineFixture engine;
    support::DevServer server{GAME_SOURCE_DIR "/devserver/gameserver.py", {}};
    Listener listener;
    FrontServer* session = nullptr;
};

}  // namespace

TEST_F(FrontServerTest, DispatchesByOpcodeAndDropsUnknownOpcodes) {
    connect();
    engine::logcapture::clear();
    // A packet opens with ten bytes: the magic DC6E, then the total length and the opcode, low
    // byte first, and two fields left at zero. 0C00 is 12, ten of header and two of body; 4D00 is
    // opcode 77 and 3C00 is 60. Both packets go in one write with the unknown one in front, so
    // 0x1234 arrives only if the session skips exactly the first 12 bytes.
    serverSends("DC6E 0C00 4D00 0000 0000 0100  DC6E 0C00 3C00 0000 0000 3412");
    ASSERT_TRUE(runFramesUntil([this] { return !listener.words.empty(); }));
    EXPECT_EQ(listener.words, std::vector<unsigned>{0x1234});
    EXPECT_TRUE(logged("unhandled packet received when code=77"));
    EXPECT_FALSE(logged("## handle code=60")) << "the per-packet line is of the debug level, off by default";
    EXPECT_TRUE(engine::shownMessageBoxes().empty());

    engine::setDebugLog(true);
    serverSends("DC6E 0C00 3C00 0000 0000 7856");
    // The wait is for a second word, as the one from the first half is still in the list.
    ASSERT_TRUE(runFramesUntil([this] { return listener.words.size() == 2; }));
    EXPECT_TRUE(logged("## handle code=60"));
}

TEST_F(FrontServerTest, AHandlerThatReadsPastItsBodyIsBoxedAndTheNextPacketIsHandled) {
    connect();
    // 0B00 declares 11 bytes, so one byte of body for a handler that reads two. The exception ends
    // that handler before it records anything, and the packet behind it still delivers 5.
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
    // E9FD is 0xFDE9, which is 65001, and 0A00 is a bare header with no body. Calling the empty
    // function object throws, which ends in the same box as a handler that fails while reading.
    serverSends("DC6E 0A00 E9FD 0000 0000");
    ASSERT_TRUE(runFramesUntil([] { return !engine::shownMessageBoxes().empty(); }));
    EXPECT_EQ(engine::shownMessageBoxes()[0].text,
              "catch an exception when handle packet, code=65001, null function object called");
}

TEST_F(FrontServerTest, TheFirstHandlerOfAnOpcodeStays) {
    session->registerHandler(62, shared::bind(&Listener::handleWord, &listener));
    // The second registration shows a box and leaves the first handler in place. It does not
    // throw, so the session can still connect below.
    session->registerHandler(62, shared::bind(&Listener::handleOther, &listener));
    auto boxes = engine::shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "duplicate packet handle reigistered!");
    EXPECT_EQ(boxes[0].title, "error");
    connect();
    serverSends("DC6E 0C00 3E00 0000 0000 0700");
    // Waiting for the word proves that the packet came and reached the first handler; without it,
    // a zero in others could also mean that nothing had arrived.
    ASSERT_TRUE(runFramesUntil([this] { return !listener.words.empty(); }));
    EXPECT_EQ(listener.others, 0);
}

TEST_F(FrontServerTest, ALostConnectionRaisesTheDisconnectEventOnce) {
    // One case is closed by the peer; the other two send headers that the session must refuse.
    // 6EDC has the bytes of the magic swapped, and 0400 claims a length of 4, less than the ten
    // bytes of the header itself.
    struct Case {
        const char* name;
        const char* command;
    } cases[] = {
        {"the peer closes", R"({"cmd": "close"})"},
        {"a wrong magic", R"({"cmd": "raw", "hex": "6EDC 0A00 0A00 0000 0000"})"},
        {"a length below 10", R"({"cmd": "raw", "hex": "DC6E 0400 0A00 0000 0000"})"},
    };
    for (const Case& c : cases) {
        // The same session is connected again on each pass. connect() needs empty results, and the
        // disconnect count has to start from zero to be compared with 1.
        listener.results.clear();
        listener.disconnects = 0;
        connect();
        engine::logcapture::clear();
        ASSERT_TRUE(server.process().writeLine(c.command));
        EXPECT_TRUE(runFramesUntil([this] { return listener.disconnects > 0; })) << c.name;
        // The pump keeps running after the first event, so a loss that was raised again by a later
        // frame would push the count past 1.
        runSomeFrames();
        EXPECT_EQ(listener.disconnects, 1) << c.name;
        EXPECT_TRUE(logged("front server disconnected!")) << c.name;
        EXPECT_FALSE(session->getConnector()->isConnected());
    }
}

TEST_F(FrontServerTest, RequestsWithoutAConnectionAreDropped) {
    // The fixture creates the session but no connector. The session must still offer a memory pool
    // for the packet, and the send must drop it.
    client::PacketOut beforeAnyConnector(20, 10, session->getMemoryPool());
    session->send(beforeAnyConnector);
    session->ensureConnect("127.0.0.1", server.port(), shared::bind(&Listener::onResult, &listener));
    // A connect to the local machine may complete at once. A send would then be a real one and
    // reach the server, so the second drop is tried only while the connection is pending.
    if (!session->getConnector()->isConnected()) {
        client::PacketOut whileConnecting(21, 10, session->getMemoryPool());
        session->send(whileConnecting);
    }
    ASSERT_TRUE(runFramesUntil([this] { return !listener.results.empty(); }));
    client::PacketOut real(22, 10, session->getMemoryPool());
    real.Write<std::uint8_t>(9);
    session->send(real);
    runSomeFrames();
    // Nothing has read a RECV line before this, so opcode 20 or 21 would show up here had either
    // been sent. The length of 11 is the ten-byte header and the single byte 09.
    EXPECT_EQ(server.process().waitForLine("RECV "), "opcode=22 length=11 magic=DC6E reserved=0 extra=0 body=09");
}

TEST_F(FrontServerTest, ANewConnectCancelsTheEarlierResult) {
    // No frame runs between this connect and the next, so the second one replaces an attempt whose
    // result has not been reported. The frames after it give a stale result time to appear.
    session->ensureConnect("127.0.0.1", server.port(), shared::bind(&Listener::onEarlierResult, &listener));
    connect();
    runSomeFrames();
    EXPECT_TRUE(listener.earlier.empty());
    EXPECT_EQ(listener.results, std::vector<bool>{true});
}

TEST_F(FrontServerTest, ConnectCodesThatCannotStartCallNobody) {
    // A host name is refused where a dotted address is accepted. The caller learns of it from the
    // return code alone; the callback is not called as well.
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
        // The new connect starts while the session is still inside the callback of the failed
        // attempt, so the session may not rely on that attempt's state after the call. A success
        // starts nothing more, which ends the chain.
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
        // The inner scope ends this server before its port is used, which leaves a port where
        // nobody listens: a connect there is refused quickly instead of timing out.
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
    // The timer is looked up by target and method, so finding it shows that the pump is registered
    // for this very session object.
    auto timer = scheduler->findTimer(first, engine::toTimerFn(&FrontServer::performIO));
    ASSERT_TRUE(timer.has_value());
    EXPECT_FLOAT_EQ(timer->interval, 0.05f);
    EXPECT_FALSE(timer->offScenePaused || timer->explicitlyPaused);
    EXPECT_EQ(FrontServer::getInstance(), first);
    // The id is taken while the object lives. After the destroy the pointer must not be used, and
    // a new session could even get the same address, so ids and not pointers tell the two apart.
    std::uint32_t id = first->uniqueId();
    FrontServer::destroyInstance();
    EXPECT_FALSE(engine::Object::isAlive(id));
    FrontServer::destroyInstance();  // nothing left to destroy
    FrontServer* second = FrontServer::getInstance();
    EXPECT_NE(second->uniqueId(), id);
    {
        // The inner scope ends the packet before destroyInstance(), since it was built on the
        // memory pool of that session.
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
        // Runs inside the session's disconnect event, with the code that noticed the loss still on
        // the call stack below it.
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
    // The server has closed its side once this line is read, so the requests below are written to
    // a connection that is already going down.
    ASSERT_EQ(server.process().waitForLine("OK "), "close");
    // Requests outside the pump, until one meets the write error of the closed connection; the
    // listener replaces the connector under that request, whose packet still uses its pool.
    for (int i = 0; i < 500 && reconnector.losses == 0; ++i) {
        // The first write after a peer has closed often still succeeds, because the reset comes
        // back only later; hence up to 500 requests a millisecond apart. No frame runs in between,
        // so the pump cannot notice the loss first.
        client::PacketOut request(23, 10, session->getMemoryPool());
        session->send(request);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(reconnector.losses, 1);
    ASSERT_TRUE(runFramesUntil([&] { return !reconnector.results.empty(); }));
    EXPECT_EQ(reconnector.results, std::vector<bool>{true});
    client::PacketOut request(24, 10, session->getMemoryPool());
    session->send(request);
    // The loop stopped at the loss, so no 23 follows on the new connection. The request that
    // arrives is 24, with no body and so a length of 10.
    EXPECT_EQ(server.process().waitForLine("RECV "), "opcode=24 length=10 magic=DC6E reserved=0 extra=0 body=");
}

namespace {

class FailingService : public dal::ComponentBase {
public:
    // A false from init is how one service prevents the whole session from being created.
    bool init() override { return false; }
};

std::unique_ptr<dal::ComponentBase> makeFailingService() { return std::make_unique<FailingService>(); }

}  // namespace

TEST(FrontServerServices, EachServiceTakesItsPlaceInCreationOrder) {
    engine::testing::EngineFixture engine;
    FrontServer* session = FrontServer::getInstance();
    ASSERT_NE(session, nullptr);
    std::vector<const dal::ComponentBase*> created;
    for (const auto& service : session->services()) created.push_back(service.get());
    // Compares addresses and order at once: the service at each place must be the very object that
    // the global at the same place points to.
    EXPECT_EQ(created, support::serviceGlobals());
    FrontServer::destroyInstance();
}

TEST(FrontServerLifetime, EveryServiceGlobalIsSetWhileTheSessionLivesAndNullAfter) {
    engine::testing::EngineFixture engine;
    EXPECT_TRUE(support::allServiceGlobalsNull());
    ASSERT_NE(FrontServer::getInstance(), nullptr);
    for (const dal::ComponentBase* global : support::serviceGlobals()) EXPECT_NE(global, nullptr);
    FrontServer::destroyInstance();
    EXPECT_TRUE(support::allServiceGlobalsNull());
}

TEST(FrontServerLifetime, AServiceWhoseInitFailsLeavesNoSession) {
    engine::testing::EngineFixture engine;
    engine::logcapture::clear();
    // The extra service is set before the session is created and taken away right after. Left in
    // place, it would make the creation further down fail too.
    FrontServer::setExtraService(&makeFailingService);
    EXPECT_EQ(FrontServer::getInstance(), nullptr);
    FrontServer::setExtraService(nullptr);
    EXPECT_TRUE(logged("init component fail!"));
    // A failed creation must also take back the globals of the services it had already made, or
    // they would point to destroyed objects.
    EXPECT_TRUE(support::allServiceGlobalsNull());
    FrontServer* next = FrontServer::getInstance();  // the failed one left nothing behind
    ASSERT_NE(next, nullptr);
    for (const dal::ComponentBase* global : support::serviceGlobals()) EXPECT_NE(global, nullptr);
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
    // EXPECT lets the loop go on to the remaining opcodes after a failure, and the opcode streamed
    // into the message names the one without a handler.
    for (std::uint16_t opcode : ProgressReplies) {
        deliver(R"({"opcode": )" + std::to_string(opcode) + "}");
        EXPECT_FALSE(support::loggedStartingWith("unhandled packet received")) << opcode;
    }
}

TEST_F(FrontServerReplyTable, TheBattleMapArenaAndLongWarServicesHandleTheirReplies) {
    // Only a missing handler fails this test; what a handler makes of the packet is not checked
    // here.
    for (std::uint16_t opcode : BattleReplies) {
        deliver(R"({"opcode": )" + std::to_string(opcode) + "}");
        EXPECT_FALSE(support::loggedStartingWith("unhandled packet received")) << opcode;
    }
}

TEST(FrontServerServices, EveryReplyOfTheProtocolHasOneHandler) {
    engine::testing::EngineFixture engine;
    // Services register their handlers while the session is being created, so the capture has to
    // be empty before getInstance().
    engine::logcapture::clear();
    FrontServer* session = FrontServer::getInstance();
    ASSERT_NE(session, nullptr);
    // 24 replies of the login, character, misc and world services and 175 of the game services.
    EXPECT_EQ(session->registeredOpcodes().size(), 199u);
    EXPECT_FALSE(support::loggedStartingWith("duplicate packet handler when register"));
    FrontServer::destroyInstance();
}

namespace {

// The replies each service registers, in its registration order, by the service's place.
struct Handled {
    // Counts from 1: the service of a row is at index place - 1 of the session's list.
    std::size_t place;
    // Labels a failure through SCOPED_TRACE; no check compares it with the service.
    const char* service;
    std::vector<std::uint16_t> replies;
};

// Has a row for each service, even one without replies such as ScoreAdvance, because the test
// demands as many rows as services. A new service or reply needs its entry here. Rows 1, 4 and 5
// hold 17, 5 and 2 replies, the 24 counted in the test above, and the other rows hold 175.
const Handled ReplyRegistry[] = {
    {1, "Character", {2, 4, 20, 21, 26, 23, 24, 27, 25, 22, 7, 6, 12, 28, 29, 2500, 14}},
    {2, "Vip", {2400, 2403}},
    {3, "Novice", {1200, 1202}},
    {4, "Misc", {8, 10, 11, 150, 1405}},
    {5, "World", {300, 302}},
    {6, "Building", {100, 103, 105}},
    {7, "Buff", {70}},
    {8, "Bag", {50, 51, 59, 61}},
    {9, "CDList", {110}},
    {10, "Market", {1301, 1401}},
    {11, "Story", {700, 702, 703, 711, 704, 1801, 1802}},
    {12, "Quest", {900, 903}},
    {13, "Map", {600, 603, 604, 605, 611, 621, 602, 612, 613, 606, 607}},
    {14, "Game", {501, 504, 502, 506, 510, 513, 514, 520, 521, 530, 508, 503, 509, 512, 537, 540, 535}},
    {15, "Army", {200, 201, 210, 2100}},
    {16, "Spell", {36, 35}},
    {17, "Mail", {1100, 1102, 1104, 1106}},
    {18, "Workshop", {951, 966, 964, 960, 962, 955, 953, 957}},
    {19, "Friends", {1010, 1011, 1017, 1021, 1001, 1016, 1032, 1026, 1023, 1025, 1027}},
    {20, "Arena", {802, 804, 811, 806, 809, 831}},
    {21, "Maze", {1600, 1602, 1621, 1636, 1641}},
    {22, "Horoscope", {1500, 1501, 1520, 1506, 1508}},
    {23, "Sign", {1450}},
    {24, "Guild", {1701, 1703, 1705, 1718, 1706, 1708, 1710, 1711, 1712, 1714, 1716, 1744, 1724, 1727,
                   1745, 1738, 1734, 1733, 1731, 1736, 1740, 1742, 1748, 1751, 1752, 1753, 1754, 1728,
                   1756, 1758, 1762, 1760, 1766, 1764}},
    {25, "Subject", {1902, 1920, 1931, 1932, 1935, 1905}},
    {26, "Range", {2001}},
    {27, "Slave", {2200, 2201, 2203, 2205, 2207, 2209, 2211, 2212, 2214, 2216, 2218, 2220, 2222, 2226, 2227,
                   2229, 2231}},
    {28, "Daily", {1460, 1461, 1463}},
    {29, "Nature", {43}},
    {30, "Rivalry", {1851, 1853, 1862}},
    {31, "CombatReport", {2600}},
    {32, "ScoreAdvance", {}},
    {33, "UpdateResource", {2800, 2802}},
    {34, "MagicalEgg", {2900, 2901, 2903, 2904}},
    {35, "MysteryShop", {2701, 2721, 2711, 2731}},
    {36, "Facebook", {2951}},
};

}  // namespace

TEST(FrontServerServices, EachReplyIsHandledByTheServiceOfTheRegistry) {
    engine::testing::EngineFixture engine;
    FrontServer* session = FrontServer::getInstance();
    ASSERT_NE(session, nullptr);
    // The counts must agree before any row is looked up: with 36 rows, the last one reads index
    // 35.
    ASSERT_EQ(std::size(ReplyRegistry), session->services().size());
    std::vector<std::uint16_t> listed;
    for (const Handled& row : ReplyRegistry) {
        SCOPED_TRACE(row.service);
        const dal::ComponentBase* service = session->services().at(row.place - 1).get();
        for (std::uint16_t opcode : row.replies) EXPECT_EQ(session->handlerOwner(opcode), service) << opcode;
        listed.insert(listed.end(), row.replies.begin(), row.replies.end());
    }
    // adjacent_find sees only neighbours, so a reply listed in two different rows is caught only
    // after sorting. The order of replies within a row therefore does not affect the result.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(std::adjacent_find(listed.begin(), listed.end()), listed.end()) << "a reply listed twice";
    // The registered opcodes are compared as they come, so the session has to return them in
    // ascending order.
    EXPECT_EQ(listed, session->registeredOpcodes()) << "registered and listed replies differ";
    FrontServer::destroyInstance();
}
