/*
 * Drives a real Connector over loopback against a ScriptedServer and checks framing, sending,
 * connection loss and the result codes of Connect. The connector does its work when PerformIO is
 * called, so the tests pump it by hand and then look at what a handler recorded. What the
 * connector sent is checked through the text lines the server reports. Most tests start from a
 * fixture that is already connected; those about connecting or limits build their own server,
 * handler and connector.
 */
#include "client/Connector.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Hex.h"
#include "ScriptedServer.h"
#include "client/ConnectorEventHandler.h"
#include "client/PacketIn.h"
#include "client/PacketOut.h"
#include "engine/Log.h"

using client::Connector;
using wiretest::ScriptedServer;

namespace {

struct Received {
    std::uint16_t opcode;
    std::string body;  // hex
};

class Recorder : public client::ConnectorEventHandler {
public:
    void OnConnect(Connector*) override { ++connects; }
    void OnConnectFail(Connector*, const char* reason) override { failures.push_back(reason); }
    void OnClose(Connector*) override { ++closes; }
    void OnReceivePacket(Connector*, client::PacketIn& packet) override {
        std::vector<std::uint8_t> body(packet.remaining());
        packet.GetByte(body.data(), body.size());
        packets.push_back({packet.opcode(), wiretest::toHex(body)});
    }

