// An activity stage played against the game server's own records: the entry takes a run and the
// stage's energy, the battle plays to its stop, and the runs left and the energy the client holds
// afterwards are the server's.

#include <gtest/gtest.h>

#include <string>

#include "dal/Character.h"
#include "dal/Story.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "entities/ActiveGroupInfo.h"
#include "scene/game/GameScene.h"
#include "shared/function.h"
#include "support/BattleStop.h"
#include "support/ServiceFixture.h"
#include "testing/TestClock.h"

namespace {

constexpr double BattleSeconds = 20;
constexpr std::uint16_t GoldRush = 1;  // three runs a day, five energy a run

class ActiveStageRunTest : public support::ServiceFixture {
protected:
    std::string character() const override { return R"({"uid": 1001, "energy": 60})"; }
    std::string startState() const override {
        return R"({"step": 22, "flags": [26], "active_records": [{"id": 1, "mode": 1, "used": 1}]})";
    }
    void TearDown() override {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        engine::testing::TestClock::runFrames(2);
        support::ServiceFixture::TearDown();
    }
    static int runsLeft() {
        for (const entities::ActiveInfo& stage : dal::gStory->actives)
            if (stage.tpl->activeId == GoldRush) return stage.runsLeft;
        return -1;
    }
    void fetchList() {
        dal::gStory->fetchActiveList(shared::bind(&ActiveStageRunTest::onList, this));
        deliver("");
    }
    void onList(const dal::Story::ActiveList&) { ++lists; }
    int lists = 0;
};

TEST_F(ActiveStageRunTest, ARunPlayedIsARunAndItsEnergyLess) {
    fetchList();
    ASSERT_EQ(lists, 1);
    EXPECT_EQ(runsLeft(), 2) << "one of three used";
    support::BattleStop stop;
    engine::Director::getInstance()->replaceScene(scene::GameScene::scene(2));
    dal::gStory->activeEnter(GoldRush);
    ASSERT_TRUE(server.runUntil([&] { return stop.stopped && runsLeft() == 1; }, BattleSeconds))
        << "the stage's run was not counted";
    deliver("");
    EXPECT_EQ(stop.listed, (support::BattleStop::Listed{{1, 200}, {5, 60}})) << "the stage row's gold and experience";
    EXPECT_EQ(dal::gCharacter->energy, 55u) << "the stage's five energy";
}

}  // namespace
