/*
 * Waits for the template's duration, then runs the end commands with the target it was called
 * with, or with none.
 */
#include "scene/game/spell/CommandDelay.h"

#include "engine/IntervalActions.h"
#include "entities/spell/CommandDelayTpl.h"
#include "scene/game/Creature.h"
#include "scene/game/Game.h"
#include "scene/game/Spell.h"

namespace scene::game::spell {

CommandDelay* CommandDelay::create(const entities::spell::CommandTpl& tpl, Spell& spell) {
    return engine::autoreleased(new CommandDelay(tpl, spell));
}

CommandDelay::CommandDelay(const entities::spell::CommandTpl& tpl, Spell& spell) : Command(tpl, spell) {
    end_ = buildList(this->tpl().endCommands);
}

const entities::spell::CommandDelayTpl& CommandDelay::tpl() const { return static_cast<const entities::spell::CommandDelayTpl&>(tpl_); }

void CommandDelay::execute() { executeSingle(nullptr); }

void CommandDelay::executeSingle(Creature* target) {
    // The wait runs on the field, not on a creature, and each call starts its own, so several
    // targets wait side by side.
    field()->runAction(engine::Sequence::create(engine::Delay::create(tpl().duration), later(&CommandDelay::onWaited, target)));
}

// targetOf turns the bound Retainer back into the creature pointer that runList takes.
void CommandDelay::onWaited(shared::Retainer target) { runList(end_, targetOf(target)); }

}  // namespace scene::game::spell
