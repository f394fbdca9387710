// The first session's reply stream, recorded from the devserver at start (a login answered with
// the start state of devserver/first_session.json): framed alone, the reference, and framed and
// dispatched through a session with all its services over the sample tables, in one run.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "client/PacketIn.h"
#include "dal/AssetsLoader.h"
#include "dal/FrontServer.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "entities/TemplateLoader.h"
#include "support/ChildProcess.h"
#include "support/FirstSession.h"
#include "support/StreamReceiver.h"
#include "testing/EngineFixture.h"
#include "testing/MessageBoxRecord.h"
#include "ui/TipText.h"

namespace {

[[noreturn]] void fail(const char* why) {
    std::fprintf(stderr, "session_dispatch: %s\n", why);
    std::exit(1);
}

int connectTo(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) fail("no game server");
    return fd;
}

// Logs in as the client does and keeps what the server writes back: the login result, the full
// update, the start state, the login-ready notice and what follows it, in one write.
std::vector<std::uint8_t> recordFirstSession() {
    support::DevServer server(GAME_SOURCE_DIR "/devserver/gameserver.py",
                              {"0", "--account", support::firstSessionAccount()});
    const int fd = connectTo(server.port());
    const std::uint8_t login[] = {0x6E, 0xDC, 10, 0, 1, 0, 0, 0, 0, 0};  // the head alone: the server reads no field
    if (write(fd, login, sizeof login) != static_cast<ssize_t>(sizeof login)) fail("login not sent");
    const std::string sent = server.process().waitForLine("SENT ");
    std::vector<std::uint8_t> stream(static_cast<std::size_t>(std::atoi(sent.c_str())));
    for (std::size_t at = 0; at < stream.size();) {
        const ssize_t n = read(fd, stream.data() + at, stream.size() - at);
        if (n <= 0) fail("the first session was cut short");
        at += static_cast<std::size_t>(n);
    }
    close(fd);
    if (stream.empty()) fail("no first session");
    return stream;
}

const std::vector<std::uint8_t>& firstSession() {
    static const std::vector<std::uint8_t> stream = recordFirstSession();
    return stream;
}

int packetsIn(const std::vector<std::uint8_t>& stream) {
    int packets = 0;
    support::StreamReceiver receiver;
    receiver.feed(stream, [&packets](client::PacketIn&) { return ++packets > 0; });
    return packets;
}

void BM_FirstSessionFramed(benchmark::State& state) {
    const std::vector<std::uint8_t>& stream = firstSession();
    support::StreamReceiver receiver;
    std::size_t bytes = 0;
    for (auto _ : state) {
        receiver.feed(stream, [&bytes](client::PacketIn& packet) {
            bytes += packet.remaining();
            return true;
        });
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * packetsIn(stream));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}

// Each pass replays the whole session into the same services, as a reconnecting server would.
void BM_FirstSessionDispatched(benchmark::State& state) {
    const std::vector<std::uint8_t>& stream = firstSession();
    engine::testing::EngineFixture engine;  // torn down with the benchmark
    engine::setLogEcho(false);
    engine::Files::getInstance()->setResourceRoot(GAME_DATA_DIR "/app/");
    if (!entities::TemplateLoader::getInstance()->parse()) fail("the sample tables do not parse");
    dal::FrontServer* session = dal::FrontServer::getInstance();
    if (!session) fail("no session");
    support::StreamReceiver receiver;
    auto dispatch = [session](client::PacketIn& packet) {
        session->handlePacketReceive(packet);
        return true;
    };
    receiver.feed(stream, dispatch);
    // a boxed reply threw: its figure would time the exception
    if (!engine::testing::MessageBoxRecord::shown().empty()) fail("a reply of the first session was boxed");
    for (auto _ : state) {
        receiver.feed(stream, dispatch);
        state.PauseTiming();
        engine::logcapture::clear();
        engine::testing::MessageBoxRecord::clear();
        ui::TipText::clearShownRecord();
        state.ResumeTiming();
    }
    dal::FrontServer::destroyInstance();
    dal::AssetsLoader::destroyInstance();
    state.SetItemsProcessed(state.iterations() * packetsIn(stream));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}

}  // namespace

BENCHMARK(BM_FirstSessionFramed);
BENCHMARK(BM_FirstSessionDispatched);

BENCHMARK_MAIN();
