#pragma once

#include <string>
#include <vector>

#include "support/ServiceFixture.h"

namespace engine {
class Scene;
}

namespace support {

// Logged in over loopback with the sample tables, on a running 960 x 640 scene where every image
// resolves to a placeholder; the drama layer is released after each test.
class DramaSceneTest : public ServiceFixture {
protected:
    DramaSceneTest() = default;
    // With the game server's start options.
    explicit DramaSceneTest(const std::vector<std::string>& serverArgs) : ServiceFixture(serverArgs) {}

    void SetUp() override;
    void TearDown() override;

    // Lets the bars slide in and the first line show.
    static void waitSlideIn();
    // Lets the bars slide out and the layer go.
    static void waitSlideOut();
    // One tap in the middle of the screen.
    static void tapScreen();

    engine::Scene* scene = nullptr;
};

}  // namespace support
