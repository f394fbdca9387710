/*
 * Starts three local servers and runs the whole application against them. The constructor starts
 * the servers and gives the hub an area list rewritten to their ports; launch then points the app
 * at the hub and starts it. From there a test alternates taps with waits that step the test clock,
 * and reads the servers' output to see which requests came in. Each server has a single output
 * stream, so a line read by one call is gone for the next.
 */
#include "support/ClientBench.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "GameUtils.h"
#include "HostJavaSide.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "jni/RendererEntry.h"
#include "scene/SceneMgr.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"

namespace support {

namespace {

constexpr const char* kGameServer = GAME_SOURCE_DIR "/devserver/gameserver.py";
constexpr const char* kWebHub = GAME_SOURCE_DIR "/devserver/webhub.py";
constexpr const char* kAssetSite = GAME_SOURCE_DIR "/devserver/assetsite.py";

// A file that cannot be opened gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the pattern is
    // not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        // A newline becomes a space, which keeps the command on one line.
        out += c == '\n' ? ' ' : c;
    }
    return out + "\"";
}

void command(DevServer& server, const std::string& json) {
    server.process().writeLine(json);
    // Lines ahead of the "OK" are dropped, so a request logged before it can no longer be found by
    // gameRequest.
    server.process().waitForLine("OK", 5);
}

}  // namespace

// Members are built in the order the class declares them: hub_ needs the port of game_, so game_
// must stay declared before it.
ClientBench::ClientBench(const std::string& account)
    : save_(writable_.path() + "save/"),
      game_(kGameServer, {"0", "--account", account}),
      assets_(kAssetSite, {}),
      hub_(kWebHub, {"--game-port", std::to_string(game_.port())}) {
    // The areas download their asset packs from the asset site.
    command(hub_, R"({"cmd": "reply", "path": "/arealist.php", "times": -1, "body": )" + jsonString(areaList()) + "}");
}

ClientBench::~ClientBench() {
    // Without a launch there is no application to end.
    if (!launched_) return;
    engine::Director::getInstance()->end();
    delete engine::Application::getInstance();
}

std::string ClientBench::areaList() const {
    std::string list = readFile(GAME_DATA_DIR "/server/arealist.xml");
    // Must run before the general {SITE} replacement, which would send the pack downloads to the
    // hub instead of the asset site.
    replaceAll(list, "cdn=\"{SITE}\"", "cdn=\"http://127.0.0.1:" + std::to_string(assets_.port()) + "\"");
    replaceAll(list, "{SITE}", "http://127.0.0.1:" + std::to_string(hub_.port()));
    replaceAll(list, "{GAME_PORT}", std::to_string(game_.port()));
    return list;
}

void ClientBench::launch(const std::string& storedProvider) {
    const std::string hub = "http://127.0.0.1:" + std::to_string(hub_.port());
    // The primary and the backup address both lead to the one local hub.
    setenv("GAME_HUB_PRIMARY", hub.c_str(), 1);
    setenv("GAME_HUB_BACKUP", hub.c_str(), 1);
    GameUtils::purgeGameUtils();  // its texts and channel are read again from the app's root
    engine::Files* files = engine::Files::getInstance();
    files->setResourceRoot(GAME_DATA_DIR "/app");
    files->setWritableFolder(writable_.path());
    if (!storedProvider.empty()) engine::Settings::getInstance()->setString("character.sdk", storedProvider);
    installHostJavaSide(save_);
    engine::testing::TestClock::setFrameSize(kWidth, kHeight);
    // Set before rendererInit so that the first scene is recorded too.
    engine::Director::getInstance()->setSceneObserver(engine::testing::recordScene);
    rendererInit(kWidth, kHeight);
    launched_ = true;
}

// The limit counts real time, while each round moves the game's clock by 1/60 s and sleeps 2 ms
// for the servers' sake. At most 500 rounds fit in a real second, about 8.3 s of game time. A
// condition that already holds runs no frame.
bool ClientBench::runUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::testing::TestClock::step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

bool ClientBench::waitForScene(int kind, double seconds) {
    return runUntil([kind] { return scene::SceneMgr::currentScene == kind && !engine::testing::pendingScene(); }, seconds);
}

bool ClientBench::waitForLayer(const std::string& className, double seconds) {
    return runUntil(
        [&className] {
            // Scene, pending switch and children are checked first, as front() needs at least one
            // child.
            engine::Scene* running = engine::testing::runningScene();
            return running && !engine::testing::pendingScene() && !running->getChildren().empty() &&
                   engine::testing::className(running->getChildren().front()) == className;
        },
        seconds);
}

void ClientBench::tap(const engine::Node* node) {
    engine::testing::TouchInput::tapNode(node);
    engine::testing::TestClock::runFrames(2);
}

std::string ClientBench::gameRequest(int opcode, double seconds) {
    // The space after the number keeps opcode 1 from matching 12. Earlier lines are dropped on the
    // way.
    const std::string line = game_.process().waitForLine("RECV opcode=" + std::to_string(opcode) + " ", seconds);
    const size_t body = line.find("body=");
    // 5 is the length of "body=": "... body=0100005E" gives "0100005E".
    return body == std::string::npos ? std::string() : line.substr(body + 5);
}

void ClientBench::gameCommand(const std::string& json) { command(game_, json); }

int ClientBench::hubRequests(const std::string& path) {
    hub_.process().writeLine(R"({"cmd": "log"})");
    int count = 0;
    for (std::string line = hub_.process().readLine(5); !line.empty() && line != "END"; line = hub_.process().readLine(5)) {
        // The path starts behind the first space at index 4 or later. Only its beginning is
        // compared, so a query after it does not matter.
        const size_t at = line.find(' ', 4);
        if (at != std::string::npos && line.compare(at + 1, path.size(), path) == 0) ++count;
    }
    // Takes the "OK" that follows "END", or the next command would mistake it for its own.
    hub_.process().waitForLine("OK", 5);
    return count;
}

}  // namespace support
