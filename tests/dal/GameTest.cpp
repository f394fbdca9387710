/*
 * Feeds the battle service the server's messages and checks which events it raises and in what
 * order. deliver() brings in messages, some of which take effect at once while others are queued
 * as commands; step() plays the queue from its front, and take() empties the recorded events for
 * comparison. Commands between a turn's begin and end wait for that end, while loose ones play
 * when their place in the queue is reached. A turn that has begun stays in the queue until its
 * spells are reported as played, and a later step then ends it. The battle's data is there from a
 * start until the step that plays the stop.
 */
#include "dal/Game.h"

#include <string>
#include <vector>

#include "SentRequest.h"
#include "dal/Map.h"
#include "engine/MessageBox.h"
#include "entities/GameCommandTurn.h"
#include "entities/GameCreaturePlayerInfo.h"
#include "entities/GameSpellInfo.h"
#include "entities/GuildGameInfo.h"
#include "entities/SpellTpl.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"

namespace {

using Names = std::vector<std::string>;

// What the battle service raises, in one order, each with the values that matter.
struct Raised {
    void onStart() { names.push_back("start"); }
    void onReady() { names.push_back("ready"); }
    void onCreature(entities::GameCreatureInfo* c) { names.push_back("creature:" + std::to_string(c->grid)); }
    // Written as turn and index: the second spell of turn 5 becomes "spell:5.1", and a spell
    // outside any turn "spell:0.0".
    void onSpell(entities::GameSpellInfo* s) {
        names.push_back("spell:" + std::to_string(s->turnNumber) + "." + std::to_string(s->indexInTurn));
    }
    void onBuff(const entities::GameBuffInvokeInfo& b) {
        names.push_back("buff:" + std::to_string(b.targetMask) + "," + std::to_string(b.buffType) + "," +
                        std::to_string(b.hpAmount) + "," + std::to_string(b.shownAmount));
    }
    void onRemoveBuff(std::uint16_t mask, entities::GameBuffType type) {
        names.push_back("unbuff:" + std::to_string(mask) + "," + std::to_string(type));
    }
    void onTurnBegin(std::uint16_t turn, entities::TeamType team) {
        names.push_back("begin:" + std::to_string(turn) + "," + std::to_string(team));
    }
    void onTurnEnd(std::uint16_t turn) { names.push_back("end:" + std::to_string(turn)); }
    // Keeps the winning team, the result and the number of drops, but not which items dropped:
    // "stop:1,win,0".
    void onStop(entities::TeamType winner, bool win, const std::vector<entities::DropItem>& drops) {
        names.push_back("stop:" + std::to_string(winner) + "," + (win ? "win" : "lose") + "," +
                        std::to_string(drops.size()));
    }
    void onCast(const entities::GameSpellCastInfo& c) {
        names.push_back("cast:" + std::to_string(c.spell->spellId) + "," + std::to_string(c.casterMask) + "," +
                        std::to_string(c.targetMask));
    }
    void onAutoFight() { names.push_back("auto"); }
    void onWave() { names.push_back("wave"); }
    void onSpellBar() { names.push_back("bar"); }
    void onDamageRate() { names.push_back("rate"); }
    void onPos(entities::TeamType team, entities::GameGridType from, entities::GameGridType to) {
        names.push_back("pos:" + std::to_string(team) + "," + std::to_string(from) + "," + std::to_string(to));
    }
    // A dash stands for a false flag, so "guild:-,state" is an event raised for the state alone.
    void onGuildTeam(bool score, bool state) {
        names.push_back(std::string("guild:") + (score ? "score" : "-") + "," + (state ? "state" : "-"));
    }
    void onGuildSelf() { names.push_back("self"); }
    void onExit() { names.push_back("exit"); }
    Names names;
};

// The character 1001 of guild 5.
class GameTest : public support::ServiceFixture {
protected:
    // The guild battle tests depend on this id: whether first_id or second_id is 5 decides which
    // team is the own one.
    std::string character() const override { return R"({"guild_id": 5, "guild_name": "wolves"})"; }
    void SetUp() override {
        support::ServiceFixture::SetUp();
        // Read after the base SetUp, as the service globals are set only while a session lives.
        game = dal::gGame;
        ASSERT_NE(game, nullptr);
        game->gameStartEvent.attach(shared::bind(&Raised::onStart, &raised));
        game->gameReadyEvent.attach(shared::bind(&Raised::onReady, &raised));
        game->creatureAddEvent.attach(shared::bind(&Raised::onCreature, &raised));
        game->invokeSpellEvent.attach(shared::bind(&Raised::onSpell, &raised));
        game->invokeBuffEvent.attach(shared::bind(&Raised::onBuff, &raised));
        game->removeBuffEvent.attach(shared::bind(&Raised::onRemoveBuff, &raised));
        game->turnBeginEvent.attach(shared::bind(&Raised::onTurnBegin, &raised));
        game->turnEndEvent.attach(shared::bind(&Raised::onTurnEnd, &raised));
        game->gameStopEvent.attach(shared::bind(&Raised::onStop, &raised));
        game->castSpellEvent.attach(shared::bind(&Raised::onCast, &raised));
        game->autoFightEvent.attach(shared::bind(&Raised::onAutoFight, &raised));
        game->waveUpdateEvent.attach(shared::bind(&Raised::onWave, &raised));
        game->spellBarEvent.attach(shared::bind(&Raised::onSpellBar, &raised));
        game->damageRateEvent.attach(shared::bind(&Raised::onDamageRate, &raised));
        game->creaturePosEvent.attach(shared::bind(&Raised::onPos, &raised));
        game->guildTeamEvent.attach(shared::bind(&Raised::onGuildTeam, &raised));
        game->guildSelfStateEvent.attach(shared::bind(&Raised::onGuildSelf, &raised));
        game->gameExitEvent.attach(shared::bind(&Raised::onExit, &raised));
    }
    // A battle of that start message's fields, its events forgotten.
    void start(const std::string& fields = R"("story": 1)") {
        deliver(R"({"message": "game_start", )" + fields + "}");
        // Catches a start that built nothing: for an unknown story, such as 77 further down,
        // gameInfo stays null.
        ASSERT_NE(game->gameInfo, nullptr);
        raised.names.clear();
    }
    void step() { game->tryExecuteTurnCommand(); }
    // Swaps the list out, so a call returns only what was raised since the one before. An empty
    // result therefore shows that the last step or message raised nothing.
    Names take() {
        Names names;
        names.swap(raised.names);
        return names;
    }
    // Wraps the commands in a begin and an end of the same number. With empty commands the second
    // comma is left out, since two in a row would break the JSON list: turn(1, "") is just the
    // begin followed by the end.
    static std::string turn(int number, const std::string& commands, int team = 1) {
        return R"({"message": "turn_begin", "turn": )" + std::to_string(number) + R"(, "team": )" +
               std::to_string(team) + "}, " + commands + (commands.empty() ? "" : ", ") +
               R"({"message": "turn_end", "turn": )" + std::to_string(number) + "}";
    }

