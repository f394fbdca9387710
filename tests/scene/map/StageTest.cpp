/*
 * Runs a map stage through frames and taps and checks which units become nodes, how the player
 * walks, how the camera follows, and what a tap on the prize box or automatic walking does.
 * units() supplies the map's units, openMap() brings the scene up, TestClock moves time on, and
 * TouchInput taps at screen points. What the game sends is read with bodiesOf() and compared as
 * hex text.
 */
#include "scene/map/Stage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "MapSession.h"
#include "dal/Map.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/MapUnitInfo.h"
#include "scene/map/AutoMoveEffect.h"
#include "scene/map/BigPrizeBox.h"
#include "scene/map/MapScene.h"
#include "scene/map/Monster.h"
#include "scene/map/Player.h"
#include "shared/function.h"
#include "support/LogLines.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"

namespace {

using scene::map::Stage;

// Gives the float's four bytes in memory order as eight hex digits, so 600.0f (0x44160000) becomes
// "00001644" on a little-endian machine. The ninth char of text holds the closing null.
std::string floatHex(float value) {
    unsigned char bytes[4];
    std::memcpy(bytes, &value, 4);
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", bytes[0], bytes[1], bytes[2], bytes[3]);
    return text;
}

struct Arrivals {
    void first() { names.push_back("first"); }
    void second() { names.push_back("second"); }
    std::vector<std::string> names;
};

// The own player, a patrolling wolf far away, the final wolf king, a silver box, the big prize
// box, a prop, a building and a teleport.
class StageTest : public maptest::MapSession {
protected:
    // The ids stand out of order here, so the ascending ids the first test expects cannot come
    // from the order of this list.
    std::string units() const override {
        return R"([{"id": 30, "type": 6, "tplid": 1, "x": 50, "y": 50},
                   {"id": 27, "type": 12, "tplid": 4, "x": 1500, "y": 100},
                   {"id": 26, "type": 9, "x": 1500, "y": 1100},
                   {"id": 25, "type": 1, "x": 100, "y": 1100},
                   {"id": 24, "type": 3, "tplid": 3, "x": 1400, "y": 1000},
                   {"id": 23, "type": 10, "uid": 1001, "x": 300, "y": 600},
                   {"id": 22, "type": 3, "tplid": 2, "x": 1300, "y": 200},
                   {"id": 31, "type": 5, "x": 800, "y": 1100}])";
    }
};

TEST_F(StageTest, UnitsAreMadeByTypeInIdOrderAfterTheStage) {
    // openMap() is not used here: after two frames the stage exists but its units do not, and the
    // test needs to see that moment.
    engine::Director::getInstance()->replaceScene(scene::MapScene::scene());
    engine::testing::TestClock::runFrames(2);
    mapScene = engine::testing::findByType<scene::MapScene>(engine::testing::runningScene());
    ASSERT_NE(stage(), nullptr);
    EXPECT_TRUE(stage()->getUnits().empty()) << "the units come 0.05 s after the stage";
    engine::testing::TestClock::advance(0.1f);
    std::vector<std::uint32_t> ids;
    for (const auto& [id, node] : stage()->getUnits()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{22, 23, 24, 25, 26, 27, 31}));
    EXPECT_TRUE(support::logged("create map unit type=3, uqid=22, {1300.000000,200.000000}"));
    EXPECT_TRUE(support::logged("create map unit type=6, uqid=30, {50.000000,50.000000}")) << "logged, no node";
    ASSERT_NE(stage()->getPlayer(), nullptr);
    EXPECT_EQ(stage()->getPlayer()->getSpeed(), 180);
    EXPECT_NE(stage()->findBigPrizeBox(), nullptr);
    EXPECT_TRUE(stage()->checkHasProp());
}

TEST_F(StageTest, ATapWalksAroundTheRockAndTheArrivalSendsTheMove) {
    ASSERT_NE(openMap(), nullptr);
    scene::map::Player* player = stage()->getPlayer();
    ASSERT_NE(player, nullptr);
    // The result is dropped; the exact comparison at the end relies on bodies read here not being
    // returned again.
    bodiesOf(601);
    const engine::Point target(1300, 600);
    engine::testing::TouchInput::tap(onScreen(stage(), target));
    bool throughRock = false;
    bool turned = false;
    // The cap of 600 frames is 10 s of game time, so a player who never arrives fails the check
    // below instead of looping forever.
    for (int frame = 0; frame < 600 && player->isMoving(); ++frame) {
        engine::testing::TestClock::step(1.0f / 60);
        const engine::Point at = player->getPosition();
        // The straight line from (300, 600) to (1300, 600) would cross this box, so a walk that
        // ignored the rock would set throughRock.
        throughRock |= at.x > 601 && at.x < 999 && at.y > 401 && at.y < 799;
        turned |= player->getDirection() != scene::map::DIRECTION_RIGHT;
    }
    EXPECT_FALSE(player->isMoving());
    EXPECT_FALSE(throughRock);
    EXPECT_TRUE(turned) << "the path bends round the rock";
    EXPECT_NEAR(player->getPositionX(), target.x, 0.01);
    EXPECT_NEAR(player->getPositionY(), target.y, 0.01);
    // The body is x then y as raw floats. Exactly one is expected, so the turning points of the
    // path must not be sent on their own.
    EXPECT_EQ(bodiesOf(601), (std::vector<std::string>{floatHex(1300) + floatHex(600)}));
}

