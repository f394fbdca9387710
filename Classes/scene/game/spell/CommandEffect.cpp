/*
 * Shows an animated effect on the field and runs commands on its frames and at its end. execute
 * chooses between one show at a team centre, without a target, and one for each target through
 * executeSingle. Both ways meet in show, which builds a sprite that removes itself when the
 * animation is over. The target is bound into the frame and end handlers, so their commands get
 * the creature the effect was shown for.
 */
#include "scene/game/spell/CommandEffect.h"

#include "engine/Animation.h"
#include "engine/Array.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "entities/spell/CommandEffectTpl.h"
#include "scene/game/Animate.h"
#include "scene/game/Creature.h"
#include "scene/game/Game.h"
#include "scene/game/Spell.h"

namespace scene::game::spell {

namespace {

bool atTeamCentre(const entities::spell::CommandPosition& position) {
    return position.kind == entities::spell::CommandPosition::TARGET_TEAM_CENTER ||
           position.kind == entities::spell::CommandPosition::SELF_TEAM_CENTER;
}

}  // namespace

CommandEffect* CommandEffect::create(const entities::spell::CommandTpl& tpl, Spell& spell) {
    return engine::autoreleased(new CommandEffect(tpl, spell));
}

CommandEffect::CommandEffect(const entities::spell::CommandTpl& tpl, Spell& spell) : Command(tpl, spell) {
    at_ = buildAtLists(this->tpl().frameTriggers);
    end_ = buildList(this->tpl().endCommands);
    spell.getField().preloadEffect(this->tpl().data);
    // A rivalry meets ever new monsters: their effects leave the caches with the battle.
    if (spell.getField().gameType == entities::GAME_RIVALRY && spell.getCaster().toMonster()) rivalEffect_ = this->tpl().data;
}

CommandEffect::~CommandEffect() {
    // The name is set only for a monster caster in a rivalry; otherwise nothing is cleaned up
    // here.
    if (!rivalEffect_.empty()) Game::cleanupEffect(rivalEffect_);
}

const entities::spell::CommandEffectTpl& CommandEffect::tpl() const { return static_cast<const entities::spell::CommandEffectTpl&>(tpl_); }

void CommandEffect::execute() {
    if (atTeamCentre(tpl().position)) return show(spell_->calculatePosition(tpl().position), nullptr);
    // The loop walks its own vector, so a change to the spell's targets on the way cannot upset
    // it.
    const std::vector<Creature*> targets = spell_->getTargets();
    for (Creature* target : targets) executeSingle(target);
}

void CommandEffect::executeSingle(Creature* target) { show(spell_->calculatePosition(tpl().position, target), target); }

void CommandEffect::show(const engine::Point& position, Creature* target) {
    engine::Animation* animation = spell_->getField().createEffect(tpl().data);
    // Without an animation no handler is attached, so neither frame nor end commands run.
    if (animation == nullptr) return;
    const auto frames = animation->getFrames()->size();
    // Spreads the duration over the frames: 0.6 seconds and 12 frames give 0.05 each. A duration
    // of 0 keeps the animation's own pace, and the frame check prevents a division by zero.
    if (tpl().duration > 0 && frames > 0) animation->setDelayPerUnit(tpl().duration / static_cast<float>(frames));
    Animate* animate = Animate::create(animation);
    // Both handlers are attached before the sprite runs the animation, so that no event is missed.
    animate->frameEvent.attach(shared::bind_observer(&CommandEffect::onFrame, this, token(), shared::Retainer(target)));
    animate->endEvent.attach(shared::bind_observer(&CommandEffect::onEnd, this, token(), shared::Retainer(target)));
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setPosition(position);
    sprite->setFlipX(mirrored());
    field()->addChild(sprite, Game::EffectZ);
    sprite->runAction(engine::Sequence::create(animate, engine::RemoveSelf::create()));
}

void CommandEffect::onFrame(int frame, shared::Retainer target) { runAt(at_, frame, targetOf(target)); }

void CommandEffect::onEnd(shared::Retainer target) { runList(end_, targetOf(target)); }

}  // namespace scene::game::spell