    dal::Game* game = nullptr;
    Raised raised;
};

// These fragments are single messages without a list around them, to be joined with commas inside
// a deliver() call.
const std::string Spell = R"({"message": "spell", "spell": 11})";
const std::string Wave = R"({"message": "wave", "current": 2, "count": 3})";
const std::string Rate = R"({"message": "damage_rate", "rate": 120})";
// The uid 1001 is that of the session's own character, so playing this creature sets selfPlayer
// and with it the own team.
const std::string Hero = R"({"message": "creature", "kind": 3, "uid": 1001, "team": 1, "grid": 1})";

}  // namespace

TEST_F(GameTest, EveryRequestMatchesItsBytes) {
    // A row holds a label, the call, the opcode and the body in hex. Two-byte numbers go out low
    // byte first: 0x0102 becomes 0201 and 7 becomes 0700, while castSpell(3) sends the single byte
    // 03.
    support::expectGoldenRequests(server, {
        {"castSpell", [&] { game->castSpell(3); }, 505, "03"},
        {"setAutoFight on", [&] { game->setAutoFight(true); }, 507, "01"},
        {"setAutoFight off", [&] { game->setAutoFight(false); }, 507, "00"},
        {"invokeSpellAck", [&] { game->invokeSpellAck(0x0102); }, 511, "0201"},
        {"pause", [&] { game->pause(); }, 515, ""},
        {"resume", [&] { game->resume(); }, 516, ""},
        {"turnEndReply", [&] { game->turnEndReply(7); }, 522, "0700"},
        {"forceExit", [&] { game->forceExit(); }, 536, ""},
    });
    EXPECT_TRUE(support::loggedInOrder({"Game::pause...", "Game::resume..."}));
}

