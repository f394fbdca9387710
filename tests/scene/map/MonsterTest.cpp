/*
 * Checks how a map monster notices, chases, attacks, patrols, returns home and talks, and how this
 * depends on the stage's AI switch, the map's Lua script and the server's messages. The fixtures
 * differ mainly in units(), because the distances between monster, home and player decide which
 * state follows. Tests place the nodes with setPosition(), let the test clock run so that the
 * monsters update, and then read the state or the requests sent. Unit 22 is the wolf, 24 the wolf
 * king and 25 the hermit throughout.
 */
#include "scene/map/Monster.h"

#include <gtest/gtest.h>

#include "MapSession.h"
#include "dal/Game.h"
#include "dal/Map.h"
#include "engine/Scene.h"
#include "entities/MapUnitMonsterInfo.h"
#include "scene/map/MapScene.h"
#include "scene/map/MapScript.h"
#include "scene/map/Player.h"
#include "scene/map/Stage.h"
#include "scene/map/UISpeakPanal.h"
#include "engine/Label.h"
#include "support/LogLines.h"
#include "testing/TestClock.h"

#include <lua.hpp>

namespace {

using scene::map::Monster;

// The own player at (300, 600), the patrolling wolf 200 to its right, the wolf king far away and
// the hermit NPC far up.
class MonsterTest : public maptest::MapSession {
protected:
    std::string units() const override {
        return R"([{"id": 22, "type": 3, "tplid": 2, "x": 500, "y": 600},
                   {"id": 23, "type": 10, "uid": 1001, "x": 300, "y": 600},
                   {"id": 24, "type": 3, "tplid": 3, "x": 1400, "y": 1100},
                   {"id": 25, "type": 3, "tplid": 5, "x": 100, "y": 1100}])";
    }
    Monster* monster(std::uint32_t id) const { return dynamic_cast<Monster*>(stage()->findUnit(id)); }
    // On an error Lua leaves its message on top of the stack, which is printed here. ASSERT_EQ in
    // a helper leaves the helper only, so the calling test goes on after a failed script.
    void runScript(const char* code) const {
        lua_State* state = stage()->getMapScript()->getState();
        ASSERT_EQ(luaL_dostring(state, code), 0) << lua_tostring(state, -1);
    }
};

TEST_F(MonsterTest, TheWolfChasesTheScriptStagesItsFirstAttackAndTheFightFollows) {
    ASSERT_NE(openMap(), nullptr);
    Monster* wolf = monster(22);
    scene::map::Player* player = stage()->getPlayer();
    ASSERT_NE(wolf, nullptr);
    bodiesOf(610);
    engine::testing::TestClock::advance(0.1f);
    // The wolf starts 200 away from the player, inside its notice range.
    EXPECT_EQ(wolf->getState(), Monster::STATE_CHASE) << "noticed within 220";
    ASSERT_TRUE(engine::testing::TestClock::runUntil([&] { return !stage()->isAiEnabled(); }, 200))
        << "the script paused the monsters on the first attack";
    EXPECT_TRUE(player->canWalk()) << "the script's scene only halts the player";
    EXPECT_FALSE(wolf->hasAttacked());
    engine::testing::TestClock::advance(1);
    EXPECT_FALSE(wolf->hasAttacked()) << "paused monsters do not engage";
    // Nothing else in this test switches the monsters back on, so without this call the wolf would
    // never engage.
    runScript("map_resumeAllMonster()");
    ASSERT_TRUE(engine::testing::TestClock::runUntil([&] { return wolf->hasAttacked(); }, 100));
    EXPECT_TRUE(player->isEngaged());
    EXPECT_FALSE(player->canWalk());
    // The wolf's id 22 is 0x16, written low byte first. The single entry also shows that the
    // staged first attack sent no request of its own.
    EXPECT_EQ(bodiesOf(610), (std::vector<std::string>{"16000000"}));
}