TEST_F(StageTest, ASecondWalkDropsTheFirstArrivalAndAStoppedPlayerStaysPut) {
    ASSERT_NE(openMap(), nullptr);
    scene::map::Player* player = stage()->getPlayer();
    Arrivals arrivals;
    const shared::function<void()> one = shared::bind(&Arrivals::first, &arrivals);
    const shared::function<void()> two = shared::bind(&Arrivals::second, &arrivals);
    // No clock step lies between the two walks, so the second replaces the first before the player
    // has moved.
    stage()->movePlayer(engine::Point(400, 600), &one);
    stage()->movePlayer(engine::Point(300, 700), &two);
    engine::testing::TestClock::advance(2);
    EXPECT_EQ(arrivals.names, (std::vector<std::string>{"second"}));
    player->stopMove();
    stage()->movePlayer(engine::Point(500, 600), nullptr);
    engine::testing::TestClock::advance(2);
    EXPECT_NEAR(player->getPositionX(), 300, 0.01) << "a walk after stopMove is ignored";
}

TEST_F(StageTest, TheCameraFollowsThePlayerWithinTheBackground) {
    ASSERT_NE(openMap(), nullptr);
    const engine::Size window = engine::Director::getInstance()->getWindowSize();
    // The expected position is half the window minus the view point, held between window minus
    // background and 0. With a 1600 by 1200 background, view (0, 0) would give half the window and
    // is held at 0, while (800, 600) needs no limit.
    struct Case {
        engine::Point view;
        engine::Point expected;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}},
        {{1600, 1200}, {window.width - 1600, window.height - 1200}},
        {{800, 600}, {window.width / 2 - 800, window.height / 2 - 600}},
    };
    for (const Case& c : cases) {
        stage()->setViewPoint(c.view, 0);
        EXPECT_NEAR(stage()->getPositionX(), c.expected.x, 0.01) << c.view.x;
        EXPECT_NEAR(stage()->getPositionY(), c.expected.y, 0.01) << c.view.y;
    }
    stage()->movePlayer(engine::Point(1100, 700), nullptr);
    engine::testing::TestClock::advance(8);
    const engine::Point seen = onScreen(stage(), stage()->getPlayer()->getPosition());
    EXPECT_NEAR(seen.x, window.width / 2, 1);
    EXPECT_NEAR(seen.y, window.height / 2, 1);
}

TEST_F(StageTest, ATapOnTheBigPrizeBoxOpensItInsteadOfWalking) {
    ASSERT_NE(openMap(), nullptr);
    scene::map::BigPrizeBox* box = stage()->findBigPrizeBox();
    ASSERT_NE(box, nullptr);
    bodiesOf(610);
    const engine::Point onBox = box->getMainSprite()->convertToWorldSpace(engine::Point(10, 10));
    bool claimed = false;
    for (const auto& offer : engine::testing::TouchInput::tap(onBox).offers)
        claimed |= offer.handler == stage() && offer.claimed;
    EXPECT_TRUE(claimed);
    EXPECT_FALSE(stage()->getPlayer()->isMoving());
    // 1A000000 is 26 as a little-endian 32-bit number, the unit id of the box in units().
    EXPECT_EQ(bodiesOf(610), (std::vector<std::string>{"1A000000"})) << "the contents are asked for";
}

TEST_F(StageTest, AutomaticWalkingTakesTheNonFinalMonsterFirst) {
    ASSERT_NE(openMap(), nullptr);
    scene::map::Monster* nearest = stage()->findNearestMonster();
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest->getInfo()->unitId, 22u) << "the patrolling wolf, though the wolf king is as near";
    // The flag is set before the event fires, so the event's handlers find autoMove already true.
    dal::gMap->autoMove = true;
    dal::gMap->autoMoveEvent.trigger();
    ASSERT_NE(stage()->getAutoMoveEffect(), nullptr);
    EXPECT_TRUE(stage()->getAutoMoveEffect()->isVisible());
    EXPECT_TRUE(stage()->getPlayer()->isMoving());
    engine::testing::TouchInput::tap(onScreen(stage(), engine::Point(300, 300)));
    EXPECT_FALSE(dal::gMap->autoMove) << "a touch stops automatic walking";
    EXPECT_FALSE(stage()->getAutoMoveEffect()->isVisible());
    EXPECT_TRUE(stage()->getPlayer()->isMoving()) << "and the tap still walks";
}

}  // namespace