TEST_F(GameTest, EachStartBuildsItsGameInfoAndAnUnknownStoryStartsNothing) {
    deliver(R"({"message": "game_start", "story": 1, "text": "wolves"})");
    EXPECT_EQ(take(), (Names{"start"}));
    EXPECT_EQ(game->gameInfo->gameType, entities::GAME_STORY);
    EXPECT_TRUE(support::logged("game start..."));
    // No stop lies between these starts, so each has to replace the gameInfo of the battle before
    // it.
    deliver(R"({"message": "game_start", "type": 4, "text": "first"})");
    EXPECT_EQ(game->gameInfo->gameType, entities::GAME_NOVICE);
    deliver(R"({"message": "game_start", "type": 10})");
    EXPECT_EQ(game->gameInfo->gameType, entities::GAME_RIVALRY);
    EXPECT_FALSE(game->autoFight);
    deliver(R"({"message": "game_start", "type": 11, "first_id": 5, "second_id": 6, "second_name": "b"})");
    ASSERT_NE(game->gameInfo->toGuild(), nullptr);
    EXPECT_EQ(game->gameInfo->toGuild()->secondGuildName, "b");
    // No guild_team message has come yet, so this is the state a guild battle begins with. The
    // same start turns autoFight on, which the start of type 10 above did not.
    EXPECT_EQ(game->gameInfo->toGuild()->ownState, 1);
    EXPECT_TRUE(game->autoFight);
    take();
    // An unknown story still ends the battle before it: gameInfo becomes null and autoFight falls
    // back to false, with no start event. The ready message behind it is handled although there is
    // no battle.
    deliver(R"({"message": "game_start", "story": 77}, {"message": "game_ready"})");
    EXPECT_EQ(take(), (Names{"ready"}));
    EXPECT_EQ(game->gameInfo, nullptr);
    EXPECT_FALSE(game->autoFight) << "the start cleared the guild battle";
    EXPECT_TRUE(game->ready);
    EXPECT_TRUE(support::logged("bad story game, can not start"));
}

TEST_F(GameTest, CommandsOfATurnPlayOnlyAfterItsEndAndAfterEarlierEntries) {
    start();
    deliver(turn(1, Spell));
    // Turn 2 is left open on purpose, so the queue holds one complete turn and one that may not
    // play yet.
    deliver(R"({"message": "turn_begin", "turn": 2}, )" + Wave);
    step();
    // The commands inside a turn play before its begin event, so the spell comes ahead of
    // "begin:1,1".
    EXPECT_EQ(take(), (Names{"spell:1.0", "begin:1,1"}));
    step();
    EXPECT_EQ(take(), Names{}) << "turn 1 waits for its spell";
    // Counts the turn's single spell as done. That alone raises nothing; the end event comes with
    // the next step, which also removes the turn from the queue.
    game->getCurrentTurn()->spellPlayed();
    step();
    EXPECT_EQ(take(), (Names{"end:1"}));
    step();
    EXPECT_EQ(take(), Names{}) << "turn 2 is still open";
    deliver(R"({"message": "turn_end", "turn": 2})");
    step();
    EXPECT_EQ(take(), (Names{"wave", "begin:2,1"}));
    step();
    EXPECT_EQ(take(), (Names{"end:2"}));
    EXPECT_TRUE(game->commands.empty());
}