TEST_F(MonsterTest, TheWolfKingWaitsToBeTheLastMonster) {
    ASSERT_NE(openMap(), nullptr);
    // Off while the player is moved 100 beside the king, so that no monster acts on a
    // half-finished arrangement.
    stage()->setAiEnabled(false);
    Monster* king = monster(24);
    stage()->getPlayer()->setPosition(king->getPosition() + engine::Point(100, 0));
    stage()->setAiEnabled(true);
    engine::testing::TestClock::advance(0.5f);
    EXPECT_EQ(king->getState(), Monster::STATE_IDLE) << "the wolf is still on the map";
    bodiesOf(609);
    deliver(R"({"message": "map_unit_remove", "id": 22})");
    ASSERT_TRUE(engine::testing::TestClock::runUntil([&] { return king->getState() == Monster::STATE_ATTACK; }, 100));
    stage()->setAiEnabled(false);  // no battle in this test
    // 0x19 is 25, the hermit. The king attacks only now that the wolf is gone, and the script's
    // request is already out by then.
    EXPECT_EQ(bodiesOf(609), (std::vector<std::string>{"19000000"})) << "the script sent the hermit away first";
    deliver("");
    EXPECT_EQ(stage()->findUnit(25), nullptr) << "the server's removal takes the hermit away";
}

TEST_F(MonsterTest, RemovingTheOwnPlayerLeavesNothingPointingAtIt) {
    ASSERT_NE(openMap(), nullptr);
    engine::testing::TestClock::advance(0.1f);
    ASSERT_NE(monster(22)->getTarget(), nullptr);
    deliver(R"({"message": "map_unit_remove", "id": 23})");
    EXPECT_EQ(stage()->getPlayer(), nullptr);
    EXPECT_EQ(monster(22)->getTarget(), nullptr);
    EXPECT_EQ(stage()->getActionByTag(scene::map::Stage::kFollowTag), nullptr);
    // Lets the monsters update for a second without a player, which would bring out a pointer left
    // behind.
    engine::testing::TestClock::advance(1);
    stage()->onUnitAdd(monster(22)->getInfo());
    // Four units were placed and the player has gone, which leaves three; announcing the wolf
    // again must not make it four.
    EXPECT_EQ(stage()->getUnits().size(), 3u) << "a unit already shown gets no second node";
}

// The wolf far from the own player, so that no attack is near.
class FarWolfTest : public MonsterTest {
protected:
    std::string units() const override {
        return R"([{"id": 22, "type": 3, "tplid": 2, "x": 1300, "y": 200},
                   {"id": 23, "type": 10, "uid": 1001, "x": 300, "y": 600}])";
    }
};

TEST_F(FarWolfTest, ALuredWolfTurnsHomeAndIgnoresThePlayerUntilThere) {
    ASSERT_NE(openMap(), nullptr);
    Monster* wolf = monster(22);
    scene::map::Player* player = stage()->getPlayer();
    // Stops any patrol and puts the wolf exactly on its home at (1300, 200), so that the distance
    // to the player is the full 200 and not whatever a random walk left.
    wolf->halt();
    wolf->setPosition(wolf->getHome());
    player->setPosition(engine::Point(1100, 200));  // within 220, beyond 140
    engine::testing::TestClock::advance(0.1f);
    ASSERT_EQ(wolf->getState(), Monster::STATE_CHASE);
    // About 447 from where the wolf is put next, and so out of its notice: what is tested is the
    // turn for home, not a chase.
    player->setPosition(engine::Point(1500, 1100));
    wolf->halt();
    wolf->setPosition(engine::Point(1300, 700));  // 500 from home
    engine::testing::TestClock::advance(0.1f);
    EXPECT_EQ(wolf->getState(), Monster::STATE_HOME);
    // Only 20 away, where an idle wolf would give chase. One on its way home must not, or the
    // player could lure it ever farther.
    player->setPosition(wolf->getPosition() + engine::Point(20, 0));
    engine::testing::TestClock::advance(0.2f);
    EXPECT_EQ(wolf->getState(), Monster::STATE_HOME) << "the player beside it is ignored";
    EXPECT_TRUE(engine::testing::TestClock::runUntil([&] { return wolf->getState() == Monster::STATE_IDLE; }, 600))
        << "home again";
    EXPECT_NEAR(wolf->getPositionX(), wolf->getHome().x, 3.2);
    EXPECT_NEAR(wolf->getPositionY(), wolf->getHome().y, 3.2);
    EXPECT_FALSE(wolf->hasAttacked());
}