    int connects = 0;
    int closes = 0;
    std::vector<std::string> failures;
    std::vector<Received> packets;
};

// Pumps until the condition holds, for at most two seconds of wall time.
bool pumpUntil(Connector& connector, const std::function<bool()>& done) {
    // The condition is tested before the deadline and before a pump, so one that already holds
    // returns true without touching the connector.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        connector.PerformIO();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A few pumps spread over some milliseconds, for checking that nothing happens.
void pumpAWhile(Connector& connector) {
    for (int i = 0; i < 20; ++i) {
        connector.PerformIO();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

class ConnectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both ends must have seen the connection before a test begins: the handler through
        // OnConnect, the server through its own report. Otherwise the first bytes of a test could
        // race with the connect.
        ASSERT_GT(server.port(), 0);
        ASSERT_EQ(connector.Connect("127.0.0.1", server.port()), Connector::CONNECT_OK);
        ASSERT_TRUE(pumpUntil(connector, [this] { return recorder.connects == 1; }));
        ASSERT_EQ(server.waitFor("CLIENT "), "connected");
    }

    // Sends the hex bytes and pumps once they are all on their way.
    void deliver(const std::string& hex) {
        ASSERT_TRUE(server.sendRaw(hex));
        // Only one pump follows, so the bytes need time to cross the loopback first. Tests that
        // count packets right after deliver rely on this pause.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        connector.PerformIO();
    }

    ScriptedServer server;
    Recorder recorder;
    // Declared last because it holds a pointer to recorder: members are destroyed in reverse
    // order, so the handler outlives the connector.
    Connector connector{&recorder};
};

}  // namespace

TEST_F(ConnectorTest, TwoPacketsInOneReadArriveInOrderInOnePump) {
    // Each head is 10 bytes, low byte first: magic DC6E, length, opcode, a reserved word and an
    // extra word. Length counts the head too, so 0C00 is 12 = 10 + 2 body bytes and 0B00 is 11 =
    // 10 + 1.
    deliver("DC6E 0C00 0100 0000 0000 AAAA  DC6E 0B00 0200 0000 0000 BB");
    ASSERT_EQ(recorder.packets.size(), 2u);
    EXPECT_EQ(recorder.packets[0].opcode, 1);
    EXPECT_EQ(recorder.packets[0].body, "AA AA");
    EXPECT_EQ(recorder.packets[1].opcode, 2);
    EXPECT_EQ(recorder.packets[1].body, "BB");
}

TEST_F(ConnectorTest, APacketSplitAcrossReadsIsDeliveredOnceWhenComplete) {
    const std::string packet = "DC6E0E00070000000000" "01020304";
    // The packet has 14 bytes. The cuts fall inside the magic (1), inside the length (3), one byte
    // short of a whole head (9), between head and body (10) and one byte short of the end (13).
    for (std::size_t cut : {1u, 3u, 9u, 10u, 13u}) {
        recorder.packets.clear();
        // Two hex digits make one byte, so a cut after 3 bytes is at digit 6.
        deliver(packet.substr(0, cut * 2));
        pumpAWhile(connector);
        EXPECT_TRUE(recorder.packets.empty()) << "cut at " << cut;
        deliver(packet.substr(cut * 2));
        ASSERT_EQ(recorder.packets.size(), 1u) << "cut at " << cut;
        EXPECT_EQ(recorder.packets[0].body, "01 02 03 04");
    }
}

TEST_F(ConnectorTest, APacketSentOneByteAtATimeIsDeliveredOnce) {
    const std::string packet = "DC6E0D00090000000000" "FFEEDD";
    for (std::size_t i = 0; i < packet.size(); i += 2) {
        // Looked at before each byte is sent, including the last, so a packet handed over early is
        // caught at the byte that caused it.
        EXPECT_TRUE(recorder.packets.empty()) << "after byte " << i / 2;
        deliver(packet.substr(i, 2));
    }
    ASSERT_EQ(recorder.packets.size(), 1u);
    EXPECT_EQ(recorder.packets[0].opcode, 9);
    EXPECT_EQ(recorder.packets[0].body, "FF EE DD");
}

TEST_F(ConnectorTest, NineBytesWaitAndALengthOfTenIsAnEmptyBody) {
    // Nine of the ten head bytes. The length already reads 10, yet nothing may be delivered until
    // the tenth byte completes the head.
    deliver("DC6E 0A00 0500 0000 00");
    pumpAWhile(connector);
    EXPECT_TRUE(recorder.packets.empty());
    EXPECT_TRUE(connector.isConnected());
    deliver("00");
    ASSERT_EQ(recorder.packets.size(), 1u);
    EXPECT_EQ(recorder.packets[0].opcode, 5);
    EXPECT_EQ(recorder.packets[0].body, "");
}

TEST_F(ConnectorTest, ANonZeroReservedWordDropsOnlyThatPacket) {
    engine::logcapture::clear();
    // The first packet carries 1 in its reserved word, bytes 6 and 7. Its length of 11 is still
    // good, so the connector can find the start of the second packet and go on; the drop leaves
    // one log line.
    deliver("DC6E 0B00 0100 0100 0000 11  DC6E 0B00 0200 0000 0000 22");
    ASSERT_EQ(recorder.packets.size(), 1u);
    EXPECT_EQ(recorder.packets[0].opcode, 2);
    EXPECT_TRUE(connector.isConnected());
    EXPECT_EQ(engine::logcapture::lines().size(), 1u);
}

TEST_F(ConnectorTest, ABrokenHeadEndsTheConnectionAndReportsTheLossOnce) {
    struct Case {
        const char* name;
        const char* bytes;
    } cases[] = {
        {"the client's own magic", "6EDC 0A00 0100 0000 0000"},
        {"length below the head", "DC6E 0900 0100 0000 0000"},
    };
    for (const Case& c : cases) {
        // Each case ends its connection, so it gets its own server, handler and connector instead
        // of the fixture's.
        ScriptedServer peer;
        Recorder events;
        Connector link(&events);
        ASSERT_EQ(link.Connect("127.0.0.1", peer.port()), Connector::CONNECT_OK);
        ASSERT_TRUE(pumpUntil(link, [&] { return events.connects == 1; }));
        // A well-formed packet follows the broken head. It must not arrive, because without a
        // usable magic and length there is no telling where the next packet starts.
        ASSERT_TRUE(peer.sendRaw(std::string(c.bytes) + " DC6E 0A00 0200 0000 0000"));
        EXPECT_TRUE(pumpUntil(link, [&] { return events.closes == 1; })) << c.name;
        EXPECT_EQ(peer.waitFor("CLIENT "), "closed") << c.name;
        // Further pumps on the lost connection must not report the close a second time.
        pumpAWhile(link);
        EXPECT_EQ(events.closes, 1) << c.name;
        EXPECT_TRUE(events.packets.empty()) << c.name;
        EXPECT_FALSE(link.isConnected());
    }
}

TEST_F(ConnectorTest, ThePeersCloseIsReportedOnceAndLaterPumpsDoNothing) {
    // Delivered before the server closes, so the count of one packet below also shows that the
    // close neither loses nor repeats it.
    deliver("DC6E 0A00 0100 0000 0000");
    ASSERT_TRUE(server.command(R"({"cmd": "close"})"));
    EXPECT_TRUE(pumpUntil(connector, [this] { return recorder.closes == 1; }));
    pumpAWhile(connector);
    EXPECT_EQ(recorder.closes, 1);
    EXPECT_EQ(recorder.packets.size(), 1u);
    client::PacketOut late(4, 10, connector.getMemoryPool());
    connector.Send(late);  // dropped: the connection is lost
    EXPECT_EQ(recorder.closes, 1);
}

TEST_F(ConnectorTest, SendWritesTheHeadAndTheBody) {
    client::PacketOut packet(0x0102, 10, connector.getMemoryPool());
    packet.Write<std::uint32_t>(0x0A0B0C0D);
    packet.WriteString("hi");
    connector.Send(packet);
    // Opcode 0x0102 is 258. Length 18 is 10 head + 4 integer + 2 string count + 2 characters. The
    // integer goes out low byte first as 0D0C0B0A, then the count 0200 and "hi" as 6869.
    EXPECT_EQ(server.waitFor("RECV "), "opcode=258 length=18 magic=DC6E reserved=0 extra=0 body=0D0C0B0A02006869");
}

TEST_F(ConnectorTest, ALongRequestNeedsSeveralGatherWrites) {
    client::PacketOut packet(3, 10, connector.getMemoryPool());
    std::string body;
    for (int i = 0; i < 5000; ++i) {
        // The cast wraps at 256 just as i & 0xFF does below, so the expected text follows the
        // bytes written.
        packet.Write<std::uint8_t>(static_cast<std::uint8_t>(i));
        char two[3];
        std::snprintf(two, sizeof two, "%02X", i & 0xFF);
        body += two;
    }
    connector.Send(packet);  // 79 chunks: more than one gather write takes
    // Gives the connector further pumps to send whatever did not go out within Send.
    pumpAWhile(connector);
    EXPECT_EQ(server.waitFor("RECV "), "opcode=3 length=5010 magic=DC6E reserved=0 extra=0 body=" + body);
}

namespace {

// Checks a stream of numbered packets and notes the bytes each pump delivered.
class StreamReader : public client::ConnectorEventHandler {
public:
    void OnConnect(Connector*) override { connected = true; }
    void OnConnectFail(Connector*, const char*) override {}
    void OnClose(Connector*) override { closed = true; }
    void OnReceivePacket(Connector*, client::PacketIn& packet) override {
        // Packets carry consecutive numbers from 0. next counts arrivals and does not jump to the
        // number read, so after one lost packet the later ones count as out of order too.
        if (packet.ReadUInt() != next) ++outOfOrder;
        ++next;
        pumpBytes += PacketSize;
    }

