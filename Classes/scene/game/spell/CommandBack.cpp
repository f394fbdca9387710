/*
 * Sends the caster home after the template's delay, then shows its health bar and finishes the
 * spell, all through one action sequence on the caster.
 */
#include "scene/game/spell/CommandBack.h"

#include "engine/IntervalActions.h"
#include "entities/spell/CommandBackTpl.h"
#include "scene/game/Creature.h"
#include "scene/game/Spell.h"

namespace scene::game::spell {

CommandBack* CommandBack::create(const entities::spell::CommandTpl& tpl, Spell& spell) {
    return engine::autoreleased(new CommandBack(tpl, spell));
}

CommandBack::CommandBack(const entities::spell::CommandTpl& tpl, Spell& spell) : Command(tpl, spell) {}

const entities::spell::CommandBackTpl& CommandBack::tpl() const { return static_cast<const entities::spell::CommandBackTpl&>(tpl_); }

void CommandBack::execute() {
    // Calls for single targets end up here too, and only the first may start the trip, or the
    // spell would be finished more than once.
    if (done_) return;
    done_ = true;
    spell_->getCaster().runAction(engine::Sequence::create(engine::Delay::create(tpl().delay), later(&CommandBack::goHome),
                                                           engine::Delay::create(0.25f), later(&CommandBack::onHome)));
}

void CommandBack::executeSingle(Creature*) { execute(); }

// The 0.2 given here has to stay below the 0.25 seconds that execute waits before onHome.
void CommandBack::goHome() { spell_->getCaster().goBack(0.2f); }

void CommandBack::onHome() {
    spell_->getCaster().setHpBarVisible(true);
    spell_->finish();
}

}  // namespace scene::game::spell