TEST_F(GameTest, LooseCommandsPlayAtOnceBeforeLaterTurns) {
    start();
    deliver(Wave + ", " + Rate + ", " + turn(1, "") + ", " + R"({"message": "creature_pos", "team": 2, "old": 3, "new": 4})");
    // A step runs through loose commands until it has begun a turn, and stops there. The turn
    // holds no spell but still takes a second step to end, and the position change behind it waits
    // for a third.
    step();
    EXPECT_EQ(take(), (Names{"wave", "rate", "begin:1,1"}));
    EXPECT_EQ(game->currentWave, 2);
    EXPECT_EQ(game->totalWave, 3);
    EXPECT_EQ(game->globalDamageRate, 120);
    step();
    EXPECT_EQ(take(), (Names{"end:1"}));
    step();
    EXPECT_EQ(take(), (Names{"pos:2,3,4"})) << "the loose command after the turn plays once it is gone";
}

TEST_F(GameTest, InvokeSpellsOfATurnAreNumberedInArrivalOrder) {
    start();
    // The loose spell in front belongs to no turn: it is numbered 0.0 and does not count for turn
    // 5. Four spells are played, but spellsToPlay is 3.
    deliver(Spell + ", " + turn(5, Spell + ", " + Spell + ", " + Spell));
    EXPECT_EQ(game->getLatestTurn(), nullptr) << "the turn is closed";
    step();
    EXPECT_EQ(take(), (Names{"spell:0.0", "spell:5.0", "spell:5.1", "spell:5.2", "begin:5,1"}));
    EXPECT_EQ(game->getCurrentTurn()->spellsToPlay, 3);
}

