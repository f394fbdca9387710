/*
 * Darkens the field for the template's duration, in the same way for a call with one target as for
 * a call for all.
 */
#include "scene/game/spell/CommandBlack.h"

#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "entities/spell/CommandBlackTpl.h"
#include "scene/game/Game.h"
#include "scene/game/Spell.h"

namespace scene::game::spell {

CommandBlack* CommandBlack::create(const entities::spell::CommandTpl& tpl, Spell& spell) {
    return engine::autoreleased(new CommandBlack(tpl, spell));
}

CommandBlack::CommandBlack(const entities::spell::CommandTpl& tpl, Spell& spell) : Command(tpl, spell) {}

// The cast is unchecked, so create must be given a CommandBlackTpl.
const entities::spell::CommandBlackTpl& CommandBlack::tpl() const { return static_cast<const entities::spell::CommandBlackTpl&>(tpl_); }

void CommandBlack::execute() {
    spell_->getField().darken(220, tpl().duration);
}

// The target plays no part, since the whole field goes dark.
void CommandBlack::executeSingle(Creature*) { execute(); }

}  // namespace scene::game::spell
