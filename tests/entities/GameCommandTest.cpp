// Battle commands decoded from hand-written payloads, and the buff bookkeeping of a creature.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LogLines.h"
#include "PacketBytes.h"
#include "support/TableSet.h"
#include "engine/AutoreleasePool.h"
#include "entities/GameActionAddBuffInfo.h"
#include "entities/GameActionAddHpInfo.h"
#include "entities/GameActionAddMpInfo.h"
#include "entities/GameActionRemoveBuffInfo.h"
#include "entities/GameActionRemoveHpInfo.h"
#include "entities/GameActionRemoveMpInfo.h"
#include "entities/GameCommandCastSpell.h"
#include "entities/GameCommandCreatureChangePos.h"
#include "entities/GameCommandCreatureUpdate.h"
#include "entities/GameCommandGuildTeamUpdate.h"
#include "entities/GameCommandInvokeBuff.h"
#include "entities/GameCommandInvokeSpell.h"
#include "entities/GameCommandRemoveBuff.h"
#include "entities/GameCommandStop.h"
#include "entities/GameCommandTurn.h"
#include "entities/GameCommandUpdateGlobalDamageRate.h"
#include "entities/GameCommandWaveUpdate.h"
#include "entities/GameCreatureMonsterInfo.h"
#include "entities/GameCreaturePlayerInfo.h"
#include "entities/GameCreatureSoldierInfo.h"
#include "entities/GameSpellInfo.h"
#include "entities/MonsterTpl.h"
#include "entities/TemplateLoader.h"
#include "testing/EngineFixture.h"

using namespace entities;
using entitiestest::Body;

namespace {

class GameCommandTest : public ::testing::Test {
protected:
    // A failed parse is fatal here, so the test body does not run against missing templates.
    void SetUp() override { ASSERT_TRUE(tables_.parse()); }