// Wolves whose homes the server put where no whole-number patrol box reaches, and one next to them.
class OutlandWolfTest : public MonsterTest {
protected:
    std::string units() const override {
        // Unit 22 is out of reach in x and 26 in y, so both axes are covered: -3e9 lies below the
        // smallest 32-bit integer, -2147483648, and 1e30 is beyond 64 bits as well. Unit 27 is the
        // counterpart with an ordinary home.
        return R"([{"id": 22, "type": 3, "tplid": 2, "x": 1e30, "y": 200},
                   {"id": 26, "type": 3, "tplid": 2, "x": 500, "y": -3e9},
                   {"id": 27, "type": 3, "tplid": 2, "x": 1300, "y": 200},
                   {"id": 23, "type": 10, "uid": 1001, "x": 300, "y": 600}])";
    }
};

TEST_F(OutlandWolfTest, AHomeOutOfReachGivesNoPatrolWhileANearOneWalks) {
    ASSERT_NE(openMap(), nullptr);
    struct Case {
        std::uint32_t id;
        bool walks;
    };
    for (const Case& wolfCase : {Case{22, false}, Case{26, false}, Case{27, true}}) {
        SCOPED_TRACE(wolfCase.id);
        Monster* wolf = monster(wolfCase.id);
        ASSERT_NE(wolf, nullptr);
        ASSERT_EQ(wolf->getState(), Monster::STATE_IDLE);
        // Removes a patrol that may already run, so that a move found afterwards can only come
        // from randomMove().
        wolf->halt();
        engine::logcapture::clear();
        wolf->randomMove(0);
        EXPECT_EQ(wolf->getActionByTag(scene::map::Creature::TAG_MOVE) != nullptr, wolfCase.walks);
        // Exactly one of the two must happen: a move, or the log line that says why there is none.
        EXPECT_EQ(support::logged("monster " + std::to_string(wolfCase.id) + " has its home out of reach, no patrol"),
                  !wolfCase.walks);
    }
}

// The own player beside the hermit, the wolf king far away.
class NpcTest : public MonsterTest {
protected:
    std::string units() const override {
        return R"([{"id": 23, "type": 10, "uid": 1001, "x": 150, "y": 1100},
                   {"id": 24, "type": 3, "tplid": 3, "x": 1400, "y": 1100},
                   {"id": 25, "type": 3, "tplid": 5, "x": 100, "y": 1100}])";
    }
};

TEST_F(NpcTest, TheHermitTalksOnceThenFollowsAndSaysItsLines) {
    ASSERT_NE(openMap(), nullptr);
    Monster* hermit = monster(25);
    ASSERT_NE(hermit, nullptr);
    // The player starts 50 from the hermit, so the meeting has already taken place while the map
    // opened.
    EXPECT_EQ(hermit->getState(), Monster::STATE_MET);
    EXPECT_TRUE(hermit->getMonsterInfo()->flag) << "the first meeting is the talk";
    // 350 more to the right: the hermit has to start running to keep up.
    stage()->getPlayer()->setPosition(engine::Point(500, 1100));
    engine::testing::TestClock::advance(1.1f);
    EXPECT_TRUE(hermit->isRunning()) << "the script made it follow";
    scene::map::UISpeakPanal* speech = hermit->getSpeech();
    // Waits for the current line to end and then for the next to begin, so that the times below
    // count from the start of a line. 4.1 s later it is hidden, and after 2 s more, at 6.1 s, the
    // following line shows.
    ASSERT_TRUE(engine::testing::TestClock::runUntil([&] { return !speech->isVisible(); }, 400));
    ASSERT_TRUE(engine::testing::TestClock::runUntil([&] { return speech->isVisible(); }, 400));
    const std::string first = speech->getLabel()->getText();
    engine::testing::TestClock::advance(4.1f);
    EXPECT_FALSE(speech->isVisible()) << "each line shows for 4 s";
    engine::testing::TestClock::advance(2);
    EXPECT_TRUE(speech->isVisible());
    const std::string next = speech->getLabel()->getText();
    EXPECT_NE(next, first) << "the next line 6 s later";
    // Accepts the two lines in either order, since the test joins in at an unknown point of the
    // sequence.
    for (const std::string& line : {first, next})
        EXPECT_TRUE(line == "The wolves came from the north." || line == "Keep to the path.") << line;
}

