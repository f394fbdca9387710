/*
 * Runs spells on a test battle field and checks which creatures they hit, when, and how often. A
 * test fills the shared command set, build() makes a spell with one hit per target, and cast() or
 * the direct doWork and finish calls play it while tick() moves time. The commands must be in the
 * set before cast(), as the spell reaches them through the fixture's template. Built spells are
 * retained by the fixture and abandoned in TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "SpriteFrameMgr.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "entities/GameActionAddMpInfo.h"
#include "entities/GameActionRemoveHpInfo.h"
#include "entities/GameSpellInfo.h"
#include "entities/SpellCommandSetTpl.h"
#include "entities/SpellTpl.h"
#include "entities/spell/CommandDoWorkTpl.h"
#include "entities/spell/CommandEffectTpl.h"
#include "entities/spell/CommandFinishTpl.h"
#include "entities/spell/CommandFlyEffectTpl.h"
#include "entities/spell/CommandMotionTpl.h"
#include "entities/spell/CommandRushTpl.h"
#include "scene/game/BattleBench.h"
#include "scene/game/Creature.h"
#include "scene/game/Game.h"
#include "scene/game/Player.h"
#include "scene/game/Shake.h"
#include "scene/game/Spell.h"
#include "scene/game/spell/Command.h"
#include "scene/game/spell/SpriteWithDeep.h"
#include "shared/AutoObserver.h"
#include "shared/Retainer.h"
#include "support/AvatarArt.h"
#include "testing/ActionQueries.h"
#include "testing/NodeQueries.h"

namespace {

using entities::spell::CommandPosition;
using scene::game::Creature;
using scene::game::Spell;

// The two top bits of a mask name the team and the low bits the grids, one bit each. T2 | 1 | 2 |
// 4 is 0x8007 and names three creatures at once.
constexpr std::uint16_t T1 = 0x4000, T2 = 0x8000;

template <class T>
T& add(entities::spell::CommandList& list) {
    auto command = std::make_unique<T>();
    // Taken before the move. The command itself stays where it is on the heap, so the reference
    // holds even when the list grows, until the list is cleared.
    T& added = *command;
    list.push_back(std::move(command));
    return added;
}

CommandPosition place(std::uint32_t kind, float x = 0, float y = 0) {
    CommandPosition position;
    position.kind = kind;
    position.offset = engine::Point(x, y);
    return position;
}

// A spell of its own command set, cast by a wolf of team 1 on the three wolves of team 2.
class SpellTest : public scenetest::BattleBench {
public:
    // Public because the test bodies are subclasses, and a subclass may not form
    // &SpellTest::onFinish from a protected member.
    void onFinish() { ++finishes; }

protected:
    void SetUp() override {
        BattleBench::SetUp();
        placeCreatures();
        support::registerFigure("effect/fx");
        tpl.spellId = 777;
        // The template points at the fixture's own set, so commands a test adds later belong to
        // the spell without further wiring.
        tpl.commandSet = &set;
    }
    // The spell's info with a hit of `lost` on each target, retained by the returned spell.
    Spell* build(std::uint16_t caster = T1 | 2, std::uint16_t targets = T2 | 1 | 2 | 4, std::uint32_t lost = 10) {
        entities::GameSpellInfo* info = entities::GameSpellInfo::create(tpl);
        info->casterMask = caster;
        info->targetMask = targets;
        // Splits the target mask into one hit per creature: 0x8007 gives 0x8001, 0x8002 and
        // 0x8004. Grids beyond these three would get no hit.
        for (std::uint16_t grid : {1, 2, 4}) {
            if ((targets & grid) == 0) continue;
            auto hit = std::make_unique<entities::GameActionRemoveHpInfo>(static_cast<std::uint16_t>((targets & 0xC000) | grid));
            hit->sections.push_back({0, lost, lost});
            info->actions.push_back(std::move(hit));
        }
        Spell* spell = Spell::createWithSpellInfo(*field(), info);
        // Keeps the spell alive after it finishes, so the plain pointer returned can be used until
        // TearDown.
        built.emplace_back(spell);
        return spell;
    }
    // A spell and its commands hold each other until it ends: the field ends those it plays.
    void TearDown() override {
        // Abandoning breaks the hold between spell and commands; only then can dropping the
        // retainers free them. Both happen before the base takes the battle down.
        for (const shared::Retainer& spell : built) static_cast<Spell*>(spell.get())->abandon();
        built.clear();
        BattleBench::TearDown();
    }
    // Counts sprites placed directly on the field at the effect depth. Others may share that
    // depth, so tests compare with a count taken before the cast.
    int effectsOnField() {
        int count = 0;
        for (engine::Node* child : field()->getChildren())
            count += child->getZOrder() == scene::game::Game::EffectZ && dynamic_cast<engine::Sprite*>(child) ? 1 : 0;
        return count;
    }
    entities::SpellBaseTpl tpl;
    entities::SpellCommandSetTpl set;
    std::vector<shared::Retainer> built;
    int finishes = 0;
    shared::AutoObserver observer;
};

TEST_F(SpellTest, EffectsAndProjectilesAtATeamCentreShowOnceOthersOncePerTarget) {
    const struct {
        std::uint32_t kind;
        int shown;
    } cases[] = {{CommandPosition::TARGET_TEAM_CENTER, 1}, {CommandPosition::SELF_TEAM_CENTER, 1},
                 {CommandPosition::TARGET_GRID_CENTER, 3}, {CommandPosition::TARGET_HIT_POINT, 3},
                 {CommandPosition::SELF_GRID_CENTER, 3},   {CommandPosition::TARGET_GRID_LINE, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Without this the commands of the earlier cases would play again and add to the count.
        set.commands.clear();
        auto& effect = add<entities::spell::CommandEffectTpl>(set.commands);
        effect.data = "fx";
        effect.duration = 0.2f;
        effect.position = place(c.kind);
        auto& fly = add<entities::spell::CommandFlyEffectTpl>(set.commands);
        fly.data = "fx";
        fly.duration = 0.3f;
        fly.destination = place(c.kind);
        const int before = effectsOnField();
        build()->cast();
        // One effect and one projectile per showing: a team centre gives 2 * 1 = 2 new sprites, a
        // per-target kind 2 * 3 = 6. SELF_GRID_CENTER also gives 6, though its place is the
        // caster's. Half of them are SpriteWithDeep, hence the plain count below.
        EXPECT_EQ(effectsOnField() - before, 2 * c.shown);
        EXPECT_EQ(static_cast<int>(engine::testing::findAll<scene::game::spell::SpriteWithDeep>(field()).size()), c.shown);
        tick(50);
        EXPECT_EQ(effectsOnField(), before) << "each removes itself";
    }
}

TEST_F(SpellTest, PerTargetDoWorkAppliesEachTargetsActionsThenTheRestWithTheShake) {
    Spell* spell = build();
    // Despite the variable's name this is a loss of 7 hit points, taking the caster from 100 to
    // 93.
    auto mana = std::make_unique<entities::GameActionRemoveHpInfo>(static_cast<std::uint16_t>(T1 | 2));
    mana->sections.push_back({0, 7, 7});
    spell->getInfo()->actions.push_back(std::move(mana));  // on the caster, no target of the spell
    entities::spell::CommandDoWorkTpl work;
    work.shakeDuration = 0.3f;
    work.shakeRate = 10;
    Creature* caster = at(1, 2);
    const std::vector<Creature*> targets = spell->getTargets();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        spell->doWorkSingle(targets[i], work);
        // The shake and the actions on creatures outside the target list are due once, with the
        // last target, and not with each.
        const bool last = i + 1 == targets.size();
        EXPECT_EQ(field()->getActionByTag(scene::game::Shake::Tag) != nullptr, last);
        tick(70);  // hit-point actions show 0.2 s apart
        // After the second round, for example, targets 0 and 1 are at 90 and target 2 still has
        // 100.
        for (std::size_t j = 0; j < targets.size(); ++j) EXPECT_EQ(targets[j]->getHp(), j <= i ? 90u : 100u) << i << j;
        EXPECT_EQ(caster->getHp(), last ? 93u : 100u) << "the caster's own hit waits for the last target";
    }
    // Work for the whole spell after all the single targets must find nothing left to apply; a
    // second hit would leave 80.
    spell->doWork(&work);
    tick(100);
    EXPECT_EQ(targets[2]->getHp(), 90u) << "applied once";
}

TEST_F(SpellTest, APerTargetFinishEndsTheSpellAfterEveryTargetOnce) {
    Spell* spell = build();
    spell->setFinishCallback(shared::bind_observer(&SpellTest::onFinish, this, observer));
    const std::vector<Creature*> targets = spell->getTargets();
    spell->finishSingle(targets[0]);
    // The same target again must not count as another one: after these three calls two of the
    // three targets are done, so the spell goes on.
    spell->finishSingle(targets[0]);
    spell->finishSingle(targets[1]);
    EXPECT_FALSE(spell->isFinished());
    spell->finishSingle(targets[2]);
    EXPECT_TRUE(spell->isFinished());
    // Both calls come after the end and must not run the finish callback a second time.
    spell->finish();
    spell->finishSingle(targets[2]);
    EXPECT_EQ(finishes, 1);
}

TEST_F(SpellTest, ARushOrAMotionReachedTwiceRunsOnce) {
    auto& rush = add<entities::spell::CommandRushTpl>(set.commands);
    rush.duration = 0.5f;
    rush.destination = place(CommandPosition::TARGET_GRID_CENTER, -60);
    auto& motion = add<entities::spell::CommandMotionTpl>(set.commands);
    motion.data = "attack";
    Spell* spell = build();
    Creature* caster = at(1, 2);
    // The commands are made by hand instead of through cast(), so the test can reach each of them
    // twice. The test retains them for as long as it uses them.
    shared::Retainer rushCommand(spell->createCommand(rush));
    shared::Retainer motionCommand(spell->createCommand(motion));
    auto* rushing = static_cast<scene::game::spell::Command*>(rushCommand.get());
    auto* moving = static_cast<scene::game::spell::Command*>(motionCommand.get());
    rushing->execute();
    moving->execute();
    tick(5);
    // Taken before the second calls: a second rush would change the number of the caster's
    // actions, and a restarted motion would set its elapsed time back.
    const std::size_t moves = engine::testing::actionsOf(caster).size();
    const float played = engine::testing::actionsOf(caster->getBody()).at(0).elapsed;
    // The rush is reached the second time through its per-target entry, which has to respect the
    // run started by execute().
    rushing->executeSingle(spell->getTargets()[0]);
    moving->execute();
    tick(1);
    EXPECT_EQ(engine::testing::actionsOf(caster).size(), moves);
    EXPECT_GT(engine::testing::actionsOf(caster->getBody()).at(0).elapsed, played) << "the motion was not restarted";
}

TEST_F(SpellTest, TeamTwoCastersMirrorTheOffsets) {
    // The team centre is the place of that team's grid 2, which is why its bases equal those of a
    // creature standing there.
    const struct {
        std::uint32_t kind;
        engine::Point base1, base2;  // for the caster of team 1 and of team 2
    } cases[] = {
        {CommandPosition::SELF_GRID_CENTER, scene::game::Game::gridToPosition(1, 2), scene::game::Game::gridToPosition(2, 2)},
        {CommandPosition::TARGET_GRID_CENTER, scene::game::Game::gridToPosition(2, 4), scene::game::Game::gridToPosition(1, 4)},
        {CommandPosition::TARGET_HIT_POINT, scene::game::Game::gridToPosition(2, 4), scene::game::Game::gridToPosition(1, 4)},
        {CommandPosition::TARGET_TEAM_CENTER, scene::game::Game::gridToPosition(2, 2), scene::game::Game::gridToPosition(1, 2)},
        {CommandPosition::SELF_TEAM_CENTER, scene::game::Game::gridToPosition(1, 2), scene::game::Game::gridToPosition(2, 2)},
        {CommandPosition::TARGET_GRID_LINE, engine::Point(-235, -254), engine::Point(235, -254)},
    };
    // The two spells mirror each other: same grids, teams exchanged.
    Spell* left = build(T1 | 2, T2 | 4);
    Spell* right = build(T2 | 2, T1 | 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const CommandPosition position = place(c.kind, 10, 5);
        EXPECT_EQ(left->calculatePosition(position), c.base1 + engine::Point(10, 5));
        // Only x changes sign. For TARGET_GRID_LINE the offset (10, 5) gives (-225, -249) for team
        // 1 and (225, -249) for team 2.
        EXPECT_EQ(right->calculatePosition(position), c.base2 + engine::Point(-10, 5));
    }
}

// When each creature took its hit, from the cast.
struct Hits {
    // Keyed by the creature's mask; a second hit on the same creature would overwrite the time of
    // the first.
    void onHit(Creature* target) { at[target->getMask()] = scenetest::BattleBench::now(); }
    std::map<std::uint16_t, double> at;
    shared::AutoObserver observer;
};

TEST_F(SpellTest, ASpellWithoutCommandsAppliesAllAtOnceItsHitPointActionsShowingAFifthOfASecondApart) {
    tpl.commandSet = nullptr;
    Spell* spell = build();
    Hits hits;
    for (Creature* target : spell->getTargets()) target->hpEvent.attach(shared::bind_observer(&Hits::onHit, &hits, hits.observer));
    spell->setFinishCallback(shared::bind_observer(&SpellTest::onFinish, this, observer));
    const double cast = now();
    spell->cast();
    // Read before any tick: the spell ends within cast(), while its hits are still to be shown.
    EXPECT_EQ(finishes, 1) << "finished at once";
    tick(60);
    ASSERT_EQ(hits.at.size(), 3u);
    // The tolerance is far below the 0.2 s step, so these three checks also prove the order of the
    // hits.
    EXPECT_NEAR(hits.at[T2 | 1] - cast, 0.0, 0.025);
    EXPECT_NEAR(hits.at[T2 | 2] - cast, 0.2, 0.025);
    EXPECT_NEAR(hits.at[T2 | 4] - cast, 0.4, 0.025);
}

TEST_F(SpellTest, ActionsFindTheirCreatureWhenApplied) {
    Spell* spell = build(T1 | 2, T2 | 1 | 2);
    // Arrives after the spell was built. The hit must look up its grid when applied: 50 - 10 = 40,
    // whereas a creature remembered from the start would leave this one at 50.
    deliver(R"({"message": "creature", "kind": 1, "monster_id": 101, "team": 2, "grid": 1, "max_hp": 50, "hp": 50})");
    // Leaves the second action without a creature; the work has to carry on regardless.
    field()->onCreatureRemove(at(2, 2));
    spell->doWork(nullptr);
    tick(60);
    EXPECT_EQ(at(2, 1)->getHp(), 40u) << "the creature that took the grid meanwhile receives it";
}

}  // namespace

namespace {

TEST_F(SpellTest, ARivalMonstersEffectsLeaveTheCachesWithTheirCommands) {
    auto& effect = add<entities::spell::CommandEffectTpl>(set.commands);
    effect.data = "fx";
    effect.position = place(CommandPosition::TARGET_GRID_CENTER);
    field()->gameType = entities::GAME_RIVALRY;
    // Finished without being cast, so the cache has to be told by the end of the spell and not by
    // a played effect.
    build()->finish();
    tick(1);
    const auto& pending = SpriteFrameMgr::getInstance()->getPendingAnimations();
    // The name is the whole path of the animation list, built around the command's data "fx".
    EXPECT_NE(std::find(pending.begin(), pending.end(), "effect/fx.animate.plist"), pending.end());
}

}  // namespace