TEST_F(GameTest, ATurnEndClosesOnlyAnOpenTurn) {
    // The two flags are separate because a wrong number does both: it reports an assertion and
    // still closes the turn, which can then play.
    struct Case {
        const char* name;
        std::string packets;
        bool asserted;
        bool plays;
    } cases[] = {
        {"the right number", R"({"message": "turn_begin", "turn": 4}, {"message": "turn_end", "turn": 4})", false, true},
        {"a wrong number closes it all the same", R"({"message": "turn_begin", "turn": 4}, {"message": "turn_end", "turn": 9})",
         true, true},
        {"no open turn: nothing changes", R"({"message": "turn_end", "turn": 4})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The turn of the case before has begun but never ended, so it is still in the queue. A
        // new start drops it; otherwise the size checked below would grow with each pass.
        start();
        engine::logcapture::clear();
        deliver(c.packets);
        EXPECT_EQ(support::loggedStartingWith("[assert]") && support::loggedStartingWith("[assert] dal/Game"), c.asserted);
        step();
        EXPECT_EQ(take(), c.plays ? Names{"begin:4,1"} : Names{});
        // One step begins the turn but does not end it, so it still counts as one command. Without
        // a begin, the stray end has queued nothing.
        EXPECT_EQ(game->commands.size(), c.plays ? 1u : 0u);
    }
}

TEST_F(GameTest, ATurnBeginWhileATurnIsOpenClosesTheOlderTurn) {
    start();
    deliver(R"({"message": "turn_begin", "turn": 1}, )" + Wave + ", " + turn(2, Rate));
    EXPECT_TRUE(support::logged("turn 1 still open at turn begin 2, closed"));
    // The wave and the rate are held inside their turns, so the queue has two entries and not
    // four.
    ASSERT_EQ(game->commands.size(), 2u);
    // The three steps are: wave and begin of turn 1, end of turn 1, rate and begin of turn 2.
    step();
    step();
    step();
    EXPECT_EQ(take(), (Names{"wave", "begin:1,1", "end:1", "rate", "begin:2,1"})) << "the battle is not blocked";
}

TEST_F(GameTest, TheSpellCountStopsAtZero) {
    start();
    deliver(turn(1, Spell));
    step();
    entities::GameCommandTurn* current = game->getCurrentTurn();
    current->spellPlayed();
    current->spellPlayed();  // a loose spell's end arriving late
    EXPECT_EQ(current->spellsToPlay, 0);
    EXPECT_TRUE(support::logged("turn 1: a spell ended with none left to play"));
    // The turn can end because its count stayed at zero after the extra call.
    step();
    EXPECT_EQ(take(), (Names{"spell:1.0", "begin:1,1", "end:1"}));
}

TEST_F(GameTest, EachCommandRaisesItsEventWithItsValues) {
    start();
    deliver(Hero + R"(, {"message": "creature", "kind": 2, "army_type": 1, "level": 3, "grid": 2},
        {"message": "creature", "kind": 1, "monster_id": 101, "team": 2, "grid": 7},
        {"message": "buff", "mask": 7, "buff": 9, "hp": 5, "shown": -5}, {"message": "remove_buff", "mask": 6, "buff": 14},
        {"message": "creature", "kind": 1, "monster_id": 4242},
        {"message": "spell", "spell": 4242}, {"message": "game_exit"})");
    step();
    // The exit comes first although its message was the last one: it is raised on arrival, while
    // the creatures and buffs wait in the queue for step().
    EXPECT_EQ(take(), (Names{"exit", "creature:1", "creature:2", "creature:7", "buff:7,9,5,-5", "unbuff:6,14"}));
    // Monster 4242 and spell 4242 are unknown. Each leaves a log line and raises no event, which
    // is why only three creatures are counted below.
    EXPECT_TRUE(support::loggedInOrder({"bad creature update", "bad invoke spell"}));
    ASSERT_EQ(game->creatures.size(), 3u);
    ASSERT_NE(game->selfPlayer, nullptr);
    EXPECT_TRUE(game->selfPlayer->publicInfo.self);
    EXPECT_EQ(game->creatures[0]->referenceCount(), 1u) << "the command released its reference; the list holds one";
}

TEST_F(GameTest, ACastRaisesOnlyForAPlayerSpell) {
    start();
    // Spells 11 and 31 raise the event, and the values are the spell, the caster mask and the
    // target mask. The other two raise nothing; 4242 is the unknown id that these tests share.
    struct Case {
        int spell;
        Names expected;
    } cases[] = {{11, {"cast:11,1,2"}}, {31, {"cast:31,1,2"}}, {900, {}}, {4242, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        // No step() follows: the cast has to be raised while the message is being handled.
        deliver(R"({"message": "cast_spell", "caster": 1, "target": 2, "spell": )" + std::to_string(c.spell) + "}");
        EXPECT_EQ(take(), c.expected);
        EXPECT_TRUE(game->commands.empty()) << "nothing queued";
    }
}

TEST_F(GameTest, TheSpellBarWaitsForTheOwnCreature) {
    // An entry is a slot, a spell id and two values, the values being left out for spell 0. The
    // highest slot is 3, so the bar grows to four places, although slot 2 is not in the message.
    const std::string bar = R"({"message": "game_spell_bar", "entries": [[3, 11, 2000, 10], [1, 0], [0, 4242, 1, 1]]})";
    // Comes before any battle has been started and must be survived. The next one arrives in a
    // battle that still lacks the own creature, and is logged and ignored.
    deliver(bar);
    start();
    deliver(bar);
    EXPECT_EQ(take(), Names{}) << "no own creature yet";
    EXPECT_TRUE(support::logged("spell bar update with no own creature in battle, ignored"));
    deliver(Hero);
    // The creature is a queued command, so a step has to play it before the bar has an owner.
    step();
    take();
    deliver(bar);
    EXPECT_EQ(take(), (Names{"bar"}));
    const auto& entries = game->selfPlayer->spellBar;
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[3].spell->spellId, 11);
    EXPECT_EQ(entries[3].firstValue, 2000);
    EXPECT_EQ(entries[3].secondValue, 10);
    EXPECT_EQ(entries[1].spell, nullptr);
    EXPECT_EQ(entries[0].spell, nullptr) << "an unknown spell empties its slot";
    EXPECT_EQ(entries[0].firstValue, 0);

    // Two slots announced, one and a half sent: no slot changes.
    engine::clearShownMessageBoxes();
    // The body announces two entries but ends after the slot number of the second. The read fails
    // and shows a box, and slot 1 stays empty although its entry was complete: the whole message
    // is read before any slot is written.
    server.command(R"({"cmd": "send", "packets": [{"opcode": 509, "body": [["u16", 2], ["u8", 1], ["u16", 11], ["u16", 5], ["u16", 6], ["u8", 2]]}]})");
    ASSERT_TRUE(server.runUntil([] { return !engine::shownMessageBoxes().empty(); }));
    EXPECT_EQ(take(), Names{});
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[1].spell, nullptr);
}