    // Head of 10 bytes plus the 4-byte number.
    static constexpr std::size_t PacketSize = 14;
    bool connected = false;
    bool closed = false;
    std::uint32_t next = 0;
    int outOfOrder = 0;
    // Running total that the test sets to 0 before each pump, which makes it the amount of one
    // PerformIO.
    std::size_t pumpBytes = 0;
};

}  // namespace

TEST(ConnectorReceive, APeerThatNeverPausesIsReadABoundedAmountPerPump) {
    constexpr std::uint32_t Count = 200000;  // 2.8 MB, far more than one pump may read
    ScriptedServer server;
    StreamReader reader;
    Connector connector(&reader);
    ASSERT_EQ(connector.Connect("127.0.0.1", server.port()), Connector::CONNECT_OK);
    ASSERT_TRUE(pumpUntil(connector, [&] { return reader.connected; }));
    ASSERT_EQ(server.waitFor("CLIENT "), "connected");
    // The stream's "OK" is awaited only at the end of the test, since the connector has to be
    // pumped while the server is still sending.
    ASSERT_TRUE(server.start(R"({"cmd": "stream", "opcode": 70, "count": )" + std::to_string(Count) + "}"));

    std::size_t mostInOnePump = 0;
    int pumps = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Ends on the full count, on a lost connection or after 30 seconds, so a stalled stream fails
    // the checks below instead of hanging.
    while (reader.next < Count && !reader.closed && std::chrono::steady_clock::now() < deadline) {
        reader.pumpBytes = 0;
        connector.PerformIO();
        mostInOnePump = std::max(mostInOnePump, reader.pumpBytes);
        if (reader.pumpBytes > 0) ++pumps;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(reader.next, Count);
    EXPECT_EQ(reader.outOfOrder, 0);
    EXPECT_FALSE(reader.closed);
    // A pump may finish a packet begun in the pump before.
    EXPECT_LE(mostInOnePump, Connector::ReadBytesPerPump + StreamReader::PacketSize);
    // If no pump exceeds the limit, the whole stream needs at least total / limit pumps. Pumps
    // that delivered nothing were not counted.
    EXPECT_GE(pumps, static_cast<int>(Count * StreamReader::PacketSize / Connector::ReadBytesPerPump));
    EXPECT_EQ(server.waitFor("OK "), "stream");
}

TEST(ConnectorSend, RequestsBeforeTheConnectionIsUpAreDropped) {
    ScriptedServer server;
    Recorder recorder;
    Connector connector(&recorder);
    client::PacketOut early(1, 10, connector.getMemoryPool());
    connector.Send(early);
    ASSERT_EQ(connector.Connect("127.0.0.1", server.port()), Connector::CONNECT_OK);
    // A non-blocking connect may finish at once on loopback. The second request is therefore sent
    // only while the connection is still being made.
    if (!connector.isConnected()) {
        client::PacketOut connecting(2, 10, connector.getMemoryPool());
        connector.Send(connecting);
    }
    ASSERT_TRUE(pumpUntil(connector, [&] { return recorder.connects == 1; }));
    client::PacketOut real(3, 10, connector.getMemoryPool());
    connector.Send(real);
    // The first request the server reports is number 3. Had 1 or 2 been queued instead of dropped,
    // it would have come before.
    EXPECT_EQ(server.waitFor("RECV "), "opcode=3 length=10 magic=DC6E reserved=0 extra=0 body=");
}

namespace {

// Makes the non-blocking step fail on demand, to reach a result code that a normal socket would
// not produce.
class NoNonBlocking : public Connector {
public:
    explicit NoNonBlocking(client::ConnectorEventHandler* handler) : Connector(handler) {}

protected:
    bool setNonBlocking(int) override { return false; }
};

// Lowers the descriptor limit to the next free descriptor, so that no socket can be made.
class NoFreeDescriptors {
public:
    NoFreeDescriptors() {
        getrlimit(RLIMIT_NOFILE, &saved_);
        // dup returns the lowest free descriptor. The limit is one above the highest number
        // allowed, so if next is 7, only 0 to 6 may be used and those are taken.
        int next = dup(0);
        close(next);
        rlimit low = saved_;
        low.rlim_cur = static_cast<rlim_t>(next);
        setrlimit(RLIMIT_NOFILE, &low);
    }
    // The limit holds for the whole process, so it is put back as soon as the object leaves its
    // scope.
    ~NoFreeDescriptors() { setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    rlimit saved_{};
};

}  // namespace

TEST(ConnectorConnect, ResultCodes) {
    ScriptedServer server;
    Recorder recorder;
    {
        Connector connector(&recorder);  // made first: the sanitizers' own checks need descriptors too
        NoFreeDescriptors limit;
        EXPECT_EQ(connector.Connect("127.0.0.1", server.port()), Connector::CONNECT_NO_SOCKET);
    }
    {
        Connector connector(&recorder);
        // A host name is refused even though the system could resolve it: Connect wants a numeric
        // address.
        EXPECT_EQ(connector.Connect("localhost", server.port()), Connector::CONNECT_BAD_ADDRESS);
    }
    {
        NoNonBlocking connector(&recorder);
        EXPECT_EQ(connector.Connect("127.0.0.1", server.port()), Connector::CONNECT_NONBLOCK_FAIL);
    }
    EXPECT_EQ(recorder.connects, 0);
    EXPECT_TRUE(recorder.failures.empty()) << "codes 5, 2 and 1 call nobody";
    {
        Connector connector(&recorder);  // fails locally, nothing leaves the machine
        EXPECT_EQ(connector.Connect("255.255.255.255", 80), Connector::CONNECT_FAIL);
        // No pump has run, so the handler was called from inside Connect itself.
        ASSERT_EQ(recorder.failures.size(), 1u);
        EXPECT_FALSE(recorder.failures[0].empty());
    }
    {
        Connector connector(&recorder);
        EXPECT_EQ(connector.Connect("127.0.0.1", server.port()), Connector::CONNECT_OK);
        EXPECT_TRUE(pumpUntil(connector, [&] { return recorder.connects == 1; }));
    }
}

TEST(ConnectorConnect, ARefusedPortFailsInALaterPump) {
    int port;
    {
        ScriptedServer gone;  // a port that was just free and now has no listener
        // The server goes at the end of this block and its listener with it; the number is kept to
        // connect to.
        port = gone.port();
    }
    Recorder recorder;
    Connector connector(&recorder);
    int code = connector.Connect("127.0.0.1", port);
    // The refusal may show at once or only in a later pump, depending on the system. Both are
    // accepted, and in both the handler must hear of it exactly once.
    if (code == Connector::CONNECT_OK) {
        EXPECT_TRUE(pumpUntil(connector, [&] { return !recorder.failures.empty(); }));
    } else {
        EXPECT_EQ(code, Connector::CONNECT_FAIL);
    }
    ASSERT_EQ(recorder.failures.size(), 1u);
    EXPECT_EQ(recorder.failures[0], "Connection refused");
    EXPECT_EQ(recorder.connects, 0);
    pumpAWhile(connector);
    EXPECT_EQ(recorder.failures.size(), 1u);
}
