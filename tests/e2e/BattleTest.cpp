#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dal/Game.h"
#include "dal/Map.h"
#include "dal/Rivalry.h"
#include "entities/GameCreatureInfo.h"
#include "entities/ItemTpl.h"
#include "entities/MapInfo.h"
#include "entities/MapSettlementInfo.h"
#include "scene/game/HeadlessBattle.h"
#include "shared/Retainer.h"
#include "shared/function.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"

namespace {

// What the battle raised besides the turns the player records.
struct Seen {
    void onCreature(entities::GameCreatureInfo* creature) { kinds.push_back(creature->creatureType); }
    void onBuff(const entities::GameBuffInvokeInfo&) { ++buffs; }
    void onRemoveBuff(std::uint16_t, entities::GameBuffType) { ++buffsRemoved; }
    void onWave() { waves.push_back(dal::gGame->currentWave); }
    void onSettlement() { ++settlements; }
    void onPass() { ++passes; }
    std::vector<std::int32_t> kinds;
    int buffs = 0;
    int buffsRemoved = 0;
    std::vector<std::uint16_t> waves;
    int settlements = 0;
    int passes = 0;
};

int countOf(const std::vector<std::string>& requests, int opcode) {
    const std::string prefix = "opcode=" + std::to_string(opcode) + " ";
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
        dal::Game* game = dal::gGame;
        game->creatureAddEvent.attach(shared::bind(&Seen::onCreature, &seen));
        game->invokeBuffEvent.attach(shared::bind(&Seen::onBuff, &seen));
        game->removeBuffEvent.attach(shared::bind(&Seen::onRemoveBuff, &seen));
        game->waveUpdateEvent.attach(shared::bind(&Seen::onWave, &seen));
        dal::gMap->settlementEvent.attach(shared::bind(&Seen::onSettlement, &seen));
        dal::gMap->mapPassEvent.attach(shared::bind(&Seen::onPass, &seen));
    }
    // Plays until the stop; the requests the client sent meanwhile.
    std::vector<std::string> play(scene::game::HeadlessBattle& battle, const std::function<bool()>& more) {
        EXPECT_TRUE(server.runUntil([&] { return battle.outcome.has_value() && more(); }, 20)) << "the battle did not end";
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

    auto* battle = scene::game::HeadlessBattle::create();
    shared::Retainer holder(battle);
    dal::gMap->interact(21);
    std::vector<std::string> requests = play(*battle, [&] { return seen.passes > 0; });

    EXPECT_EQ(countOf(requests, 610), 1);
    EXPECT_EQ(countOf(requests, 522), 3) << "one turn end a turn";
    EXPECT_EQ(battle->turnsBegun, (std::vector<std::uint16_t>{1, 2, 3}));
    EXPECT_EQ(battle->turnsEnded, (std::vector<std::uint16_t>{1, 2, 3}));
    EXPECT_EQ(seen.kinds, (std::vector<std::int32_t>{3, 2, 1, 1})) << "the hero, the swordsman, the wolf, the king";
    EXPECT_EQ(seen.buffs, 1);
    EXPECT_EQ(seen.buffsRemoved, 1);
    EXPECT_EQ(seen.waves, (std::vector<std::uint16_t>{2}));

    ASSERT_TRUE(battle->outcome.has_value());
    EXPECT_EQ(battle->outcome->gameType, entities::GAME_STORY);
    EXPECT_TRUE(battle->outcome->win);
    ASSERT_EQ(battle->outcome->drops.size(), 1u) << "the unknown item is left out";
    EXPECT_EQ(battle->outcome->drops[0].tpl->tplid, 2001u);
    EXPECT_EQ(battle->outcome->drops[0].count, 2u);
    EXPECT_EQ(dal::gGame->gameInfo, nullptr) << "cleared in the stop's own step";
    EXPECT_TRUE(dal::gGame->creatures.empty());
    EXPECT_TRUE(dal::gGame->commands.empty());
    EXPECT_TRUE(dal::gGame->win);
    EXPECT_TRUE(support::loggedInOrder({"battle: turn 1 begins, team 1 acts", "battle: turn 3 played",
                                        "battle: stopped, game type 1, team 1 won, won, 1 drops"}));

    EXPECT_EQ(seen.settlements, 1);
    ASSERT_NE(dal::gMap->settlement, nullptr);
    EXPECT_EQ(dal::gMap->settlement->grade, 4);
    EXPECT_TRUE(dal::gMap->mapInfo->passed);
    dal::gMap->exit();
    EXPECT_EQ(countOf(deliver(""), 620), 1);
    EXPECT_EQ(dal::gMap->mapInfo, nullptr);
    EXPECT_TRUE(dal::gMap->units.empty());

    battle->outcome.reset();
    dal::gRivalry->longWarStart();
    requests = play(*battle, [] { return true; });
    EXPECT_EQ(countOf(requests, 1860), 1);
    EXPECT_EQ(countOf(requests, 1861), 1) << "the stop shares the long war once";
    EXPECT_EQ(battle->outcome->gameType, entities::GAME_RIVALRY);
    EXPECT_EQ(battle->turnsEnded.size(), 6u);
    EXPECT_TRUE(dal::gRivalry->hasShared);
    EXPECT_EQ(dal::gGame->gameInfo, nullptr);
}
