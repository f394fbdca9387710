/*
 * Tests creatures on the field: their floating labels, hit point limits, grid slots and buff
 * icons, and the check on names that become paths. SetUp places the arena creatures, and a test
 * picks a wolf by team and grid. It then either calls the creature directly or delivers packets
 * and ticks the field so that the queued commands run. Results are read from the creature's
 * children, its hit points, its events and the log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/CharMapLabel.h"
#include "entities/GameCreatureInfo.h"
#include "scene/game/BattleBench.h"
#include "scene/game/Creature.h"
#include "scene/game/Game.h"
#include "scene/game/GameBuffIcon.h"
#include "scene/game/GameBuffShuffler.h"
#include "scene/game/HpBar.h"
#include "scene/game/UIBlockText.h"
#include "scene/game/UICritText.h"
#include "scene/game/UIDamageImmuneText.h"
#include "scene/game/UIDamagePassiveText.h"
#include "support/LogLines.h"
#include "testing/NodeQueries.h"

namespace {

using scene::game::Creature;
using scene::game::Game;

class CreatureTest : public scenetest::BattleBench {
protected:
    void SetUp() override {
        BattleBench::SetUp();
        placeCreatures();
    }
    // Looks at direct children only. The cast also accepts classes derived from T.
    template <class T>
    std::size_t count(Creature* creature) {
        std::size_t n = 0;
        for (engine::Node* child : creature->getChildren()) n += dynamic_cast<T*>(child) ? 1 : 0;
        return n;
    }
};

TEST_F(CreatureTest, TheFloatingLabelFollowsTheDamageFlagsAndNoneShowsOnAFallenCreature) {
    // Where two flags are set, one label wins: critical over blocked, and passive over immune.
    const struct {
        std::uint32_t flags;
        const char* kind;
    } cases[] = {{entities::DAMAGE_CRITICAL, "crit"}, {entities::DAMAGE_CRITICAL | entities::DAMAGE_BLOCKED, "crit"},
                 {entities::DAMAGE_BLOCKED, "block"}, {entities::DAMAGE_PASSIVE | entities::DAMAGE_IMMUNE, "passive"},
                 {entities::DAMAGE_IMMUNE, "immune"}, {0, "number"}};
    Creature* wolf = at(2, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string kind = c.kind;
        // No time passes between the cases, so labels of earlier ones may still hang on the wolf.
        // Each kind is therefore compared with its count from just before the hit.
        const std::size_t crits = count<scene::game::UICritText>(wolf), blocks = count<scene::game::UIBlockText>(wolf);
        const std::size_t passives = count<scene::game::UIDamagePassiveText>(wolf);
        const std::size_t immunes = count<scene::game::UIDamageImmuneText>(wolf);
        const std::size_t numbers = count<engine::CharMapLabel>(wolf);
        wolf->removeHp(1, 1, static_cast<entities::DamageType>(c.flags), false);
        EXPECT_EQ(count<scene::game::UICritText>(wolf) - crits, kind == "crit" ? 1u : 0u);
        EXPECT_EQ(count<scene::game::UIBlockText>(wolf) - blocks, kind == "block" ? 1u : 0u);
        EXPECT_EQ(count<scene::game::UIDamagePassiveText>(wolf) - passives, kind == "passive" ? 1u : 0u);
        EXPECT_EQ(count<scene::game::UIDamageImmuneText>(wolf) - immunes, kind == "immune" ? 1u : 0u);
        EXPECT_EQ(count<engine::CharMapLabel>(wolf) - numbers, kind == "number" ? 1u : 0u);
    }
    // More than the wolf has left, so its hit points must stop at zero. The pointer is still used
    // below although the slot no longer holds the creature.
    wolf->removeHp(500, 500, entities::DamageType{}, true);
    EXPECT_EQ(wolf->getHp(), 0u);
    EXPECT_EQ(at(2, 1), nullptr) << "the slot is free at once";
    const std::size_t children = wolf->childCount();
    wolf->removeHp(1, 1, entities::DAMAGE_CRITICAL, true);
    EXPECT_EQ(wolf->childCount(), children) << "nothing on a fallen creature";
}

TEST_F(CreatureTest, ALossOfNothingShowsItsLabelButFiresNoHitPointEvent) {
    struct Hits {
        void onHit(Creature*) { ++count; }
        int count = 0;
        shared::AutoObserver observer;
    } hits;
    Creature* wolf = at(2, 2);
    wolf->hpEvent.attach(shared::bind_observer(&Hits::onHit, &hits, hits.observer));
    const std::size_t children = wolf->childCount();
    // The hit takes 0 hit points but carries the amount 7: a label is added and hpEvent stays
    // silent. The later loss of 3 shows that the listener was attached all along.
    wolf->removeHp(0, 7, entities::DamageType{}, false);
    EXPECT_EQ(wolf->childCount(), children + 1);
    EXPECT_EQ(hits.count, 0);
    wolf->removeHp(3, 3, entities::DamageType{}, false);
    EXPECT_EQ(hits.count, 1);
}

TEST_F(CreatureTest, HitPointsStayWithinZeroAndTheMaximumWithoutWrapping) {
    // The percentage is cut, not rounded, and capped: 1 of 3 gives 33 and 150 of 100 gives 100. A
    // maximum of 0 gives 0 instead of a division by zero. 4000000000 times 100 does not fit in 32
    // bits, so the case that expects 93 needs wider arithmetic.
    const struct {
        std::uint32_t hp, maxHp;
        std::uint16_t percent;
    } cases[] = {{50, 100, 50}, {0, 0, 0}, {5, 0, 0}, {150, 100, 100}, {4000000000u, 4294967295u, 93}, {1, 3, 33}};
    for (const auto& c : cases) EXPECT_EQ(Creature::percentOf(c.hp, c.maxHp), c.percent) << c.hp << "/" << c.maxHp;
    Creature* wolf = at(2, 4);
    wolf->initHpAndMaxHp(90, 100);
    // In 32 bits 90 + 4294967295 would wrap to 89; the gain must stop at the maximum of 100
    // instead.
    wolf->addHp(4294967295u, 1, entities::CureType{}, 0);
    EXPECT_EQ(wolf->getHp(), 100u) << "a gain never wraps";
    // With a maximum of 0 the given 10 hit points are cut to 0.
    wolf->initHpAndMaxHp(10, 0);
    EXPECT_EQ(wolf->getHp(), 0u);
}

TEST_F(CreatureTest, GridsOutsideTheSixBitsSeveralBitsAndOtherTeamsNameNoSlot) {
    // A grid is a single bit from 1 to 32 and a team is 1 or 2. So 64 lies past the last slot, 3
    // is two bits at once and 0 is no bit.
    const struct {
        std::uint32_t team, grid;
        bool slot;
    } cases[] = {{1, 1, true}, {2, 32, true}, {1, 64, false}, {2, 3, false}, {0, 1, false}, {3, 1, false}, {1, 0, false}};
    for (const auto& c : cases) EXPECT_EQ(Game::gridToIndex(c.team, c.grid).has_value(), c.slot) << c.team << "/" << c.grid;
    // Grid 8 is bit 3, which gives index 3 for team 1; team 2 comes six slots later, at 9.
    EXPECT_EQ(Game::gridToIndex(1, 8), 3u);
    EXPECT_EQ(Game::gridToIndex(2, 8), 9u);
    // The top two bits of a mask name the team, 0x4000 for team 1 and 0x8000 for team 2. Two grid
    // bits find no single creature, and both team bits together find none at all.
    EXPECT_EQ(field()->selectOneByMask(0x8000 | 3), nullptr) << "not slot 0 as before";
    EXPECT_EQ(field()->selectByMask(0xC000 | 1).size(), 0u);
    // Grid 6 is the bits 2 and 4 together, and the new place 3 is the bits 1 and 2, so neither
    // command names a slot.
    deliver(R"({"message": "creature", "kind": 1, "monster_id": 101, "team": 2, "grid": 6},
               {"message": "creature_pos", "team": 2, "old": 1, "new": 3})");
    tick(2);
    EXPECT_NE(at(2, 1), nullptr) << "nothing placed or moved";
    EXPECT_TRUE(support::logged("bad change creature pos.."));
    EXPECT_EQ(Game::gridToPosition(1, 8), engine::Point(-318, -98));
}

TEST_F(CreatureTest, ABuffTickWhoseValuesDisagreeInSignChangesNothing) {
    Creature* wolf = at(2, 1);
    wolf->initHpAndMaxHp(50, 100);
    // Mask 32769 is 0x8000 + 1, the wolf on team 2 grid 1. The hit points arrive unsigned, so
    // 4294967276 stands for -20 and disagrees with the shown 20.
    deliver(R"({"message": "buff", "mask": 32769, "buff": 9, "hp": 20, "shown": -20},
               {"message": "buff", "mask": 32769, "buff": 9, "hp": 4294967276, "shown": 20},
               {"message": "buff", "mask": 32769, "buff": 9, "hp": 0, "shown": 0})");
    tick(2);
    EXPECT_EQ(wolf->getHp(), 50u) << "the first two ignored (logged), the third a loss of nothing";
    EXPECT_TRUE(support::loggedStartingWith("battle: buff tick with hit points and amount of other signs"));
}

TEST_F(CreatureTest, TheShufflerShowsEachBuffInTurnWrappingAndTheStackCountFromTwo) {
    Creature* wolf = at(2, 2);
    entities::GameCreatureInfo* info = wolf->getInfo();
    info->addBuff(static_cast<entities::GameBuffType>(7), 2);
    wolf->onBuffChange();
    auto* shuffler = engine::testing::findByType<scene::game::GameBuffShuffler>(wolf);
    ASSERT_NE(shuffler, nullptr);
    EXPECT_EQ(shuffler->getIcon()->getNumber(), nullptr) << "one stack: no number";
    tick(210);
    EXPECT_EQ(shuffler->getIcon()->getType(), 7u) << "one buff keeps showing";
    // Adding type 7 again stacks it on the entry already there, while type 2 becomes a second
    // entry in the list.
    info->addBuff(static_cast<entities::GameBuffType>(7), 3);
    info->addBuff(static_cast<entities::GameBuffType>(2), 1);
    wolf->onBuffChange();
    EXPECT_NE(shuffler->getIcon()->getNumber(), nullptr) << "two stacks";
    tick(200);
    EXPECT_EQ(shuffler->getIcon()->getType(), 2u);
    // Changed without onBuffChange, so the shuffler has to check its index against the list by
    // itself on its next turn.
    info->buffs.pop_back();  // the list shrank under the shuffler's index
    tick(200);
    EXPECT_EQ(shuffler->getIndex(), 0u) << "wrapped";
    EXPECT_EQ(shuffler->getIcon()->getType(), 7u);
    info->buffs.clear();
    // An empty list takes the shuffler off the creature altogether.
    wolf->onBuffChange();
    EXPECT_EQ(engine::testing::findByType<scene::game::GameBuffShuffler>(wolf), nullptr);
}

TEST_F(CreatureTest, NamesThatBecomePathsMustBePlainRelativeNames) {
    // Subfolders are allowed, but an empty name, a leading slash, a step up anywhere in the name,
    // a backslash or a line break is refused, and so is a name of 300 characters.
    const struct {
        const char* name;
        bool plain;
    } cases[] = {{"wolf", true}, {"js/warrior_m", true}, {"", false}, {"/etc/passwd", false}, {"../x", false},
                 {"a/../../b", false}, {"a\\b", false}, {"a\nb", false}};
    for (const auto& c : cases) EXPECT_EQ(Game::isPlainName(c.name), c.plain) << c.name;
    EXPECT_FALSE(Game::isPlainName(std::string(300, 'a')));
    EXPECT_EQ(field()->createEffect("../secret"), nullptr);
}

}  // namespace