TEST_F(GameTest, TheStopRaisesTheWinnerAndClearsTheBattleInTheSameStep) {
    // The third case has the same winner as the first but no own creature. With no own team to
    // compare, the battle counts as lost.
    struct Case {
        const char* name;
        bool hero;
        int winner;
        bool win;
    } cases[] = {{"own team won", true, 1, true}, {"own team lost", true, 2, false}, {"no own hero", false, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        bool loadedAtStop = false;
        // Looks at gameInfo from inside the stop event, since after the step it can no longer be
        // seen: listeners still find the battle loaded, and it is cleared right behind them.
        struct Watch {
            void onStop(entities::TeamType, bool, const std::vector<entities::DropItem>&) { *loaded = dal::gGame->gameInfo != nullptr; }
            bool* loaded;
        } watch{&loadedAtStop};
        // once() drops the handler after one event. That is needed here, because watch and
        // loadedAtStop exist for a single pass of the loop.
        game->gameStopEvent.once(shared::bind(&Watch::onStop, &watch));
        // Two drops are sent but one is counted below: item 9999 does not reach the event.
        deliver((c.hero ? Hero + ", " : "") + R"({"message": "game_stop", "winner": )" + std::to_string(c.winner) +
                R"(, "drops": [[2001, 2], [9999, 1]]})");
        step();
        EXPECT_EQ(take().back(), "stop:" + std::to_string(c.winner) + (c.win ? ",win,1" : ",lose,1"));
        EXPECT_TRUE(loadedAtStop);
        EXPECT_EQ(game->gameInfo, nullptr);
        EXPECT_TRUE(game->creatures.empty());
        EXPECT_EQ(game->selfPlayer, nullptr);
        EXPECT_FALSE(game->stopped);
        EXPECT_EQ(game->win, c.win) << "win stays";
    }
}

TEST_F(GameTest, AGuildBattleMergesMemberStatesAndDecidesByGuild) {
    start(R"("type": 11, "first_id": 5, "first_name": "wolves", "second_id": 6)");
    // Index 2 comes before index 0, so the list first grows to three places. Place 1 is in neither
    // entry and keeps its default state of 1.
    deliver(R"({"message": "guild_team", "members": [{"index": 2, "uid": 1001, "state": 3, "score": 5},
        {"index": 0, "uid": 9, "state": 3, "score": 9}]})");
    step();
    EXPECT_EQ(take(), (Names{"self", "guild:score,state"}));
    entities::GuildGameInfo* guild = game->gameInfo->toGuild();
    ASSERT_EQ(guild->memberStates.size(), 3u);
    EXPECT_EQ(guild->memberStates[1].state, 1) << "a grown entry keeps its default";
    ASSERT_EQ(guild->topRank.size(), 3u);
    // The ranking goes by score: uid 9 with 9 points stands before uid 1001 with 5.
    EXPECT_EQ(guild->topRank[0].uid, 9u);
    EXPECT_EQ(guild->topRank[1].uid, 1001u);
    ASSERT_EQ(guild->membersInState3.size(), 2u);
    EXPECT_EQ(guild->membersInState3[0].uid, 9u);
    EXPECT_EQ(guild->ownState, 3) << "not the first waiting";
    EXPECT_EQ(guild->ownScore, 5);

    // Uid 9 leaves state 3, so the own member is now the first one waiting and ownState moves from
    // 3 to 4, a value that no message sent. The score is still 9, so the event reports the state
    // alone, and no self event comes with it.
    deliver(R"({"message": "guild_team", "members": [{"index": 0, "uid": 9, "state": 2, "score": 9}]})");
    step();
    EXPECT_EQ(take(), (Names{"guild:-,state"}));
    EXPECT_EQ(guild->ownState, 4) << "the own member is next";

    deliver(R"({"message": "game_stop", "winner": 1})");
    step();
    // No creature was sent in this battle, so the result cannot come from the own creature's team.
    // The guild ids decide it: 5 is first_id here and second_id in the battle below.
    EXPECT_EQ(take(), (Names{"stop:1,win,0"})) << "the own guild is the first: team 1";
    start(R"("type": 11, "first_id": 6, "second_id": 5)");
    deliver(R"({"message": "game_stop", "winner": 1})");
    step();
    EXPECT_EQ(take(), (Names{"stop:1,lose,0"})) << "the own guild is the second: team 2";
}

