#pragma once

#include <string>
#include <vector>

#include "support/DramaScene.h"

namespace scene {
class MainScene;
}

namespace support {

// The city's art at sizes near the real ones; any other image a 60 x 60 placeholder.
void registerCityArt();

// The demo account's city over loopback: level 26, tutorial done, building levels, resource
// flags, a wallet and a chat line after entry; the main scene layer on the running scene at the
// menu container's tag.
class CitySceneTest : public DramaSceneTest {
protected:
    CitySceneTest() = default;
    // With the game server's start options, e.g. {"--guide-account"}.
    explicit CitySceneTest(const std::vector<std::string>& serverArgs) : DramaSceneTest(serverArgs) {}

    void SetUp() override;

    std::string character() const override;
    std::string startState() const override;

    // Requests sent since, after the server's answers to them were handled.
    std::vector<std::string> settle();
    // Whether an audio effect of that file was played since the last clear.
    static bool played(const std::string& file);

    scene::MainScene* city = nullptr;
};

}  // namespace support