    // Spell records are pooled objects: the fixture drains the pool after each case.
    engine::testing::EngineFixture engine_;
    // Declared after the engine, so the tables are built after it and destroyed before it.
    support::TableSet tables_;
};

// Payloads are written as hex bytes with the low byte first, so 0300 is 3. Where remaining() is
// checked, 0 proves that the command read every field at its right width.
TEST_F(GameCommandTest, FixedPayloads) {
    {
        Body body("01 0300 0700");
        GameCommandCreatureChangePos c;
        ASSERT_TRUE(c.readFromPacket(body.in()));
        EXPECT_EQ(c.team, 1);
        EXPECT_EQ(c.oldGrid, 3);
        EXPECT_EQ(c.newGrid, 7);
        EXPECT_EQ(body.remaining(), 0u);
    }
    {
        Body body("02 05");
        GameCommandWaveUpdate c;
        ASSERT_TRUE(c.readFromPacket(body.in()));
        EXPECT_EQ(c.currentWave, 2);
        EXPECT_EQ(c.waveCount, 5);
        EXPECT_EQ(body.remaining(), 0u);
    }
    {
        // 0x96 is 150.
        Body body("9600");
        GameCommandUpdateGlobalDamageRate c;
        ASSERT_TRUE(c.readFromPacket(body.in()));
        EXPECT_EQ(c.globalDamageRate, 150);
    }
    {
        // The last field is signed: 9CFFFFFF reads as -100, while the amount before it, 64000000,
        // is an unsigned 100.
        Body body("0300 0900 64000000 9CFFFFFF");
        GameCommandInvokeBuff c;
        ASSERT_TRUE(c.readFromPacket(body.in()));
        EXPECT_EQ(c.targetMask, 3);
        EXPECT_EQ(c.buffType, 9u);
        EXPECT_EQ(c.hpAmount, 100u);
        EXPECT_EQ(c.shownAmount, -100);
        EXPECT_EQ(body.remaining(), 0u);
    }
    {
        Body body("0600 0E00");
        GameCommandRemoveBuff c;
        ASSERT_TRUE(c.readFromPacket(body.in()));
        EXPECT_EQ(c.targetMask, 6);
        EXPECT_EQ(c.buffType, 14u);
        EXPECT_EQ(c.commandType, GameCommandBase::REMOVE_BUFF);
    }
}

TEST_F(GameCommandTest, StopLeavesOutDropsWithoutTemplate) {
    // Winning team 1, then two drops of template id and count. D1070000 is 2001, which has a
    // template; 0F270000 is 9999, which has none. The unknown drop is left out of the list, but
    // its 8 bytes must still be read to keep the stream in step.
    Body body("01 0200  D1070000 03000000  0F270000 01000000");
    GameCommandStop stop;
    ASSERT_TRUE(stop.readFromPacket(body.in()));
    EXPECT_EQ(stop.winningTeam, 1);
    ASSERT_EQ(stop.drops.size(), 1u);
    EXPECT_EQ(stop.drops[0].tpl->tplid, 2001u);
    EXPECT_EQ(stop.drops[0].count, 3u);
    // The profession is not in the payload; it comes with the template.
    EXPECT_EQ(stop.drops[0].needProfession, 7);
    EXPECT_EQ(body.remaining(), 0u);
}

TEST_F(GameCommandTest, GuildTeamUpdateReadsWireOrder) {
    // One member: index 2, uid 1001 (E9030000), a 16-bit value, two single bytes, a name with a
    // 16-bit length before it, two more 16-bit values, score 100 (6400) and a state byte.
    // Neighbouring fields carry different values, so a swapped pair would show.
    Body body("0100  0200 E9030000 0500 01 02 0300 414243 0700 0800 6400 03");
    GameCommandGuildTeamUpdate c;
    ASSERT_TRUE(c.readFromPacket(body.in()));
    ASSERT_EQ(c.memberStates.size(), 1u);
    const auto& m = c.memberStates[0];
    EXPECT_EQ(m.memberIndex, 2);
    EXPECT_EQ(m.uid, 1001u);
    EXPECT_EQ(m.value1, 5);
    EXPECT_EQ(m.byteValue1, 1);
    EXPECT_EQ(m.byteValue2, 2);
    EXPECT_EQ(m.name, "ABC");
    EXPECT_EQ(m.value4, 7);
    EXPECT_EQ(m.value5, 8);
    EXPECT_EQ(m.rankingScore, 100);
    EXPECT_EQ(m.state, 3);
    EXPECT_EQ(body.remaining(), 0u);
}

TEST_F(GameCommandTest, CastSpellNeedsAnActiveSpell) {
    // Each payload is spell id, caster mask, target mask. The ids are 11, which is active, then
    // 31, 900 and 2313, which are refused.
    const struct {
        const char* bytes;
        bool read;
    } cases[] = {{"0B00 0100 0200", true}, {"1F00 0100 0200", false} /* passive */,
                 {"8403 0100 0200", false} /* spell base */, {"0909 0100 0200", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        Body body(c.bytes);
        GameCommandCastSpell cast;
        EXPECT_EQ(cast.readFromPacket(body.in()), c.read);
        // The masks are filled in even when the spell is refused, so the whole command has been
        // read by then.
        EXPECT_EQ(cast.casterMask, 1);
        EXPECT_EQ(cast.targetMask, 2);
    }
}

TEST_F(GameCommandTest, InvokeSpellReadsEveryActionKind) {
    // The header holds caster mask 1, target mask 6, spell 11 and six actions. Each action starts
    // with a 16-bit target mask and a type byte, and the type decides what follows. Type 2 has its
    // own count: here two sections of one damage type byte and two 32-bit amounts.
    Body body(
        "0100 0600 0B00 0600"
        "0200 01 02 32000000 28000000"
        "0400 02 0200 02 1E000000 1D000000 20 0A000000 0B000000"
        "0200 03 0900 03"
        "0200 04 0900"
        "0200 05 0A00"
        "0200 06 0500");
    GameCommandInvokeSpell c;
    ASSERT_TRUE(c.readFromPacket(body.in()));
    EXPECT_EQ(body.remaining(), 0u);
    ASSERT_NE(c.spell, nullptr);
    EXPECT_EQ(c.spell->spell->spellId, 11);
    EXPECT_EQ(c.spell->casterMask, 1);
    EXPECT_EQ(c.spell->targetMask, 6);
    const auto& actions = c.spell->actions;
    ASSERT_EQ(actions.size(), 6u);
    const GameActionAddHpInfo* heal = actions[0]->toAddHp();
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(heal->targetMask, 2);
    EXPECT_EQ(heal->cureType, 2u);
    EXPECT_EQ(heal->hpGained, 50u);
    EXPECT_EQ(heal->shownAmount, 40u);
    const GameActionRemoveHpInfo* hit = actions[1]->toRemoveHp();
    ASSERT_NE(hit, nullptr);
    ASSERT_EQ(hit->sections.size(), 2u);
    EXPECT_EQ(hit->sections[0].hpLost, 30u);
    EXPECT_EQ(hit->sections[0].shownAmount, 29u);
    EXPECT_EQ(hit->sections[1].damageType, 0x20u);
    // The first section has damage type 2, which alone is not passive; the second one with 0x20
    // makes the whole hit passive.
    EXPECT_TRUE(hit->isPassive());
    // A conversion to another kind gives null, so callers can use it to test what an action is.
    EXPECT_EQ(actions[1]->toAddHp(), nullptr);
    EXPECT_EQ(actions[2]->toAddBuff()->buffType, 9u);
    EXPECT_EQ(actions[2]->toAddBuff()->turns, 3);
    EXPECT_EQ(actions[3]->toRemoveBuff()->buffType, 9u);
    EXPECT_EQ(actions[4]->toAddMp()->mana, 10);
    EXPECT_EQ(actions[5]->toRemoveMp()->mana, 5);
}

TEST_F(GameCommandTest, RemoveHpIsPassiveOnlyWithSpecialDamageBits) {
    // Bits 4, 0x10 and 0x20 make a hit passive; 1, 2 and 0x40 do not. The amounts of 1 are filler.
    for (const auto& [bits, passive] : std::vector<std::pair<uint32_t, bool>>{
             {0, false}, {1, false}, {2, false}, {4, true}, {0x10, true}, {0x20, true}, {0x40, false}}) {
        GameActionRemoveHpInfo hit(1);
        hit.sections.push_back({bits, 1, 1});
        EXPECT_EQ(hit.isPassive(), passive) << bits;
    }
}

TEST_F(GameCommandTest, InvokeSpellStopsAtAnUnknownActionType) {
    // The second action's type 7 has no known size: its bytes and the third action stay unread.
    Body body("0100 0200 8403 0300  0200 05 0A00  0200 07 01 02  0200 06 0500");
    GameCommandInvokeSpell c;
    // The read still succeeds and keeps the actions decoded so far, so a caller learns of the cut
    // only from the log line and the unread bytes.
    ASSERT_TRUE(c.readFromPacket(body.in()));
    ASSERT_EQ(c.spell->actions.size(), 1u);
    EXPECT_NE(c.spell->actions[0]->toAddMp(), nullptr);
    // The mask and type byte of the second action are consumed. Left are its 2 data bytes and the
    // 5 bytes of the third action.
    EXPECT_EQ(body.remaining(), 7u);
    EXPECT_TRUE(entitiestest::logged("unknown spell action type=7 in spell=900"));
}

TEST_F(GameCommandTest, InvokeSpellFailsForUnknownSpell) {
    Body body("0100 0200 0909 0000");
    GameCommandInvokeSpell c;
    EXPECT_FALSE(c.readFromPacket(body.in()));
    EXPECT_EQ(c.spell, nullptr);
    // Reading stops at the spell id, before the action count, so those 2 bytes are left.
    EXPECT_EQ(body.remaining(), 2u);
}

const char* kHead = "01 0400 E8030000 F4010000";  // team 1, grid 4, max hp 1000, hp 500

TEST_F(GameCommandTest, CreatureUpdateMakesSoldiersAndMonsters) {
    {
        // After the shared head come kind 2, army type 1 and level 3 as a 16-bit number.
        Body body(std::string(kHead) + "02 01 0300");
        GameCommandCreatureUpdate c;
        ASSERT_TRUE(c.readFromPacket(body.in()));
        GameCreatureSoldierInfo* soldier = c.creature->toSoldier();
        ASSERT_NE(soldier, nullptr);
        EXPECT_EQ(soldier->army->name, "Swordsman");
        EXPECT_EQ(soldier->armyLevel, 3);
        EXPECT_EQ(soldier->team, 1);
        EXPECT_EQ(soldier->grid, 4);
        EXPECT_EQ(soldier->maxHp, 1000u);
        EXPECT_EQ(soldier->hp, 500u);
        EXPECT_EQ(c.creature->toMonster(), nullptr);
    }
    {
        // Kind 1 is followed by a 32-bit monster id; 0x65 is 101.
        Body body(std::string(kHead) + "01 65000000");
        GameCommandCreatureUpdate c;
        ASSERT_TRUE(c.readFromPacket(body.in()));
        ASSERT_NE(c.creature->toMonster(), nullptr);
        EXPECT_EQ(c.creature->toMonster()->monster->monsterId, 101u);
        EXPECT_EQ(c.creature->toPlayer(), nullptr);
    }
}

TEST_F(GameCommandTest, CreatureUpdateFailsForUnknownArmyMonsterOrKind) {
    for (const char* tail : {"02 07 0100" /* army type without template */, "02 40 0100" /* beyond the table */,
                             "01 63000000" /* monster 99 */, "04 00000000" /* no such kind */}) {
        SCOPED_TRACE(tail);
        Body body(std::string(kHead) + tail);
        GameCommandCreatureUpdate c;
        EXPECT_FALSE(c.readFromPacket(body.in()));
        // A failed read must leave no half-built creature behind, whichever lookup failed.
        EXPECT_EQ(c.creature, nullptr);
    }
}

// The public record of player 42 in area 5, "Ann".
const std::string kPlayerBase = "2A000000 0500 02 01 0300 416E6E 0700 0000 00 00000000 0000 0000 00000000 00000000";

TEST_F(GameCommandTest, CreatureUpdateReadsPlayerAndSpellBar) {
    const std::string& base = kPlayerBase;
    // slot 5: spell 11 with values 1 and 2; slot 1: empty; slot 2: passive spell 31, left empty
    Body body(std::string(kHead) + "03 2A000000 0500 0900 " + base + " 0300 05 0B00 0100 0200  01 0000  02 1F00 0300 0400");
    GameCommandCreatureUpdate c;
    ASSERT_TRUE(c.readFromPacket(body.in()));
    // An entry with spell id 0 ends after its id, so it takes 3 bytes instead of 7. Nothing left
    // over proves that the reader did not expect two values there.
    EXPECT_EQ(body.remaining(), 0u);
    GameCreaturePlayerInfo* player = c.creature->toPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->uid, 42u);
    EXPECT_EQ(player->area, 5);
    EXPECT_EQ(player->extra, 9);
    EXPECT_EQ(player->publicInfo.nickname, "Ann");
    EXPECT_EQ(player->hp, 500u);
    // Slots are addressed by number from 0, so an entry for slot 5 needs a bar of six.
    ASSERT_EQ(player->spellBar.size(), 6u);
    // Slot 2 was sent with the values 3 and 4, but its passive spell is not accepted, so the
    // values are dropped along with it and the slot looks like one that was never sent.
    for (size_t slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(player->spellBar[slot].spell, nullptr) << slot;
        EXPECT_EQ(player->spellBar[slot].firstValue, 0) << slot;
    }
    ASSERT_NE(player->spellBar[5].spell, nullptr);
    EXPECT_EQ(player->spellBar[5].spell->spellId, 11);
    EXPECT_EQ(player->spellBar[5].firstValue, 1);
    EXPECT_EQ(player->spellBar[5].secondValue, 2);
    EXPECT_TRUE(entitiestest::logged("creature update type=3, hp=500, maxHp=1000, uid=42, area=5"));
}

TEST_F(GameCommandTest, ShortPlayerPacketThrowsWithoutLeaking) {
    // The data ends after the area, where a 16-bit value should follow.
    Body body(std::string(kHead) + "03 2A000000 0500");
    GameCommandCreatureUpdate c;
    EXPECT_THROW(c.readFromPacket(body.in()), std::out_of_range);
    // The player under construction when the exception came must not have reached the command.
    EXPECT_EQ(c.creature, nullptr);
}

// Commands read while no tables are loaded find no template, and none creates an empty store.
TEST(GameCommandsWithoutTemplates, FindNothingAndCreateNoStore) {
    engine::testing::EngineFixture engine;
    // Makes sure that no store from an earlier test is still there, since the loop below expects
    // the global pointer to stay null.
    TemplateLoader::destroyInstance();
    // "ok" is the expected result of the read and "left" the number of unread bytes. Commands that
    // cannot do without their template fail; the stop and player commands succeed, with the drop
    // left out and the bar slot empty. The unknown spell leaves its 2-byte action count unread.
    const struct {
        const char* name;
        std::string bytes;
        std::function<bool(client::PacketIn&)> read;
        bool ok;
        size_t left;
    } cases[] = {
        {"stop keeps no drop", "01 0100 D1070000 03000000",
         [](client::PacketIn& in) { GameCommandStop c; return c.readFromPacket(in) && c.drops.empty(); }, true, 0},
        {"cast spell", "0B00 0100 0200", [](client::PacketIn& in) { return GameCommandCastSpell().readFromPacket(in); },
         false, 0},
        {"invoke spell", "0100 0200 0B00 0000",
         [](client::PacketIn& in) { return GameCommandInvokeSpell().readFromPacket(in); }, false, 2},
        {"soldier", std::string(kHead) + "02 01 0300",
         [](client::PacketIn& in) { return GameCommandCreatureUpdate().readFromPacket(in); }, false, 0},
        {"monster", std::string(kHead) + "01 65000000",
         [](client::PacketIn& in) { return GameCommandCreatureUpdate().readFromPacket(in); }, false, 0},
        {"player with an empty bar entry", std::string(kHead) + "03 2A000000 0500 0900 " + kPlayerBase + " 0100 05 0B00 0100 0200",
         [](client::PacketIn& in) {
             GameCommandCreatureUpdate c;
             return c.readFromPacket(in) && c.creature->toPlayer()->spellBar.at(5).spell == nullptr;
         },
         true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Body body(c.bytes);
        EXPECT_EQ(c.read(body.in()), c.ok);
        EXPECT_EQ(body.remaining(), c.left);
        // Checked after each read, because a lookup that created an empty store would make later
        // lookups search that one.
        EXPECT_EQ(gTemplate, nullptr);
    }
}

TEST(GameCreatureInfo, SpellQueueHandsOutAutoreleased) {
    GameCreatureInfo creature(CREATURE_SOLDIER);
    SpellBaseTpl tpl;
    GameSpellInfo* spell = GameSpellInfo::create(tpl);
    // The queue takes its own reference, so the spell outlives the drain below with a count of 1.
    creature.pushSpell(spell);
    engine::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(spell->referenceCount(), 1u);
    // Taking the spell out hands the queue's reference to the autorelease pool. The pointer stays
    // valid until the next drain; a caller who needs it longer must retain it first, as done
    // below.
    EXPECT_EQ(creature.popSpell(), spell);
    // An empty queue answers null.
    EXPECT_EQ(creature.popSpell(), nullptr);
    // Raises the count to 2, so the drain takes it back to 1 and the final release destroys the
    // spell.
    spell->retain();
    engine::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(spell->referenceCount(), 1u);
    spell->release();
}

// One addBuff call and the state expected after it. The five entries of turnsAfter are the stack
// slots, with 0 for a free one.
struct BuffStep {
    uint32_t type;
    uint8_t turns;
    bool isNew;
    uint16_t stacks;
    std::array<int8_t, 5> turnsAfter;
};

TEST(GameCreatureInfo, BuffStacking) {
    // A stacking type fills free slots first: type 7 with 2 turns and then 4 gives {2, 4}. Once
    // all five are taken, a longer duration replaces the first of the shortest slots: on {3, 3, 3,
    // 3, 3}, 2 turns change nothing, 4 turns give {4, 3, 3, 3, 3}, and 5 turns then give {4, 5, 3,
    // 3, 3}. A type with a single stack keeps the larger of the old and new turns.
    const struct {
        const char* name;
        std::vector<BuffStep> steps;
    } cases[] = {
        {"single-stack keeps the longer duration",
         {{1, 3, true, 1, {3, 0, 0, 0, 0}}, {1, 2, false, 1, {3, 0, 0, 0, 0}}, {1, 5, false, 1, {5, 0, 0, 0, 0}}}},
        {"stacking type fills five slots",
         {{9, 3, true, 1, {3, 0, 0, 0, 0}}, {9, 3, false, 2, {3, 3, 0, 0, 0}}, {9, 3, false, 3, {3, 3, 3, 0, 0}},
          {9, 3, false, 4, {3, 3, 3, 3, 0}}, {9, 3, false, 5, {3, 3, 3, 3, 3}},
          {9, 2, false, 5, {3, 3, 3, 3, 3}}, {9, 4, false, 5, {4, 3, 3, 3, 3}}, {9, 5, false, 5, {4, 5, 3, 3, 3}}}},
        {"stacking refreshes the weakest slot", {{7, 2, true, 1, {2, 0, 0, 0, 0}}, {7, 4, false, 2, {2, 4, 0, 0, 0}}}},
        {"type 14 stacks, types apart", {{14, 1, true, 1, {1, 0, 0, 0, 0}}, {2, 1, true, 1, {1, 0, 0, 0, 0}},
                                          {14, 1, false, 2, {1, 1, 0, 0, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameCreatureInfo creature(CREATURE_MONSTER);
        for (const BuffStep& step : c.steps) {
            // The result is true only when the creature did not have this type yet; another stack
            // or a refresh gives false.
            EXPECT_EQ(creature.addBuff(GameBuffType(step.type), step.turns), step.isNew);
            // Looked up by type, so the test does not depend on where a buff sits in the list.
            auto it = std::find_if(creature.buffs.begin(), creature.buffs.end(),
                                   [&](const GameBuffInfo& b) { return b.type == step.type; });
            // Must be fatal, since the lines below read through the iterator.
            ASSERT_NE(it, creature.buffs.end());
            EXPECT_EQ(it->activeStacks, step.stacks);
            EXPECT_EQ(it->turns, step.turnsAfter);
        }
    }
}

TEST(GameCreatureInfo, TurnsEndStacksThenBuffs) {
    GameCreatureInfo creature(CREATURE_PLAYER);
    // Type 9 now has two stacks with 1 and 2 turns, type 1 has one turn and type 3 has three. The
    // first update ends one stack of type 9 and all of type 1, the second ends type 9, and the
    // third ends type 3.
    creature.addBuff(GameBuffType(9), 1);
    creature.addBuff(GameBuffType(9), 2);
    creature.addBuff(GameBuffType(1), 1);
    creature.addBuff(GameBuffType(3), 3);
    std::vector<GameBuffType> ended;
    EXPECT_TRUE(creature.turnUpdateBuff(ended));
    EXPECT_EQ(ended, std::vector<GameBuffType>{GameBuffType(1)});
    ASSERT_EQ(creature.buffs.size(), 2u);
    EXPECT_EQ(creature.buffs[0].activeStacks, 1);
    EXPECT_TRUE(creature.turnUpdateBuff(ended));
    // Ended types are added to the caller's list, which is not cleared, so type 1 from the
    // previous turn is still in front.
    EXPECT_EQ(ended, (std::vector<GameBuffType>{GameBuffType(1), GameBuffType(9)}));
    EXPECT_TRUE(creature.turnUpdateBuff(ended));
    EXPECT_TRUE(creature.buffs.empty());
    // With no buffs left the update reports false and adds nothing to the list.
    EXPECT_FALSE(creature.turnUpdateBuff(ended));
    EXPECT_EQ(ended.size(), 3u);
    // Type 3 has already run out, so there is nothing to remove.
    EXPECT_FALSE(creature.removeBuff(GameBuffType(3)));
    creature.addBuff(GameBuffType(4), 2);
    creature.addBuff(GameBuffType(5), 2);
    // Removes only the named type; type 5 must still be there afterwards.
    EXPECT_TRUE(creature.removeBuff(GameBuffType(4)));
    ASSERT_EQ(creature.buffs.size(), 1u);
    EXPECT_EQ(creature.buffs[0].type, 5u);
}

TEST(GuildGameInfo, TopRankSortsByScore) {
    GuildGameInfo game;
    // The scores are added out of order, so 40, 12, 5 in the ranking can only come from sorting.
    for (uint16_t score : {5, 40, 12}) {
        GuildGameInfo::MemberStateInfo m;
        m.rankingScore = score;
        game.memberStates.push_back(m);
    }
    game.updateTopRank();
    ASSERT_EQ(game.topRank.size(), 3u);
    EXPECT_EQ(game.topRank[0].rankingScore, 40);
    EXPECT_EQ(game.topRank[2].rankingScore, 5);
    // The ranking is a separate list: the member states stay in the order they were added, with 5
    // in front.
    EXPECT_EQ(game.memberStates[0].rankingScore, 5);
    EXPECT_EQ(game.toGuild(), &game);
    EXPECT_EQ(game.toStory(), nullptr);
}

}  // namespace

TEST(GameCommandTurnTest, BothFinishFormsFollowTheSpellsLeftWhichStopAtZero) {
    entities::GameCommandTurn turn(3, entities::TEAM_2);
    // isFinish() is called once through the base class and once through a const reference. Both
    // must give the same answer, whichever form a caller happens to reach.
    entities::GameCommandBase& command = turn;
    const entities::GameCommandTurn& readOnly = turn;
    turn.spellsToPlay = 1;
    EXPECT_FALSE(command.isFinish());
    EXPECT_FALSE(readOnly.isFinish());
    turn.spellPlayed();
    EXPECT_TRUE(command.isFinish());
    EXPECT_TRUE(readOnly.isFinish());
    // One call more than there are spells: the counter has to stay at 0, because a wrapped value
    // would make the turn look unfinished again.
    turn.spellPlayed();
    EXPECT_EQ(turn.spellsToPlay, 0) << "no wrap below 0";
    // Playing the last spell finishes the turn by count alone and does not change its state.
    EXPECT_EQ(turn.state, entities::GameCommandTurn::OPEN);
}