TEST_F(GameTest, AutoFightIsRememberedOnStoryAndMazeMaps) {
    struct Case {
        const char* name;
        std::string map;
        bool remembered;
    } cases[] = {
        {"story map", R"({"message": "map_enter", "type": 1})", true},
        {"maze map", R"({"message": "map_enter", "type": 5})", true},
        {"other map", R"({"message": "map_enter", "type": 2})", false},
        {"no map", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The entered map and the remembered flag both outlive a pass, so they are reset before
        // each case; the last case depends on there being no map.
        dal::gMap->clearAll();
        dal::gMap->autoFight = false;
        if (!c.map.empty()) deliver(c.map);
        deliver(R"({"message": "auto_fight", "on": 1})");
        // The battle's own flag goes on whatever the map is, without a battle or a step. Only the
        // copy kept in gMap depends on the map type.
        EXPECT_TRUE(game->autoFight);
        EXPECT_EQ(take(), (Names{"auto"}));
        EXPECT_EQ(dal::gMap->autoFight, c.remembered);
    }
}

TEST_F(GameTest, ARivalryStopSharesOnceBeforeAnyPrompt) {
    start(R"("type": 10)");
    // deliver() returns the requests sent in answer, and no step() has run, so the share goes out
    // when the stop arrives and not when it is played.
    std::vector<std::string> sentNow = deliver(R"({"message": "game_stop", "winner": 1})");
    EXPECT_EQ(sentNow, (std::vector<std::string>{sent(1861, "")}));
    start(R"("type": 10)");
    EXPECT_TRUE(deliver(R"({"message": "game_stop", "winner": 1})").empty()) << "shared already";
    start();
    // Resets the mark left by the first share. The empty answer to the next stop is then due to
    // the kind of battle and not to having shared before.
    deliver(R"({"message": "long_war_share", "shared": 0})");
    EXPECT_TRUE(deliver(R"({"message": "game_stop", "winner": 1})").empty()) << "not a rivalry battle";
}
