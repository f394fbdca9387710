/*
 * Plays whole sample battles, and single turns step by step, and checks their results and their
 * timing on the test clock. GameTest starts battles through the server and lets Moments note when
 * turns, stops, leaves and failures come. TurnTimingTest places creatures by packets, holds the
 * field while a turn's commands arrive and then ticks it by hand, so that starts can be checked to
 * a few hundredths of a second. In both, deliver hands back the requests sent since it was last
 * called, and these are counted by opcode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "dal/Game.h"
#include "dal/Map.h"
#include "dal/Story.h"
#include "engine/AnimationCache.h"
#include "engine/Array.h"
#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "entities/GameCreatureInfo.h"
#include "entities/GameInfo.h"
#include "scene/MessageQueue.h"
#include "scene/SceneMgr.h"
#include "scene/game/BattleBench.h"
#include "scene/game/Creature.h"
#include "scene/game/Game.h"
#include "scene/game/GameScene.h"
#include "scene/game/Monster.h"
#include "scene/game/Player.h"
#include "scene/game/Spell.h"
#include "scene/game/UISettlement.h"
#include "scene/game/guild/UIGuildStoryLayer.h"
#include "shared/AutoObserver.h"
#include "shared/Retainer.h"
#include "shared/function.h"
#include "support/LogLines.h"
#include "testing/Lifetimes.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"

namespace {

using scene::game::Creature;

// When the battle's moments came, on the test clock.
struct Moments {
    void onTurnBegin(std::uint16_t, entities::TeamType) { turnBegins.push_back(scenetest::BattleBench::now()); }
    void onTurnEnd(std::uint16_t) { turnEnds.push_back(scenetest::BattleBench::now()); }
    void onStop(entities::TeamType, bool, const std::vector<entities::DropItem>&) { stop = scenetest::BattleBench::now(); }
    // The time is that of the latest leave, and the count shows whether a battle left more than
    // once.
    void onLeave() { leave = scenetest::BattleBench::now(); ++leaves; }
    void onFail(entities::GameType type) { fails.push_back(type); }
    std::vector<double> turnBegins, turnEnds;
    // A value of -1 means that the moment has not come yet, so tests wait for a value of at least
    // 0.
    double stop = -1, leave = -1;
    int leaves = 0;
    std::vector<entities::GameType> fails;
};

// Serves as the tolerance for measured times, because playUntil looks at the battle only between
// frames.
constexpr double Frame = 0.06;  // the pump's frame and one tick

class GameTest : public scenetest::BattleBench {
public:
    // Public because the tests are derived classes, and C++ does not let them form
    // &GameTest::openOnStart for a protected member.
    void openOnStart() { engine::Director::getInstance()->replaceScene(scene::GameScene::scene(0)); }

protected:
    void SetUp() override {
        BattleBench::SetUp();
        dal::Game* game = dal::gGame;
        game->turnBeginEvent.attach(shared::bind(&Moments::onTurnBegin, &moments));
        game->turnEndEvent.attach(shared::bind(&Moments::onTurnEnd, &moments));
        game->gameStopEvent.attach(shared::bind(&Moments::onStop, &moments));
        game->gameFailEvent.attach(shared::bind(&Moments::onFail, &moments));
    }
    // The listener belongs to the field now running, so call this after a scene is opened and
    // again for each new scene.
    void watchLeave() { field()->leaveEvent.attach(shared::bind(&Moments::onLeave, &moments)); }
    Moments moments;
};

TEST_F(GameTest, AMapMonstersSampleBattlePlaysToItsStopAndLeavesForTheMap) {
    // The scene opens on the start, with its battle running: the start is not played again.
    dal::gGame->gameStartEvent.once(shared::bind(&GameTest::openOnStart, this));
    dal::gMap->autoFight = true;  // the map's kept choice: the hero asks for it on entering
    dal::gMap->interact(21);
    ASSERT_TRUE(playUntil([&] { return field() && at(2, 1); }));
    ASSERT_FALSE(support::logged("Game::restartGame..............."));
    watchLeave();
    scene::game::Game* game = field();
    EXPECT_EQ(game->gameType, entities::GAME_STORY);
    ASSERT_NE(game->script, nullptr) << "the story battle's script";
    ASSERT_NE(game->hero, nullptr);
    dal::gGame->castSpell(0);
    ASSERT_TRUE(playUntil([] { return dal::gGame->autoFight; })) << "auto fight asked (507) and granted (508)";

    // Retained so that the ally can still be asked for its parent after the field has dropped it.
    shared::Retainer swordsman(at(1, 2));
    double slotFreed = -1, bodyGone = -1;
    ASSERT_TRUE(playUntil([&] {
        auto* body = static_cast<Creature*>(swordsman.get());
        // The times are taken once, at the first frame where the change is seen. Once the slot is
        // known to be free, at is no longer called, so the field is not needed for it while the
        // scene is being left.
        if (slotFreed < 0 && at(1, 2) == nullptr) slotFreed = now();
        if (bodyGone < 0 && body->getParent() == nullptr) bodyGone = now();
        return moments.stop >= 0 && game->settlement != nullptr && moments.leaves > 0;
    }));
    // Copied first, because the frames run by deliver below leave the scene and the field may go
    // with it.
    const std::size_t removed = game->removed->size();
    const bool heroStands = game->hero != nullptr;
    const std::vector<std::string> requests = deliver("");  // frames: the scene is left meanwhile

    EXPECT_EQ(removed, 3u);
    EXPECT_TRUE(heroStands);
    EXPECT_NEAR(bodyGone - slotFreed, 1.3, Frame) << "the slot is free at once, the body fades after 1.3 s";
    ASSERT_EQ(moments.turnEnds.size(), 5u);
    for (std::size_t i = 1; i < moments.turnBegins.size(); ++i) {
        // Turn begin i is compared with the end of the turn before it; the tiny allowance covers
        // rounding in the subtraction.
        EXPECT_GE(moments.turnBegins[i] - moments.turnEnds[i - 1], 0.7 - 1e-6) << "the pause after turn " << i;
    }
    EXPECT_NEAR(moments.leave - moments.stop, 0.7 + 2.3, Frame) << "settlement 0.7 s after the stop, the map 2.3 s later";
    EXPECT_EQ(scene::SceneMgr::currentScene, 4) << "back to the world map";
    EXPECT_TRUE(moments.fails.empty());

    // Nothing was delivered by the test until the battle was over, so this one list covers all of
    // its requests.
    EXPECT_EQ(countOf(requests, 522), 5) << "one turn end a turn";
    EXPECT_EQ(countOf(requests, 511), 1) << "the spell cast from the hero's bar, not the ally's";
    EXPECT_EQ(countOf(requests, 515), 1) << "the script paused once the hero was hurt";
    EXPECT_EQ(countOf(requests, 516), 1);
}

TEST_F(GameTest, EachActionAppliesOnceAndReplacedCreaturesStayAliveInRemoved) {
    // Opened as type 1 but started as type 6, so the running scene has to take over the type from
    // the start.
    openScene(1);
    startBattle(6);
    scene::game::Game* game = field();
    // The battle is over for the data and for the field: the game info is gone and the field has
    // stopped.
    ASSERT_TRUE(playUntil([&] { return dal::gGame->gameInfo == nullptr && game->stopped; }));
    EXPECT_EQ(game->gameType, 6) << "a restart takes the new type";
    EXPECT_EQ(game->removed->size(), 3u) << "the wolves replaced on grids 1 and 2 and the one driven off grid 32";
    // Taken out of the scene, yet still readable here, because the removed array keeps them.
    for (engine::Object* o : *game->removed) EXPECT_EQ(static_cast<Creature*>(o)->getParent(), nullptr);

    scene::game::Player* hero = game->hero;
    ASSERT_NE(hero, nullptr);
    // 300 - 30 - 25 leaves 245. A healing tick that came after the bite would leave more, so the
    // value also checks the order.
    EXPECT_EQ(hero->getHp(), 300u - 30 - 25) << "the healing tick came at the turn start, on full health; bite, howl";
    EXPECT_EQ(hero->getMp(), 30u);
    auto* ally = at(1, 8)->toPlayer();
    ASSERT_NE(ally, nullptr);
    EXPECT_EQ(ally->getHp(), 245u);
    EXPECT_EQ(ally->getMp(), 40u) << "60 + 20 - 40";
    EXPECT_EQ(at(2, 4)->getHp(), 100u) << "the immune hit took nothing; its own healing was capped";
    EXPECT_EQ(at(2, 1)->getHp(), 120u - 30);
    EXPECT_EQ(at(2, 2), nullptr) << "the king fell";
    EXPECT_EQ(game->boss, nullptr);
    EXPECT_EQ(at(2, 32), nullptr) << "the wolf moved onto grid 32 fell to the spell without commands";
    EXPECT_FALSE(support::loggedStartingWith("battle: spell")) << "every spell played";
}

TEST_F(GameTest, ALossLeavesAfterOneAndAHalfSecondsAndAStoryLossFailsOnce) {
    // A story loss of type 1 reports one failure and queues no message; type 10 reports none and
    // queues one.
    const struct {
        int type;
        int fails;
        int reopens;
    } cases[] = {{1, 1, 0}, {10, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        openScene(0);
        watchLeave();
        // Assigned in place, so the listeners bound to this object stay attached while the first
        // case's times and failures are forgotten.
        moments = Moments{};
        scene::MessageQueue* queue = scene::MessageQueue::getInstance();
        // Messages queued earlier are subtracted later, so only those this loss adds are counted.
        const std::size_t queued = queue->queuedMessages().size();
        // Winner 2 is the other team, which makes the battle a loss for the hero.
        startBattle(c.type, 2);
        ASSERT_TRUE(playUntil([&] { return moments.leaves > 0; }));
        EXPECT_NEAR(moments.leave - moments.stop, 0.7 + 1.5, Frame) << "settlement 0.7 s after the stop, left 1.5 s later";
        EXPECT_FALSE(field() && field()->win);
        EXPECT_EQ(static_cast<int>(moments.fails.size()), c.fails);
        EXPECT_EQ(static_cast<int>(queue->queuedMessages().size() - queued), c.reopens) << "the rivalry window reopens";
        // Lets the change of scene finish before the next case opens its own.
        engine::testing::TestClock::runFrames(2);
    }
}

TEST_F(GameTest, AGuildSceneOpenedBeforeItsFightRestartsPerStartStaysAfterAWinLeavesAfterALoss) {
    openScene(11);
    auto* overlay = engine::testing::findByType<scene::game::guild::UIGuildStoryLayer>(
        engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->getWaitingLayer()->isVisible()) << "waiting for the first fight";
    scene::game::Game* game = field();
    watchLeave();
    const std::string guild = R"(, "first_id": 0, "second_id": 9)";  // the own guild (none) fights first
    startBattle(11, 1, guild);
    ASSERT_TRUE(playUntil([&] { return moments.leaves == 1; }));
    // The field is the same object as before the fight, so the listener from watchLeave also
    // counts the second fight.
    EXPECT_EQ(field(), game) << "a won guild fight stays";
    EXPECT_TRUE(std::all_of(game->creatures.begin(), game->creatures.end(), [](Creature* c) { return c == nullptr; }));
    // Two teams of six grids make 12 slots, which stay in the list as null pointers.
    EXPECT_EQ(game->creatures.size(), 12u) << "cleared as a reset leaves it";
    EXPECT_EQ(game->removed->size(), 0u);

    // The same field takes the second start; with winner 2 the first guild, the hero's own, loses.
    startBattle(11, 2, guild);
    ASSERT_TRUE(playUntil([&] { return moments.leaves == 2; }));
    EXPECT_EQ(scene::SceneMgr::currentScene, 4) << "a lost fight leaves";
}

TEST_F(GameTest, ALostGuildFightAfterTheStoryEndedBuildsTheNextSceneOnce) {
    openScene(11);
    watchLeave();
    // The story's end and the lost fight are each a reason to leave, and together they must build
    // the world map only once.
    deliver(R"({"message": "guild_story_game_over", "value": 1})");
    // Cleared so that only lines from the fight onwards are counted.
    engine::logcapture::clear();
    startBattle(11, 2, R"(, "first_id": 0, "second_id": 9)");
    ASSERT_TRUE(playUntil([&] { return moments.leaves == 1; }));
    // Two more frames give a second build of the map time to show up in the log.
    engine::testing::TestClock::runFrames(2);
    const std::vector<std::string> lines = engine::logcapture::lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "world map"), 1);
    EXPECT_EQ(scene::SceneMgr::currentScene, 4);
}

TEST_F(GameTest, AStartSoonAfterAStopRestartsAndCancelsThePendingSettlementAndLeave) {
    openScene(0);
    watchLeave();
    startBattle(6);
    ASSERT_TRUE(playUntil([&] { return moments.stop >= 0; }));
    startBattle(6);  // within the 3 s before the leave
    // The wait ends early if a settlement appears. Otherwise it runs to 2.5 s after the stop, well
    // past the 0.7 s at which the old one was due.
    ASSERT_TRUE(playUntil([&] { return field()->settlement != nullptr || now() - moments.stop > 2.5; }, 5));
    EXPECT_EQ(field()->settlement, nullptr) << "the old settlement never shows";
    EXPECT_EQ(moments.leaves, 0) << "nor does the old battle leave mid-fight";
    EXPECT_EQ(scene::SceneMgr::currentScene, 5);
}

}  // namespace

namespace {

// When each spell's first hit landed after its turn began, and when the turn ended.
struct SpellStarts {
    void onHit(scene::game::Creature* target) {
        // Only the first hit on each target is kept, so later sections or spells cannot move its
        // time. The time counts from the turn's begin, which therefore has to be noted first.
        if (!hits.count(target->getMask())) hits[target->getMask()] = scenetest::BattleBench::now() - begin;
    }
    void onBegin(std::uint16_t, entities::TeamType) { begin = scenetest::BattleBench::now(); }
    void onEnd(std::uint16_t) { end = scenetest::BattleBench::now() - begin; }
    std::map<std::uint16_t, double> hits;
    // A begin of -1 means that no turn has begun; the test relies on this to see that a turn waits
    // for its end packet.
    double begin = -1, end = -1;
    shared::AutoObserver observer;
};

// Builds a spell with a single action on the target, which takes one hit point from it, so the
// placed creatures survive all the cases.
std::string spellMessage(std::uint16_t caster, std::uint16_t target, int spell = 31) {
    return R"({"message": "spell", "caster": )" + std::to_string(caster) + R"(, "target": )" + std::to_string(target) +
           R"(, "spell": )" + std::to_string(spell) + R"(, "actions": [{"target": )" + std::to_string(target) +
           R"(, "type": 2, "sections": [[0, 1, 1]]}]})";
}

// The team bits of a creature mask, to be joined with one grid bit: T2 | 1 is 0x8001, team 2 on
// grid 1.
constexpr std::uint16_t T1 = 0x4000, T2 = 0x8000;

class TurnTimingTest : public scenetest::BattleBench {};

TEST_F(TurnTimingTest, SpellsStartAParIndexApartByTheActingSideAndTheTurnEndsOnTheTickAfterTheLast) {
    // In the first case the three casters start 0.35 s apart: 0 x 0.35, 1 x 0.35 and 2 x 0.35 give
    // 0, 0.35 and 0.70 s. In the other cases all the hits land at the beginning. An empty target
    // such as T2 | 16 has no entry in the starts, since no creature there can report a hit.
    const struct {
        const char* name;
        int team;
        std::vector<std::pair<std::uint16_t, std::uint16_t>> spells;  // caster, target
        std::map<std::uint16_t, double> starts;                      // target: first hit after the begin
        double end;
    } cases[] = {
        {"three casters", 1, {{T1 | 1, T2 | 1}, {T1 | 2, T2 | 2}, {T1 | 4, T2 | 4}},
         {{T2 | 1, 0.0}, {T2 | 2, 0.35}, {T2 | 4, 0.70}}, 0.70},
        {"the other side's spell and a second on one caster apply at once", 2,
         {{T2 | 1, T1 | 2}, {T1 | 2, T1 | 4}, {T2 | 1, T1 | 1}},
         {{T1 | 2, 0.0}, {T1 | 4, 0.0}, {T1 | 1, 0.0}}, 0.0},
        {"a caster off the field and a spell without a target apply what finds a creature at once", 1,
         {{T1 | 8, T2 | 1}, {T1 | 1, T2 | 16}}, {{T2 | 1, 0.0}}, 0.0},
        {"a spell left from an earlier turn never blocks its caster", 1, {{T1 | 2, T2 | 2}}, {{T2 | 2, 0.0}}, 0.0},
    };
    placeCreatures();
    std::uint16_t turn = 0;
    int turnEnds = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++turn;
        // New for each case, so the hits of one turn are not mixed with those of the next.
        SpellStarts starts;
        for (std::uint16_t mask : {T1 | 1, T1 | 2, T1 | 4, T2 | 1, T2 | 2, T2 | 4}) {
            field()->selectOneByMask(mask)->hpEvent.attach(shared::bind_observer(&SpellStarts::onHit, &starts, starts.observer));
        }
        dal::gGame->turnBeginEvent.attach(shared::bind_observer(&SpellStarts::onBegin, &starts, starts.observer));
        dal::gGame->turnEndEvent.attach(shared::bind_observer(&SpellStarts::onEnd, &starts, starts.observer));
        std::string messages = R"({"message": "turn_begin", "turn": )" + std::to_string(turn) + R"(, "team": )" +
                               std::to_string(c.team) + "}";
        for (const auto& [caster, target] : c.spells) messages += ", " + spellMessage(caster, target);
        messages += R"(, {"message": "wave", "current": 1, "count": 2}, {"message": "damage_rate", "rate": 90})";
        // The answer to a turn is often picked up only by a later delivery, so the turn ends are
        // summed over all the cases.
        turnEnds += countOf(deliverHeld(messages), 522);
        // A full second passes with the turn still open, and its begin must not be seen.
        tick(100);
        EXPECT_LT(starts.begin, 0) << "no turn plays before its end packet";
        // Held as well, so that the first tick after it is the test's own and the begin can be
        // expected in exactly that tick.
        turnEnds += countOf(deliverHeld(R"({"message": "turn_end", "turn": )" + std::to_string(turn) + "}"), 522);
        tick(1);
        EXPECT_EQ(dal::gGame->currentWave, 1) << "the commands of the turn ran as it began";
        EXPECT_EQ(dal::gGame->globalDamageRate, 90);
        ASSERT_GE(starts.begin, 0) << "the closed turn began in the next tick";
        // 1.5 s is enough for the latest start at 0.70 s, its hit and the turn's end.
        tick(150);
        // Comparing the sizes first catches hits on targets that the case does not list.
        ASSERT_EQ(starts.hits.size(), c.starts.size());
        // A hit lands within three ticks of its spell's start.
        for (const auto& [target, at] : c.starts) EXPECT_NEAR(starts.hits[target], at + 0.02, 0.015) << "target " << target;
        // The end is measured from the turn's begin, like the hits.
        EXPECT_NEAR(starts.end, c.end, 0.025) << "the turn ends on the tick after its last spell";
        // 0.71 s, just longer than the 0.7 s pause that follows a turn, so the next case's turn is
        // not delayed by this one.
        tick(71);
    }
    // The last delivery collects the answers still waiting. Four cases make four turns, so a
    // missing or a doubled answer changes the sum.
    EXPECT_EQ(turnEnds + countOf(deliver(""), 522), 4) << "one answer a turn";
}

TEST_F(TurnTimingTest, ANewStartEndsRunningSpellsSilentlyAndNothingOutlivesTheField) {
    placeCreatures();
    deliverHeld(R"({"message": "turn_begin", "turn": 1, "team": 1}, )" + spellMessage(T1 | 2, T2 | 1, 21) +
                R"(, {"message": "turn_end", "turn": 1})");
    // After 0.3 s the spell is still running, so the new start has to break it off halfway.
    tick(30);
    Creature* caster = at(1, 2);
    ASSERT_NE(caster->getCurrentSpell(), nullptr) << "the fire storm plays";
    // Only the ids are kept, since the objects themselves are expected to be gone when they are
    // asked about.
    const std::uint32_t spell = caster->getCurrentSpell()->uniqueId();
    const std::uint32_t body = caster->uniqueId();
    deliver(R"({"message": "game_start", "type": 6})");
    tick(200);
    EXPECT_FALSE(engine::testing::isAlive(spell));
    EXPECT_FALSE(engine::testing::isAlive(body));
    // The turn was broken off with its spell, so no turn end may reach the server.
    EXPECT_EQ(countOf(deliver(""), 522), 0) << "the ended spell called nothing back";
    EXPECT_TRUE(std::all_of(field()->creatures.begin(), field()->creatures.end(), [](Creature* c) { return !c; }));
}

TEST_F(TurnTimingTest, LooseCommandsRunInOneTick) {
    placeCreatures();
    // No turn_begin comes before these four, so they belong to no turn and need no turn_end to
    // run.
    deliverHeld(R"({"message": "wave", "current": 2, "count": 3}, {"message": "damage_rate", "rate": 150},
        {"message": "creature", "kind": 1, "monster_id": 102, "team": 2, "grid": 8},
        {"message": "creature_pos", "team": 2, "old": 1, "new": 16})");
    // All four are still queued because the field was held; a single tick then has to empty the
    // queue.
    EXPECT_EQ(dal::gGame->commands.size(), 4u);
    tick(1);
    EXPECT_TRUE(dal::gGame->commands.empty());
    EXPECT_EQ(dal::gGame->currentWave, 2);
    EXPECT_EQ(dal::gGame->globalDamageRate, 150);
    // Monster 102 is the boss, so placing it also sets the field's boss pointer.
    EXPECT_NE(field()->boss, nullptr);
    EXPECT_NE(at(2, 16), nullptr);
    EXPECT_EQ(at(2, 1), nullptr);
}

TEST_F(TurnTimingTest, ASpellThatNeverFinishesEndsAtTheTimeOutWithItsActionsApplied) {
    placeCreatures();
    deliverHeld(R"({"message": "turn_begin", "turn": 1, "team": 1}, )" + spellMessage(T1 | 2, T2 | 1, 900) +
                R"(, {"message": "turn_end", "turn": 1})");
    // The wolf has no bite of its own in the arena's art: its motion never ends, nor does the spell.
    engine::AnimationCache::getInstance()->removeAnimationByName("body/wolf/game/bite");
    tick(1);
    const std::uint32_t before = at(2, 1)->getHp();
    // At 100 ticks a second this stops about 0.1 s short of the time-out, when the target must
    // still be unhurt.
    tick(static_cast<int>(scene::game::Game::SpellTimeout * 100) - 10);
    EXPECT_EQ(at(2, 1)->getHp(), before);
    // 1.2 s more passes the time-out and leaves room for the action and the turn's end.
    tick(120);
    EXPECT_EQ(at(2, 1)->getHp(), before - 1) << "applied once at the time-out";
    EXPECT_EQ(countOf(deliver(""), 522), 1) << "and the turn ended";
}

TEST_F(GameTest, AnActivityStagePlaysToItsStopAndReturnsToTheCity) {
    dal::gMap->clearAll();  // no active map: the battle ends in the main city
    // Attached before the stage is entered, so that the battle's start opens the scene.
    dal::gGame->gameStartEvent.once(shared::bind(&GameTest::openOnStart, this));
    dal::gStory->activeEnter(1);  // what the activity stage popup's attack sends
    ASSERT_TRUE(playUntil([&] { return field() && at(2, 1); }));
    watchLeave();
    EXPECT_EQ(field()->gameType, 2u) << "the server's activity battle";
    ASSERT_TRUE(playUntil([&] { return moments.stop >= 0 && moments.leaves > 0; }));
    // Runs frames so that the change to the city takes place before the current scene is read.
    deliver("");
    EXPECT_EQ(scene::SceneMgr::currentScene, scene::SCENE_MAIN);
}

}  // namespace
