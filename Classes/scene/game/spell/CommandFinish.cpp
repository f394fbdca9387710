/*
 * Finishes the spell after the template's delay, as a whole from execute or for one target from
 * executeSingle, with the wait run as an action on the caster.
 */
#include "scene/game/spell/CommandFinish.h"

#include "engine/IntervalActions.h"
#include "entities/spell/CommandFinishTpl.h"
#include "scene/game/Creature.h"
#include "scene/game/Spell.h"

namespace scene::game::spell {

CommandFinish* CommandFinish::create(const entities::spell::CommandTpl& tpl, Spell& spell) {
    return engine::autoreleased(new CommandFinish(tpl, spell));
}

CommandFinish::CommandFinish(const entities::spell::CommandTpl& tpl, Spell& spell) : Command(tpl, spell) {}

// The cast is unchecked, so create must be given a CommandFinishTpl.
const entities::spell::CommandFinishTpl& CommandFinish::tpl() const { return static_cast<const entities::spell::CommandFinishTpl&>(tpl_); }

void CommandFinish::execute() {
    spell_->getCaster().runAction(engine::Sequence::create(engine::Delay::create(tpl().delay), later(&CommandFinish::onWaited)));
}

void CommandFinish::executeSingle(Creature* target) {
    // The target is bound to the callback, so calls for several targets can wait side by side and
    // each finishes its own.
    spell_->getCaster().runAction(
        engine::Sequence::create(engine::Delay::create(tpl().delay), later(&CommandFinish::onWaitedFor, target)));
}

void CommandFinish::onWaited() { spell_->finish(); }

void CommandFinish::onWaitedFor(shared::Retainer target) { spell_->finishSingle(targetOf(target)); }

}  // namespace scene::game::spell
