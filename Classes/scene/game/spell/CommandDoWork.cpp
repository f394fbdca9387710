/*
 * Hands the work to the spell together with this command's template, either in one call for the
 * whole spell or for a single target.
 */
#include "scene/game/spell/CommandDoWork.h"

#include "entities/spell/CommandDoWorkTpl.h"
#include "scene/game/Spell.h"

namespace scene::game::spell {

CommandDoWork* CommandDoWork::create(const entities::spell::CommandTpl& tpl, Spell& spell) {
    return engine::autoreleased(new CommandDoWork(tpl, spell));
}

CommandDoWork::CommandDoWork(const entities::spell::CommandTpl& tpl, Spell& spell) : Command(tpl, spell) {}

// The cast is unchecked, so create must be given a CommandDoWorkTpl.
const entities::spell::CommandDoWorkTpl& CommandDoWork::tpl() const { return static_cast<const entities::spell::CommandDoWorkTpl&>(tpl_); }

void CommandDoWork::execute() { spell_->doWork(&tpl()); }

void CommandDoWork::executeSingle(Creature* target) { spell_->doWorkSingle(target, tpl()); }

}  // namespace scene::game::spell
