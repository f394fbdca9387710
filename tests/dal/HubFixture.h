/*
 * Runs hub tests against a real local web server process that serves two sites, one as the primary
 * hub and one as the backup. SetUp starts the process, points the app at both sites through
 * environment variables, and rebuilds the shared engine and game state on a scratch folder. A test
 * then scripts answers with command and reply, drives frames with runUntil until something has
 * happened, and inspects the hub's request log or the captured log lines. The process is
 * controlled by JSON lines on its input and answers on its output, so each command's answer has to
 * be consumed before the next one is sent.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameUtils.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/HttpClient.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "support/ChildProcess.h"

namespace hubtest {

// The path is joined by literal concatenation, so GAME_SOURCE_DIR must be defined as a string
// literal.
inline const char* kWebHub = GAME_SOURCE_DIR "/devserver/webhub.py";
inline const char* kDeviceClass = "com/orvik/kx/Device";
inline const char* kAppVersion = "1.0.3";

// A scratch folder removed at the end of the test.
class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X in place to make a unique name, so it needs a writable
        // buffer rather than a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "hubtest-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Serves Java methods that take no arguments and return a String. The handler captures its own
// copy of the answer, so the caller's string may go away.
inline void answerJava(const char* method, const std::string& answer) {
    engine::JavaBridge::setHandler(kDeviceClass, method, "()Ljava/lang/String;",
                                   [answer](const std::vector<engine::JavaValue>&) { return engine::JavaValue(answer); });
}

// Runs frames on the real network until cond holds or the time is up.
inline bool runUntil(const std::function<bool()>& cond, double seconds = 10.0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the deadline, so one that already holds returns true without
    // running a frame, and the effect of the last frame is still seen.
    while (!cond()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Each pass advances the engine by 1/60 s, about 16.7 ms, but sleeps for only 2 ms. Engine
        // time can therefore run ahead of the wall clock that the deadline uses.
        engine::Director::getInstance()->runFrame(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A JSON string literal of text.
inline std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        // Commands are sent as single lines, so a raw line break in the text would cut one in two.
        // It becomes a backslash and an n, and the loop skips the append below.
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

inline bool httpIdle() { return engine::HttpClient::getInstance()->outstandingCount() == 0; }

inline bool logHas(const std::string& text) {
    for (const std::string& line : engine::logcapture::lines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// Counts matching lines, not matches: a line that holds the text twice adds one.
inline int logCount(const std::string& text) {
    int count = 0;
    for (const std::string& line : engine::logcapture::lines())
        if (line.find(text) != std::string::npos) ++count;
    return count;
}

// The app's data, a fresh settings store and device in a scratch writable folder, and a web hub
// whose sites stand for the primary and the backup hub.
class HubFixture : public ::testing::Test {
protected:

    void SetUp() override {
        // hubArgs_ is read here, so a derived fixture that wants other arguments must change them
        // before calling this SetUp.
        hub_ = std::make_unique<support::DevServer>(kWebHub, hubArgs_);
        ASSERT_GT(hub_->port(), 0);
        backupPort_ = std::stoi(hub_->process().waitForLine("PORT ", 5));
        setenv(GAME_HUB_PRIMARY_ENV, siteUrl(hub_->port()).c_str(), 1);
        setenv(GAME_HUB_BACKUP_ENV, siteUrl(backupPort_).c_str(), 1);
        engine::Files* files = engine::Files::getInstance();
        files->setResourceRoot(GAME_DATA_DIR "/app");
        files->setSearchPaths({});
        files->setWritableFolder(writable_.path());
        engine::Settings::destroyInstance();
        engine::JavaBridge::clearHandlersAndCalls();
        answerJava("getVersion", kAppVersion);
        answerJava("getPackageName", "com.velmoran.duskreach");
        // The old instance is purged only after the hub addresses, folders and Java answers are in
        // place, so the one fetched next starts with them.
        GameUtils::purgeGameUtils();
        GameUtils::sharedGameUtils();
        // Clearing comes last so that logHas and logCount do not see lines written during the
        // set-up.
        engine::logcapture::clear();
    }

    // Googletest also runs this after a fatal failure in SetUp. The HTTP client goes first, while
    // the hub process is still alive, since hub_ is destroyed only with the fixture.
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        GameUtils::purgeGameUtils();
        engine::Settings::destroyInstance();
        engine::JavaBridge::clearHandlersAndCalls();
        unsetenv(GAME_HUB_PRIMARY_ENV);
        unsetenv(GAME_HUB_BACKUP_ENV);
    }

    static std::string siteUrl(int port) { return "http://127.0.0.1:" + std::to_string(port); }
    std::string primaryUrl() const { return siteUrl(hub_->port()); }

    // Sends one command to the hub and waits until it took effect.
    void command(const std::string& json) {
        // A fatal assertion in a helper returns from the helper alone; the calling test goes on
        // with the failure recorded.
        ASSERT_TRUE(hub_->process().writeLine(json));
        ASSERT_FALSE(hub_->process().waitForLine("OK ", 5).empty()) << json;
    }

    // The body is escaped, but path and extra are pasted in as they are. Extra lands right before
    // the closing brace, so it must begin with its own comma.
    void reply(const std::string& path, int status, const std::string& body, const std::string& extra = "") {
        command(R"({"cmd":"reply","path":")" + path + R"(","status":)" + std::to_string(status) +
                R"(,"body":)" + jsonString(body) + extra + "}");
    }

    // The requests the hub received: "<site> <path with query>".
    std::vector<std::string> hubLog() {
        // The answer is a run of lines closed by END, followed by an OK line. That OK is consumed
        // at the end, or the next command would take it for its own. An empty line also stops the
        // loop.
        hub_->process().writeLine(R"({"cmd":"log"})");
        std::vector<std::string> lines;
        for (std::string line = hub_->process().readLine(5); !line.empty() && line != "END";
             line = hub_->process().readLine(5))
            if (line.rfind("REQ ", 0) == 0) lines.push_back(line.substr(4));
        hub_->process().waitForLine("OK ", 5);
        return lines;
    }

    // Declared before hub_, so it is destroyed after it: the folder is removed once the hub object
    // is gone.
    TempDir writable_;
    // Two sites: the primary and the backup hub.
    std::vector<std::string> hubArgs_ = {"--sites", "2"};
    std::unique_ptr<support::DevServer> hub_;
    int backupPort_ = 0;
};

}  // namespace hubtest
