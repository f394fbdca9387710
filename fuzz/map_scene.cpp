// Map replies from fuzzer bytes through the session's dispatch into a running map scene, with
// frames between them, so that the stage, its units and the scene's panels meet whatever the
// server may send: unit adds, moves, teleports, removals, box contents, deaths, the pass, the
// settlement, reloads and the exit. Input: records of a u16 opcode (taken among the map's
// replies), a u16 body length and the body (little-endian; the last record takes what is left);
// the map is entered first (the forest of story 1); after each record a frame of 0.05 s, after
// the last the frames of a few seconds so that the AI and the timed callbacks run.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "dal/FrontServer.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Scene.h"
#include "scene/Monitor.h"
#include "scene/map/MapScene.h"
#include "support/FuzzArt.h"
#include "support/FuzzFrames.h"
#include "support/FuzzRecords.h"
#include "support/ReplyFeed.h"
#include "support/ReplyRecords.h"
#include "testing/TestClock.h"

namespace {

constexpr std::array<std::uint16_t, 11> MapReplies = {603, 602, 605, 604, 611, 607, 612, 613, 606, 621, 600};
constexpr float Frame = 0.05f;
constexpr int SettleFrames = 120;
// Map 1 at (300, 600), first entry, not passed, a story map of story 1.
constexpr std::uint8_t Enter[] = {1, 0, 0, 0, 0, 0, 0x96, 0x43, 0, 0, 0x16, 0x44, 1, 0, 1, 1, 0};

std::uint16_t mapOpcode(std::uint16_t opcode) {
    if (std::find(MapReplies.begin(), MapReplies.end(), opcode) != MapReplies.end()) return opcode;
    return MapReplies[opcode % MapReplies.size()];
}

void play(std::uint16_t opcode, const std::uint8_t* body, std::size_t size) {
    support::dispatchReply(*dal::FrontServer::getInstance(), mapOpcode(opcode), body, size);
    support::undrawn([] { engine::testing::TestClock::step(Frame); });
}

bool onMap() {
    const engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    return running && dynamic_cast<scene::MapScene*>(running->getChildByTag(scene::MapScene::kTag)) != nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!support::sampleTablesParsed()) __builtin_trap();
    engine::Files::getInstance()->setSearchPaths({GAME_DATA_DIR "/app/image", GAME_DATA_DIR "/app"});
    dal::FrontServer* session = dal::FrontServer::getInstance();
    if (!session) __builtin_trap();
    support::dispatchReply(*session, 600, Enter, sizeof Enter);
    engine::Director::getInstance()->replaceScene(scene::MapScene::scene());
    engine::testing::TestClock::step(Frame);
    support::forEachReplyRecord(data, size, shared::bind(&play));
    // The scene as the input left it is drawn once, in the last of these frames. An input that left
    // the map settles no longer: the main scene's frames reach nothing of the map.
    support::undrawn([] {
        for (int i = 1; i < SettleFrames && onMap(); ++i) engine::testing::TestClock::step(Frame);
    });
    engine::testing::TestClock::step(Frame);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    engine::testing::TestClock::step(Frame);
    dal::FrontServer::destroyInstance();
    engine::testing::TestClock::step(Frame);
    // the main menu's handlers stay on the monitor until it goes
    scene::Monitor::destroyInstance();
    support::keepArtLoaded();
    support::clearRunRecords();
    return 0;
}
