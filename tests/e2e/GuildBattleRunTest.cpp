// The guild battle played against the game server's own guild battle: the battle scene opened on
// the guild type asks for its fights one after the other; each plays its waves to its stop, and
// after the last one the end (the fights won) and the story's closed state arrive.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dal/Game.h"
#include "dal/Guild.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Scene.h"
#include "scene/game/GameScene.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"
#include "support/ServiceFixture.h"
#include "support/TableSet.h"
#include "testing/TestClock.h"

namespace {

constexpr double BattleSeconds = 60;
constexpr int GuildBattle = 11;
constexpr int Fights = 2;

struct Seen {
    void onStop(entities::TeamType, bool won, const std::vector<entities::DropItem>&) { wins += won ? 1 : 0; ++stops; }
    void onWave() { ++waves; }
    void onGameOver(std::uint16_t value) { over = value; }
    int stops = 0;
    int wins = 0;
    int waves = 0;
    int over = -1;
    shared::AutoObserver observer;
};

class GuildBattleRunTest : public support::ServiceFixture {
protected:
    std::string character() const override { return R"({"uid": 1001, "guild_id": 7, "guild_name": "Owls"})"; }
    std::string startState() const override {
        return R"({"step": 22, "flags": [26], "guild_battle": {"fights": 2}})";
    }
    void SetUp() override {
        support::ServiceFixture::SetUp();
        // The copied tables hold no art: the sample art is found beside them.
        engine::Files::getInstance()->setSearchPaths({support::sampleDir() + "image", support::sampleDir()});
    }
    void TearDown() override {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        engine::testing::TestClock::runFrames(2);
        support::ServiceFixture::TearDown();
    }
};

TEST_F(GuildBattleRunTest, EveryFightPlaysItsWavesAndTheLastOneEndsTheBattle) {
    Seen seen;
    dal::gGame->gameStopEvent.attach(shared::bind_observer(&Seen::onStop, &seen, seen.observer));
    dal::gGame->waveUpdateEvent.attach(shared::bind_observer(&Seen::onWave, &seen, seen.observer));
    dal::gGuild->guildStoryGameOverEvent.attach(shared::bind_observer(&Seen::onGameOver, &seen, seen.observer));
    engine::Director::getInstance()->replaceScene(scene::GameScene::scene(GuildBattle));
    // The end arrives with the last fight's stop, which the scene plays after its last turn.
    ASSERT_TRUE(server.runUntil([&] { return seen.over >= 0 && dal::gGuild->m_storyState == 5 && seen.stops == Fights; },
                                BattleSeconds))
        << "the battle did not end: " << seen.stops << " fights stopped";
    deliver("");
    EXPECT_EQ(seen.stops, Fights);
    EXPECT_EQ(seen.wins, Fights);
    EXPECT_EQ(seen.waves, 3 * Fights) << "three waves a fight";
    EXPECT_EQ(seen.over, Fights) << "the end names the fights won";
}

}  // namespace
