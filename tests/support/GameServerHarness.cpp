#include "support/GameServerHarness.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "dal/FrontServer.h"
#include "testing/TestClock.h"

namespace support {

namespace {

constexpr float FrameSeconds = 0.05f;
// How long a command's "OK" or a delivery's echo may take on a loaded machine.
constexpr double ServerDeadlineSeconds = 60;
// Frames a delivery runs once the client has handled it, for what its handlers scheduled: a
// fixed number, not one per poll, so the game's clock moves the same however long the server took.
constexpr int SettleFrames = 2;
constexpr double LinePollSeconds = 0.002;
constexpr const char* RequestPrefix = "RECV ";
// Ping values of deliver's echoes, apart from those tests send themselves.
constexpr std::uint32_t PingMark = 0x5E000000;

}  // namespace

GameServerHarness::GameServerHarness(const std::vector<std::string>& args)
    : server_(GAME_SOURCE_DIR "/devserver/gameserver.py", args) {}

void GameServerHarness::command(const std::string& json) {
    std::string line = json;  // tests may wrap long commands; the server reads one per line
    std::replace(line.begin(), line.end(), '\n', ' ');
    server_.process().writeLine(line);
    std::optional<std::string> answer;
    if (!waitOnServer([&] { return (answer = takeUnread("OK ")).has_value(); }))
        throw std::runtime_error("game server did not accept: " + json);
}

void GameServerHarness::push(const std::string& messages) {
    command(R"({"cmd": "send", "packets": [)" + messages + "]}");
}

std::vector<std::string> GameServerHarness::deliver(const std::string& messages) {
    const std::uint32_t value = PingMark + ++pings_;
    char echo[96];
    std::snprintf(echo, sizeof echo, "RECV opcode=9 length=14 magic=DC6E reserved=0 extra=0 body=%02X%02X%02X%02X",
                  value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, value >> 24);
    push((messages.empty() ? "" : messages + ", ") + R"({"message": "ping", "value": )" + std::to_string(value) + "}");
    auto isEcho = [&](const std::string& line) { return line == echo; };
    if (!waitOnServer([&] { return std::any_of(unread_.begin(), unread_.end(), isEcho); }))
        throw std::runtime_error("the client did not echo the ping after: " + messages);
    runFrames(SettleFrames);
    std::vector<std::string> requests;
    auto at = unread_.begin();
    while (!isEcho(*at)) {
        if (at->rfind(RequestPrefix, 0) == 0) {
            requests.push_back(at->substr(std::strlen(RequestPrefix)));
            at = unread_.erase(at);
        } else {
            ++at;
        }
    }
    unread_.erase(at);
    return requests;
}

void GameServerHarness::readServerLine() {
    std::string line = server_.process().readLine(LinePollSeconds);
    if (!line.empty()) {
        if (line.rfind("ERROR", 0) == 0) throw std::runtime_error("game server: " + line);
        unread_.push_back(line);
    }
}

void GameServerHarness::pumpOnce() {
    readServerLine();
    engine::testing::TestClock::step(FrameSeconds);
}

bool GameServerHarness::waitOnServer(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(ServerDeadlineSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        readServerLine();
        // The session's pump, and a frame that moves no clock: what the client does with a
        // packet it does now, however long the server took.
        if (dal::FrontServer* session = dal::FrontServer::instanceIfExists()) session->performIO(0);
        engine::testing::TestClock::step(0);
    }
    return true;
}

bool GameServerHarness::runUntil(const std::function<bool()>& done, double wallSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        pumpOnce();
    }
    return true;
}

void GameServerHarness::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) pumpOnce();
}

std::optional<std::string> GameServerHarness::takeUnread(const std::string& prefix) {
    for (auto it = unread_.begin(); it != unread_.end(); ++it) {
        if (it->rfind(prefix, 0) == 0) {
            std::string rest = it->substr(prefix.size());
            unread_.erase(it);
            return rest;
        }
    }
    return std::nullopt;
}

std::string GameServerHarness::waitFor(const std::string& prefix, double wallSeconds) {
    std::optional<std::string> found;
    runUntil([&] { return (found = takeUnread(prefix)).has_value(); }, wallSeconds);
    return found.value_or("");
}

bool GameServerHarness::sees(const std::string& prefix, double wallSeconds) {
    return runUntil([&] { return takeUnread(prefix).has_value(); }, wallSeconds);
}

bool GameServerHarness::hasSeen(const std::string& prefix) {
    runFrames(10);
    for (const std::string& line : unread_)
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

entities::AreaInfo GameServerHarness::area(std::uint16_t id) const {
    entities::AreaInfo info;
    info.id = id;
    info.frontServers.push_back({"127.0.0.1", server_.port(), 0});
    return info;
}

}  // namespace support
