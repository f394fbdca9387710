/*
 * Sets up the shared session of the map tests and opens the map scene in it. SetUp() logs in with
 * startState(), into which units() is built, so a fixture can change the units alone or the whole
 * state.
 */
#include "MapSession.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/map/MapScene.h"
#include "scene/map/Stage.h"
#include "testing/NodeQueries.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"

namespace maptest {

void MapSession::SetUp() {
    support::SceneSessionTest::SetUp();
    engine::testing::registerImage("map/forest01.pvr.ccz", 1600, 1200);
    // A fixed seed makes random choices repeat from run to run.
    engine::testing::TestRandom::seed(7);
}

std::string MapSession::startState() const {
    return R"({"map": {"map_id": 1, "story": 1, "x": 300, "y": 600, "units": )" + units() + "}}";
}

std::string MapSession::units() const { return R"([{"id": 23, "type": 10, "uid": 1001, "x": 300, "y": 600}])"; }

scene::MapScene* MapSession::openMap() {
    engine::Director::getInstance()->replaceScene(scene::MapScene::scene());
    engine::testing::TestClock::runFrames(2);
    mapScene = engine::testing::findByType<scene::MapScene>(engine::testing::runningScene());
    // Without a stage there is nothing to wait for; the scene, or null, goes back as it is and the
    // caller has to check it.
    if (mapScene && mapScene->getStage()) {
        engine::testing::TestClock::advance(0.1f);
        deliver("");
    }
    return mapScene;
}

scene::map::Stage* MapSession::stage() const { return mapScene ? mapScene->getStage() : nullptr; }

engine::Point MapSession::onScreen(const scene::map::Stage* stage, const engine::Point& point) {
    return stage->convertToWorldSpace(point);
}

std::vector<std::string> MapSession::bodiesOf(std::uint16_t opcode) {
    std::vector<std::string> bodies;
    // The closing space keeps opcode 62 from matching 620.
    const std::string head = "opcode=" + std::to_string(opcode) + " ";
    for (const std::string& request : deliver(""))
        if (request.rfind(head, 0) == 0) bodies.push_back(request.substr(request.find("body=") + 5));
    return bodies;
}

}  // namespace maptest
