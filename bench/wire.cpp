// Game-server wire: framing and dispatch of a stream of small packets against a hand-written
// length-prefixed loop and a plain copy of the same bytes, and the loopback round trip of one
// request and its reply.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "client/Connector.h"
#include "client/ConnectorEventHandler.h"
#include "client/PacketIn.h"
#include "client/PacketOut.h"
#include "dal/FrontServer.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "shared/function.h"
#include "support/StreamReceiver.h"

namespace {

constexpr int StreamPackets = 4096;
constexpr std::uint16_t Opcodes = 16;
// Far above every opcode a game service handles, so that dispatch reaches the benchmark's own handlers.
constexpr std::uint16_t FirstOpcode = 0xF000;

// Packets of 10 to 64 bytes, 16 opcodes, bodies of u32 words and single bytes.
std::vector<std::uint8_t> smallPacketStream() {
    std::vector<std::uint8_t> stream;
    // The fixed seed is set again on each call, so every benchmark gets the same lengths and bytes
    // and their figures can be compared.
    srand48(7);
    for (int i = 0; i < StreamPackets; ++i) {
        // The remainder is 0 to 54, which gives 10 to 64. Such a length fits one byte, so the high
        // length byte in the head can be a constant 0.
        auto length = static_cast<std::uint16_t>(10 + lrand48() % 55);
        auto opcode = static_cast<std::uint16_t>(FirstOpcode + i % Opcodes);
        // The head is the two magic bytes, the length with the head included, the opcode, both low
        // byte first, and four zero bytes. For i = 17 the opcode is 0xF001, written as 01 F0.
        std::uint8_t head[10] = {0xDC, 0x6E, static_cast<std::uint8_t>(length), 0, static_cast<std::uint8_t>(opcode),
                                 static_cast<std::uint8_t>(opcode >> 8), 0, 0, 0, 0};
        stream.insert(stream.end(), head, head + 10);
        // Each body byte holds its own offset in the packet: a length of 13 gives 10, 11, 12, and
        // a length of 10 leaves the body empty.
        for (int b = 10; b < length; ++b) stream.push_back(static_cast<std::uint8_t>(b));
    }
    return stream;
}

// Reads the packet to its end: a body of 7 bytes is one u32 and three single bytes. The sum may
// wrap, which is well defined for unsigned values.
std::uint32_t readBody(client::PacketIn& packet) {
    std::uint32_t sum = 0;
    while (packet.remaining() >= 4) sum += packet.ReadUInt();
    while (packet.remaining() > 0) sum += packet.ReadByte();
    return sum;
}

void BM_PlainCopy(benchmark::State& state) {
    std::vector<std::uint8_t> stream = smallPacketStream();
    std::vector<std::uint8_t> target(stream.size());
    for (auto _ : state) {
        std::memcpy(target.data(), stream.data(), stream.size());
        // Together with the memory barrier below, this makes the copied bytes count as used;
        // otherwise the compiler could drop the copy.
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
    state.SetItemsProcessed(state.iterations() * StreamPackets);
}

std::uint32_t load32(const std::uint8_t* at) {
    // Built byte by byte because a body can start at any address. The top byte is widened to
    // unsigned before its shift, since a value of 128 or more would reach the sign bit of an int.
    return static_cast<std::uint32_t>(at[0] | at[1] << 8 | at[2] << 16 | static_cast<std::uint32_t>(at[3]) << 24);
}

// The reference: the same cut and the same field sums, written by hand over the contiguous stream.
std::uint32_t handFramedSum(const std::vector<std::uint8_t>& stream) {
    std::uint32_t sum = 0;
    const std::uint8_t* at = stream.data();
    const std::uint8_t* end = at + stream.size();
    // A whole head must be left before the length and magic bytes are read.
    while (end - at >= 10) {
        std::size_t length = static_cast<std::size_t>(at[2] | at[3] << 8);
        // A wrong magic or a packet cut off at the end stops the walk with the sum so far. The
        // check for a length below 10 also keeps the loop moving: a length of 0 would leave it at
        // the same packet forever.
        if (at[0] != 0xDC || at[1] != 0x6E || length < 10 || static_cast<std::size_t>(end - at) < length) break;
        const std::uint8_t* body = at + 10;
        const std::uint8_t* bodyEnd = at + length;
        // Splits the body as readBody does, words first and then the 0 to 3 bytes left, so both
        // add up the same values.
        for (; bodyEnd - body >= 4; body += 4) sum += load32(body);
        for (; body < bodyEnd; ++body) sum += *body;
        at = bodyEnd;
    }
    return sum;
}

void BM_HandFramedLoop(benchmark::State& state) {
    std::vector<std::uint8_t> stream = smallPacketStream();
    std::uint32_t sum = 0;
    for (auto _ : state) {
        sum += handFramedSum(stream);
        benchmark::ClobberMemory();
    }
    // Using the sum after the loop keeps the compiler from discarding the work that produced it.
    benchmark::DoNotOptimize(sum);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
    state.SetItemsProcessed(state.iterations() * StreamPackets);
}

void BM_FrameAndRead(benchmark::State& state) {
    std::vector<std::uint8_t> stream = smallPacketStream();
    // One receiver serves all passes. The stream ends on a packet boundary, so no partial packet
    // is carried into the next pass.
    support::StreamReceiver receiver;
    std::uint32_t sum = 0;
    for (auto _ : state) {
        receiver.feed(stream, [&sum](client::PacketIn& packet) {
            sum += readBody(packet);
            return true;
        });
    }
    benchmark::DoNotOptimize(sum);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
    state.SetItemsProcessed(state.iterations() * StreamPackets);
}

class Reader {
public:
    void handle(client::PacketIn& packet) { sum += readBody(packet); }
    std::uint32_t sum = 0;
};

// Framing plus the session's dispatch by opcode (which logs one line per packet) to handlers
// that read the body as BM_FrameAndRead does.
void BM_FrameAndDispatch(benchmark::State& state) {
    std::vector<std::uint8_t> stream = smallPacketStream();
    dal::FrontServer* session = dal::FrontServer::getInstance();
    // The handlers are bound to this object's address, so it has to outlive their use; the session
    // is destroyed below before it goes out of scope.
    Reader reader;
    for (std::uint16_t op = 0; op < Opcodes; ++op)
        session->registerHandler(static_cast<std::uint16_t>(FirstOpcode + op), shared::bind(&Reader::handle, &reader));
    support::StreamReceiver receiver;
    for (auto _ : state) {
        receiver.feed(stream, [session](client::PacketIn& packet) {
            session->handlePacketReceive(packet);
            return true;
        });
        state.PauseTiming();
        // Each pass logs 4096 lines; they are dropped with the timer stopped, so the captured log
        // doesn't grow with the number of passes.
        engine::logcapture::clear();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(reader.sum);
    dal::FrontServer::destroyInstance();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
    state.SetItemsProcessed(state.iterations() * StreamPackets);
}

// Answers every packet with the same bytes, the magic turned to the server's.
class EchoServer {
public:
    EchoServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, so the system picks a free one, and getsockname
        // reads it back after the bind.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 1);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, when the listener and the port are set. A client may connect as soon as
        // the constructor returns, since the listening socket queues it until accept.
        thread_ = std::thread([this] { serve(); });
    }
    // The shutdown is there for a thread still waiting in accept. A thread already serving a
    // client leaves its loop only when that connection ends, so the client must close first or the
    // join would block.
    ~EchoServer() {
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    int port() const { return port_; }

private:
    void serve() {
        // Takes a single connection; once that ends, the thread is done.
        int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        int on = 1;
        // Small replies go out at once instead of waiting to be merged with later data, which
        // would distort the round trip.
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        std::uint8_t buffer[4096];
        for (;;) {
            ssize_t n = read(client, buffer, sizeof buffer);
            // 0 means the client closed the connection, a negative value that the read failed;
            // both end the service.
            if (n <= 0) break;
            buffer[0] = 0xDC;  // requests here are single and arrive whole: one packet per read
            buffer[1] = 0x6E;
            if (write(client, buffer, static_cast<std::size_t>(n)) != n) break;
        }
        close(client);
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

class Counter : public client::ConnectorEventHandler {
public:
    void OnConnect(client::Connector*) override { connected = true; }
    // Failure and closing abort the program because the benchmark's loops wait only for connected
    // or replies to change, and would otherwise spin forever.
    void OnConnectFail(client::Connector*, const char*) override { std::abort(); }
    void OnClose(client::Connector*) override { std::abort(); }
    void OnReceivePacket(client::Connector*, client::PacketIn&) override { ++replies; }
    bool connected = false;
    int replies = 0;
};

void BM_LoopbackRoundTrip(benchmark::State& state) {
    // Destruction runs in reverse: the connector goes before the counter it reports to, and the
    // server goes last.
    EchoServer echo;
    Counter counter;
    client::Connector connector(&counter);
    connector.Connect("127.0.0.1", echo.port());
    while (!counter.connected) connector.PerformIO();
    for (auto _ : state) {
        client::PacketOut request(7, 30, connector.getMemoryPool());
        request.Write<std::uint32_t>(42);
        request.WriteString("ping");
        // Taken before the send, so a reply is counted from that point on. Just one request is
        // under way at a time, as the server's one packet per read requires.
        int before = counter.replies;
        connector.Send(request);
        while (counter.replies == before) connector.PerformIO();  // the pump, spinning
    }
    // Ends the connection before the server's destructor joins its thread, whose read then
    // returns.
    connector.Close();
}

}  // namespace

BENCHMARK(BM_PlainCopy);
BENCHMARK(BM_HandFramedLoop);
BENCHMARK(BM_FrameAndRead);
BENCHMARK(BM_FrameAndDispatch);
// Wall-clock time is used because the echo runs on another thread, whose share the CPU time of
// this one would not show.
BENCHMARK(BM_LoopbackRoundTrip)->UseRealTime();

int main(int argc, char** argv) {
    // Set before any benchmark runs, as the dispatch logs a line for each packet and echoing those
    // lines would be timed with it.
    engine::setLogEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::Director::destroyInstance();
    return 0;
}
