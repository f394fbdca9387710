// Battle replies from fuzzer bytes through the session's dispatch into a running battle scene, with
// frames between them, so that the field, its creatures, spells and commands meet whatever the
// server may send. Input: records of a u16 opcode (taken among the battle's replies), a u16 body
// length and the body (little-endian; the last record takes what is left); after each record a
// frame of 0.05 s, after the last the frames of a long turn. Seeds: the sample battle of each
// battle type and guild fights (devserver/seeds.py --battle).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "dal/FrontServer.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Scene.h"
#include "scene/Monitor.h"
#include "scene/game/GameScene.h"
#include "support/FuzzArt.h"
#include "support/FuzzFrames.h"
#include "support/FuzzRecords.h"
#include "support/ReplyFeed.h"
#include "support/ReplyRecords.h"
#include "testing/TestClock.h"

namespace {

constexpr std::array<std::uint16_t, 20> BattleReplies = {501, 504, 502, 506, 510, 513, 514, 520, 521,  530,
                                                         508, 503, 509, 512, 537, 540, 535, 1764, 1766, 1756};
constexpr float Frame = 0.05f;
constexpr int SettleFrames = 300;  // longer than a spell's time-out

std::uint16_t battleOpcode(std::uint16_t opcode) {
    if (std::find(BattleReplies.begin(), BattleReplies.end(), opcode) != BattleReplies.end()) return opcode;
    return BattleReplies[opcode % BattleReplies.size()];
}

// A record's reply, then a frame.
void play(std::uint16_t opcode, const std::uint8_t* body, std::size_t size) {
    support::dispatchReply(*dal::FrontServer::getInstance(), battleOpcode(opcode), body, size);
    support::undrawn([] { engine::testing::TestClock::step(Frame); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!support::sampleTablesParsed()) __builtin_trap();
    engine::Files::getInstance()->setSearchPaths({GAME_DATA_DIR "/app/image", GAME_DATA_DIR "/app"});
    dal::FrontServer* session = dal::FrontServer::getInstance();
    if (!session) __builtin_trap();
    engine::Director::getInstance()->replaceScene(scene::GameScene::scene(1));
    engine::testing::TestClock::step(Frame);
    support::forEachReplyRecord(data, size, shared::bind(&play));
    // the scene as the input left it is drawn once, in the last of these frames
    support::undrawn([] {
        for (int i = 1; i < SettleFrames; ++i) engine::testing::TestClock::step(Frame);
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
