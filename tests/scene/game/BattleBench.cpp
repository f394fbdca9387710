/*
 * Opens the battle scene, feeds it server messages and moves the test clock for the battle tests.
 * Messages go in through startBattle, deliver or deliverHeld; time moves either by whole server
 * frames in playUntil or by bare 0.01 s steps in tick. The field is looked up in the running scene
 * on each call, so a test has to open a scene before it uses at, placeCreatures' creatures or
 * deliverHeld.
 */
#include "scene/game/BattleBench.h"

#include <algorithm>

#include "dal/Game.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "scene/SceneMgr.h"
#include "scene/game/Game.h"
#include "scene/game/GameScene.h"
#include "support/TableSet.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"

namespace scenetest {

std::string BattleBench::startState() const {
    // Past the tutorial, auto fight learned: no battle lesson pauses the battle.
    return R"({"step": 22, "flags": [26], "map": {"map_id": 1, "story": 1, "first": true, "units": [{"id": 21, "type": 3, "tplid": 2},
        {"id": 23, "type": 10, "uid": 1001}]}})";
}

void BattleBench::SetUp() {
    support::ServiceFixture::SetUp();
    // The copied tables hold no art: the sample art and scripts are found beside them.
    engine::Files::getInstance()->setSearchPaths({support::sampleDir() + "image", support::sampleDir()});
    // The current scene is a static value, so it would otherwise carry over from the test before.
    scene::SceneMgr::currentScene = 0;
}

void BattleBench::TearDown() {
    // An empty scene takes the battle's place, and two frames run for the switch, before the
    // services under the battle are torn down.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    engine::testing::TestClock::runFrames(2);
    support::ServiceFixture::TearDown();
}

void BattleBench::openScene(int defaultType) {
    engine::Director::getInstance()->replaceScene(scene::GameScene::scene(defaultType));
    engine::testing::TestClock::runFrames(1);
}

// Null while no scene runs or while the running one holds no GameScene, which tests use to see
// that a battle was left.
scene::game::Game* BattleBench::field() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    auto* shell = running ? engine::testing::findByType<scene::GameScene>(running) : nullptr;
    return shell ? shell->getField() : nullptr;
}

// The extra text goes in raw before the closing brace, so it must start with a comma, as in ,
// "first_id": 0.
void BattleBench::startBattle(int type, int winner, const std::string& extra) {
    server.command(R"({"cmd": "battle", "type": )" + std::to_string(type) + R"(, "winner": )" +
                   std::to_string(winner) + extra + "}");
}

// The condition is asked before the time, so one that already holds succeeds without running a
// frame.
bool BattleBench::playUntil(const std::function<bool()>& done, double seconds) {
    const double end = now() + seconds;
    while (!done()) {
        if (now() > end) return false;
        server.runFrames(1);
    }
    return true;
}

void BattleBench::tick(int steps) {
    for (int i = 0; i < steps; ++i) engine::testing::TestClock::step(0.01f);
}

double BattleBench::now() { return static_cast<double>(engine::Clock::engineMicroseconds()) / 1e6; }

scene::game::Creature* BattleBench::at(std::uint32_t team, std::uint32_t grid) { return field()->findCreature(team, grid); }

void BattleBench::placeCreatures() {
    openScene(6);
    std::string messages = R"({"message": "game_start", "type": 6},
        {"message": "creature", "kind": 3, "team": 1, "grid": 1, "uid": 1001, "max_hp": 200, "hp": 200, "extra": 50})";
    for (const char* place : {R"("team": 1, "grid": 2)", R"("team": 1, "grid": 4)", R"("team": 2, "grid": 1)",
                              R"("team": 2, "grid": 2)", R"("team": 2, "grid": 4)"}) {
        messages += std::string(R"(, {"message": "creature", "kind": 1, "monster_id": 101, )") + place + "}";
    }
    deliver(messages);
    engine::testing::TestClock::advance(0.5f);  // the born rushes end
}

std::vector<std::string> BattleBench::deliverHeld(const std::string& messages) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Paused, the field leaves the arriving commands in their queue until the test's first tick.
    scheduler->pauseTarget(field());
    std::vector<std::string> requests = deliver(messages);
    scheduler->resumeTarget(field());
    return requests;
}

int BattleBench::countOf(const std::vector<std::string>& requests, int opcode) {
    // The space at the end keeps opcode 51 from matching a request that starts with opcode=515.
    const std::string prefix = "opcode=" + std::to_string(opcode) + " ";
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [&](const std::string& r) { return r.rfind(prefix, 0) == 0; }));
}

}  // namespace scenetest
