#pragma once

// The bench of the start-up tests: the game server, the web hub and the asset site on loopback,
// and the application launched as the desktop host launches it, with the host's Java side and
// account provider. A test drives it by touches and waits for scene kinds:
//   ClientBench bench(R"({"result": 1, "character": {"level": 12}})");  // the game server's account
//   bench.launch();
//   bench.waitForScene(scene::SCENE_LOADING);

#include <functional>
#include <string>

#include "support/ChildProcess.h"
#include "testing/TempFolder.h"

namespace engine {
class Node;
}

namespace support {

class ClientBench {
public:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 640;

    // account: the fields of the game server's "account" command.
    explicit ClientBench(const std::string& account);
    ~ClientBench();
    ClientBench(const ClientBench&) = delete;
    ClientBench& operator=(const ClientBench&) = delete;

    // storedProvider: the provider name a previous run left in the settings ("" for a first run).
    void launch(const std::string& storedProvider = "");
    // Runs frames on the real clock until done holds; false when the time ran out.
    bool runUntil(const std::function<bool()>& done, double seconds = 15);
    // Until the running scene is of that kind and no switch is pending.
    bool waitForScene(int kind, double seconds = 15);
    // Until a running scene's first layer has this class name.
    bool waitForLayer(const std::string& className, double seconds = 15);
    // Taps the node's centre and runs a few frames.
    void tap(const engine::Node* node);
    // One command to the game server, answered before this returns.
    void gameCommand(const std::string& json);
    // How often the web hub was asked for that path (query excluded) so far.
    int hubRequests(const std::string& path);
    // The body (hex) of the game server's next received request of that opcode; empty after the time.
    std::string gameRequest(int opcode, double seconds = 5);

    const std::string& saveFolder() const { return save_; }
    int assetPort() const { return assets_.port(); }

private:
    std::string areaList() const;

    engine::testing::TempFolder writable_;
    std::string save_;
    DevServer game_;
    DevServer assets_;
    DevServer hub_;
    bool launched_ = false;
};

}  // namespace support
