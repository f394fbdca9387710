/*
 * Plays a story battle and then a rivalry battle to their stop within one logged-in session. SetUp
 * attaches the Seen recorder to the events of dal::gGame and dal::gMap and opens the battle scene;
 * each battle is then started through its service, and play runs frames until the stop has been
 * raised. The test compares the recorded events, the requests sent and the state the services keep
 * afterwards. The recorder is shared by both battles, so its lists and counters run on from the
 * first into the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dal/Game.h"
#include "dal/Map.h"
#include "dal/Rivalry.h"
#include "entities/GameCreatureInfo.h"
#include "entities/GameInfo.h"
#include "entities/ItemTpl.h"
#include "entities/MapInfo.h"
#include "entities/MapSettlementInfo.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/game/GameScene.h"
#include "shared/Retainer.h"
#include "shared/function.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"

namespace {

// What the battle raised besides the turns the player records.
struct Seen {
    // Copies the type and not the pointer, because the game's creature list is already empty when
    // the test reads this.
    void onCreature(entities::GameCreatureInfo* creature) { kinds.push_back(creature->creatureType); }
    void onBuff(const entities::GameBuffInvokeInfo&) { ++buffs; }
    void onRemoveBuff(std::uint16_t, entities::GameBuffType) { ++buffsRemoved; }
    // The event carries no number, so the wave is read from the game at the moment the event is
    // raised.
    void onWave() { waves.push_back(dal::gGame->currentWave); }
    void onSettlement() { ++settlements; }
    void onTurnBegin(std::uint16_t turn, entities::TeamType) { turnsBegun.push_back(turn); }
    void onTurnEnd(std::uint16_t turn) { turnsEnded.push_back(turn); }
    void onStop(entities::TeamType, bool won, const std::vector<entities::DropItem>& dropped) {
        // The type has to be taken here: gameInfo is null once the stop is done, and the test
        // reads the type only after that. If it were already null, the default value would be
        // recorded.
        gameType = dal::gGame->gameInfo ? dal::gGame->gameInfo->gameType : entities::GameType{};
        win = won;
        drops = dropped;
        stopped = true;
    }
    void onPass() { ++passes; }
    std::vector<std::int32_t> kinds;
    int buffs = 0;
    int buffsRemoved = 0;
    std::vector<std::uint16_t> waves;
    int settlements = 0;
    int passes = 0;
    std::vector<std::uint16_t> turnsBegun;
    std::vector<std::uint16_t> turnsEnded;
    bool stopped = false;
    entities::GameType gameType{};
    bool win = false;
    std::vector<entities::DropItem> drops;
};

int countOf(const std::vector<std::string>& requests, int opcode) {
    // The trailing space ends the number, so a search for 186 does not count 1860.
    const std::string prefix = "opcode=" + std::to_string(opcode) + " ";
    // Searching backwards from position 0 can match only at the start of the line, so rfind serves
    // as a starts-with test.
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [&](const std::string& r) { return r.rfind(prefix, 0) == 0; }));
}

// Logged in on the forest story map with a wolf (unit 21), a prize box and the own hero.
class BattleTest : public support::ServiceFixture {
protected:
    std::string startState() const override {
        return R"({"map": {"map_id": 1, "story": 1, "first": true, "units": [{"id": 21, "type": 3, "tplid": 2},
            {"id": 22, "type": 9}, {"id": 23, "type": 10, "uid": 1001}]}})";
    }
    void SetUp() override {
        support::ServiceFixture::SetUp();
        // The base SetUp comes first, since the game and map services are used from here on. The
        // handlers are attached before any battle starts, so the first creature and turn are
        // recorded too.
        dal::Game* game = dal::gGame;
        game->creatureAddEvent.attach(shared::bind(&Seen::onCreature, &seen));
        game->invokeBuffEvent.attach(shared::bind(&Seen::onBuff, &seen));
        game->removeBuffEvent.attach(shared::bind(&Seen::onRemoveBuff, &seen));
        game->waveUpdateEvent.attach(shared::bind(&Seen::onWave, &seen));
        dal::gMap->settlementEvent.attach(shared::bind(&Seen::onSettlement, &seen));
        dal::gMap->mapPassEvent.attach(shared::bind(&Seen::onPass, &seen));
        game->turnBeginEvent.attach(shared::bind(&Seen::onTurnBegin, &seen));
        game->turnEndEvent.attach(shared::bind(&Seen::onTurnEnd, &seen));
        game->gameStopEvent.attach(shared::bind(&Seen::onStop, &seen));
        // The battle scene opened before its battle, as the guild battle does: every start restarts it.
        engine::Director::getInstance()->replaceScene(scene::GameScene::scene(1));
    }
    // Plays until the stop; the requests the client sent meanwhile.
    std::vector<std::string> play(const std::function<bool()>& more) {
        // The extra condition lets a caller wait for something besides the stop. EXPECT is used
        // because ASSERT cannot return from a function with a result; after a timeout the requests
        // are still collected and the test goes on.
        EXPECT_TRUE(server.runUntil([&] { return seen.stopped && more(); }, 20)) << "the battle did not end";
        return deliver("");
    }

    Seen seen;
};

}  // namespace

TEST_F(BattleTest, AStoryBattleThenARivalryBattleArePlayedToTheirStop) {
    ASSERT_NE(dal::gMap->mapInfo, nullptr) << "the story map was entered at login";
    EXPECT_EQ(dal::gMap->getType(), entities::MapInfo::STORY);
    ASSERT_NE(dal::gMap->selfUnit, nullptr);
    EXPECT_EQ(dal::gMap->units.size(), 3u);

    // Touching the wolf starts the story battle. The wait also asks for the map pass, which is a
    // separate event from the stop.
    dal::gMap->interact(21);
    std::vector<std::string> requests = play([&] { return seen.passes > 0; });

    EXPECT_EQ(countOf(requests, 610), 1);
    EXPECT_EQ(countOf(requests, 522), 5) << "one turn end a turn";
    EXPECT_EQ(seen.turnsBegun, (std::vector<std::uint16_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(seen.turnsEnded, (std::vector<std::uint16_t>{1, 2, 3, 4, 5}));
    // The eight entries of type 1 at the end are the six wolves, the new wolf and the king, so the
    // list also fixes the order of arrival.
    EXPECT_EQ(seen.kinds, (std::vector<std::int32_t>{3, 2, 2, 3, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1}))
        << "the hero, soldiers, the ally and six wolves, a new wolf, the king";
    EXPECT_EQ(seen.buffs, 2);
    EXPECT_EQ(seen.buffsRemoved, 1);
    EXPECT_EQ(seen.waves, (std::vector<std::uint16_t>{1, 2, 3}));

    ASSERT_TRUE(seen.stopped);
    EXPECT_EQ(seen.gameType, entities::GAME_STORY);
    EXPECT_TRUE(seen.win);
    ASSERT_EQ(seen.drops.size(), 3u) << "the unknown item is left out";
    std::vector<std::pair<std::uint32_t, std::uint32_t>> drops;
    // Reduces each drop to its template id and count so that the whole list, order included, is
    // compared by value.
    for (const entities::DropItem& drop : seen.drops) drops.emplace_back(drop.tpl->tplid, drop.count);
    EXPECT_EQ(drops, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, 120}, {5, 50}, {2001, 2}}))
        << "the story row's gold and experience, then the sample item";
    EXPECT_EQ(dal::gGame->gameInfo, nullptr) << "cleared in the stop's own step";
    EXPECT_TRUE(dal::gGame->creatures.empty());
    EXPECT_TRUE(dal::gGame->commands.empty());
    EXPECT_TRUE(dal::gGame->win);
    EXPECT_TRUE(support::loggedInOrder({"Game::restartGame...............", "turnBegin =1 team=1", "turnBegin =5 team=1"}));
    EXPECT_FALSE(support::loggedStartingWith("bad spell")) << "every spell cast has its command set";
    EXPECT_FALSE(support::loggedStartingWith("bad buff")) << "every buff removed was on its creature";

    EXPECT_EQ(seen.settlements, 1);
    ASSERT_NE(dal::gMap->settlement, nullptr);
    EXPECT_EQ(dal::gMap->settlement->grade, 4);
    EXPECT_TRUE(dal::gMap->mapInfo->passed);
    dal::gMap->exit();
    // The deliver call inside this check also lets the exit take effect; the map is tested for
    // being empty only after it.
    EXPECT_EQ(countOf(deliver(""), 620), 1);
    EXPECT_EQ(dal::gMap->mapInfo, nullptr);
    EXPECT_TRUE(dal::gMap->units.empty());

    // Without this reset play would return at once on the first battle's stop. The other records
    // are kept on purpose, which is why turnsEnded reaches 10 below: five turns from each battle.
    seen.stopped = false;
    dal::gRivalry->longWarStart();
    requests = play([] { return true; });
    EXPECT_EQ(countOf(requests, 1860), 1);
    EXPECT_EQ(countOf(requests, 1861), 1) << "the stop shares the long war once";
    EXPECT_EQ(seen.gameType, entities::GAME_RIVALRY);
    EXPECT_EQ(seen.turnsEnded.size(), 10u);
    EXPECT_TRUE(dal::gRivalry->hasShared);
    EXPECT_EQ(dal::gGame->gameInfo, nullptr);
}
