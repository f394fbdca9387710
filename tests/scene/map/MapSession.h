#pragma once

#include <string>

#include "support/SceneSession.h"

namespace scene {
class MapScene;
}

namespace scene::map {
class Stage;
}

namespace maptest {

// A live session standing on the forest (map 1 of story 1, 1600 x 1200 around a rock) with the
// units of units(); openMap() shows the map scene and waits for the stage's units.
class MapSession : public support::SceneSessionTest {
protected:
    void SetUp() override;
    std::string startState() const override;
    // The units of the start map (a JSON list of map units); the own player stands at (300, 600).
    virtual std::string units() const;

    scene::MapScene* openMap();
    scene::map::Stage* stage() const;
    // The stage point's place on the screen.
    static engine::Point onScreen(const scene::map::Stage* stage, const engine::Point& point);
    // The requests the client sent with this opcode, each the hex of its body.
    std::vector<std::string> bodiesOf(std::uint16_t opcode);

    scene::MapScene* mapScene = nullptr;
};

}  // namespace maptest
