#pragma once

// The bench of the hero and army window tests: logged in to the local game server with tables of
// nine army types, a skill grid on every layout row and a talent tree, the common UI sheets and
// placeholder art for everything else, and the army figures registered.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "support/ServiceFixture.h"

namespace support {

class HeroWindowTest : public ServiceFixture {
protected:
    // The character's uid; friends in the tables below are 2001 onwards.
    static constexpr std::uint32_t Own = 1001;

    void SetUp() override;
    void TearDown() override;
    std::string character() const override;

    // Level as the windows read it.
    static void setLevel(unsigned level);
    static void setWallet(std::uint32_t gold, std::uint32_t soul, std::uint32_t diamonds, std::uint32_t bound);
    // Runs frames until the engine clock moved on by that many seconds.
    static void wait(float seconds);
    // Pushes the messages and answers the requests the client sent meanwhile.
    std::vector<std::string> requestsAfter(const std::string& messages = "") { return deliver(messages); }
    static std::vector<std::string> toasts();
    static engine::Node* runningScene();
    // The non-empty label texts below the node, depth first; hidden branches left out when asked.
    static std::vector<std::string> textsOf(engine::Node* node, bool visibleOnly);
    // A tap on the node's origin: the centre of the text buttons.
    static void tapOrigin(const engine::Node* node);
    // Captured log lines that start with the prefix.
    static size_t countLogged(const std::string& prefix);

    engine::Scene* scene = nullptr;
};

}  // namespace support