// The wolf king alone beside the own player, within attack reach, as the map comes back from the
// fight the king won.
class LostFightTest : public MonsterTest {
protected:
    // Frames of 1/60 s: well past the hold.
    static constexpr int kHoldFrames = 60 * 8;

    std::string units() const override { return "[" + std::string(King) + ", " + Self + "]"; }
    void SetUp() override {
        // The session comes first and the lost fight is written into it afterwards, but still
        // before openMap() builds the king.
        MonsterTest::SetUp();
        dal::gMap->foughtUnit = 24;
        dal::gGame->win = false;
    }
    Monster* king() const { return monster(24); }

    // Written as full messages because they serve twice: as entries of units() at the login and as
    // the unit messages that follow a reload.
    static constexpr const char* King = R"({"message": "map_unit", "id": 24, "type": 3, "tplid": 3, "x": 400, "y": 600})";
    static constexpr const char* Self = R"({"message": "map_unit", "id": 23, "type": 10, "uid": 1001, "x": 300, "y": 600})";
};

TEST_F(LostFightTest, TheWinnerHoldsOffThroughAReloadUntilItsGraceIsOver) {
    ASSERT_NE(openMap(), nullptr);
    engine::testing::TestClock::advance(1);
    EXPECT_FALSE(king()->hasAttacked()) << "the player has time for the advice and the exit";
    // The reload comes first and the units after it, so that they land on the rebuilt stage.
    // king() looks its node up at each call, as the one from before the reload is no longer on the
    // stage.
    deliver(std::string(R"({"message": "map_reload", "map_id": 1, "story": 1, "x": 300, "y": 600}, )") + King + ", " + Self);
    ASSERT_TRUE(engine::testing::TestClock::runUntil([&] { return king() && stage()->getPlayer(); }, kHoldFrames));
    engine::testing::TestClock::advance(2);
    EXPECT_FALSE(king()->hasAttacked()) << "the rebuilt king is the same monster and still holds off";
    EXPECT_TRUE(engine::testing::TestClock::runUntil([&] { return king()->hasAttacked(); }, kHoldFrames))
        << "the grace is over";
}

TEST_F(LostFightTest, WalkingOutOfItsNoticeEndsTheHold) {
    ASSERT_NE(openMap(), nullptr);
    scene::map::Player* player = stage()->getPlayer();
    engine::testing::TestClock::advance(0.5f);
    ASSERT_FALSE(king()->hasAttacked());
    // 10 beyond the notice range. The 0.2 s that follow are needed for the king to update and see
    // the player gone before it is put back at 100.
    player->setPosition(king()->getPosition() + engine::Point(Monster::kMonsterNotice + 10, 0));
    engine::testing::TestClock::advance(0.2f);
    player->setPosition(king()->getPosition() + engine::Point(100, 0));
    // 60 frames are 1 s. In the test above the king still holds off after 1 s and another 2 s, so
    // an attack this early can only mean that walking away ended the hold.
    EXPECT_TRUE(engine::testing::TestClock::runUntil([&] { return king()->hasAttacked(); }, 60))
        << "back within reach, the king fights again well before the grace would end";
}

}  // namespace
