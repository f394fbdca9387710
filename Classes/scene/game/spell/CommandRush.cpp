/*
 * Runs the caster to the template's destination with a dust sprite attached, then runs the end
 * commands with no target. execute starts the move and the dust; onMoveFinish fades the dust,
 * takes back the run motion and goes on to the commands. The two find the dust through its tag on
 * the caster, not through a field.
 */
#include "scene/game/spell/CommandRush.h"

#include "engine/AnimationCache.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "entities/spell/CommandRushTpl.h"
#include "scene/game/Animate.h"
#include "scene/game/Creature.h"
#include "scene/game/Game.h"
#include "scene/game/Spell.h"

namespace scene::game::spell {

namespace {

constexpr int DustTag = 5543;
// The template's duration is the time for 400 units of way.
constexpr float UnitsPerDuration = 400;

}  // namespace

CommandRush* CommandRush::create(const entities::spell::CommandTpl& tpl, Spell& spell) {
    return engine::autoreleased(new CommandRush(tpl, spell));
}

CommandRush::CommandRush(const entities::spell::CommandTpl& tpl, Spell& spell) : Command(tpl, spell) {
    end_ = buildList(this->tpl().endCommands);
    spell.getField().preloadEffect("ty/chentu");
}

const entities::spell::CommandRushTpl& CommandRush::tpl() const { return static_cast<const entities::spell::CommandRushTpl&>(tpl_); }

void CommandRush::execute() {
    if (done_) return;
    done_ = true;
    Creature& caster = spell_->getCaster();
    const engine::Point to = spell_->calculatePosition(tpl().destination);
    const engine::Point from = caster.getPosition();
    // Keeps the speed the same for any distance: 200 units at a duration of 0.5 take 0.25 seconds.
    const float time = from.distance(to) * tpl().duration / UnitsPerDuration;
    caster.pushMotion("run", true, 0, 0, true);
    // Stays hidden after the rush; CommandBack shows the bar again once the caster is home.
    caster.setHpBarVisible(false);
    caster.runAction(engine::Sequence::create(engine::MoveTo::create(time, to), later(&CommandRush::onMoveFinish)));
    engine::Animation* dust = engine::AnimationCache::getInstance()->animationByName("effect/ty/chentu");
    // The move is already under way, so missing dust does not hold back the end commands.
    if (dust == nullptr) return;
    // Puts the dust behind the caster: at x -100 when not mirrored, drifting on to -130.
    const float side = mirrored() ? 1.0f : -1.0f;
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setFlipX(mirrored());
    sprite->setPosition(engine::Point(100 * side, -10));
    sprite->runAction(engine::RepeatForever::create(Animate::create(dust)));
    sprite->runAction(engine::MoveBy::create(0.4f, engine::Point(30 * side, 0)));
    // Dust left from an earlier rush goes first, so that the tag finds just one sprite.
    if (caster.getChildByTag(DustTag)) caster.removeChildByTag(DustTag);
    caster.addChild(sprite, 0, DustTag);
}

void CommandRush::executeSingle(Creature*) { execute(); }

void CommandRush::onMoveFinish() {
    Creature& caster = spell_->getCaster();
    if (auto* dust = dynamic_cast<engine::Sprite*>(caster.getChildByTag(DustTag))) {
        // Without its tag the fading dust cannot be found, and so cut short, by a following rush.
        dust->setTag(-1);
        dust->runAction(engine::Sequence::create(engine::FadeOut::create(0.3f), engine::RemoveSelf::create()));
        dust->runAction(engine::MoveBy::create(0.2f, engine::Point(mirrored() ? -30.0f : 30.0f, 0)));
    }
    // Done before the end commands, so that a motion they push is not the one taken back.
    caster.revertMotion();
    runList(end_, nullptr);
}

}  // namespace scene::game::spell
