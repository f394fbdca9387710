/*
 * Plays the template's motion on the caster and runs commands from its frame and end callbacks,
 * with no target.
 */
#include "scene/game/spell/CommandMotion.h"

#include "entities/spell/CommandMotionTpl.h"
#include "scene/game/Creature.h"
#include "scene/game/Spell.h"

namespace scene::game::spell {

CommandMotion* CommandMotion::create(const entities::spell::CommandTpl& tpl, Spell& spell) {
    return engine::autoreleased(new CommandMotion(tpl, spell));
}

CommandMotion::CommandMotion(const entities::spell::CommandTpl& tpl, Spell& spell) : Command(tpl, spell) {
    // this-> is needed because the parameter hides the method tpl().
    at_ = buildAtLists(this->tpl().frameTriggers);
    end_ = buildList(this->tpl().endCommands);
}

const entities::spell::CommandMotionTpl& CommandMotion::tpl() const { return static_cast<const entities::spell::CommandMotionTpl&>(tpl_); }

void CommandMotion::execute() {
    // executeSingle leads here as well, so a call for each target would otherwise push the motion
    // again and run its commands once more.
    if (done_) return;
    done_ = true;
    // The callbacks are bound with token(), as the motion reports back long after this call has
    // returned.
    spell_->getCaster().pushMotion(tpl().data.c_str(), shared::bind_observer(&CommandMotion::onFrame, this, token()),
                                   shared::bind_observer(&CommandMotion::onEnd, this, token()), tpl().duration,
                                   tpl().holdDuration, true);
}

void CommandMotion::executeSingle(Creature*) { execute(); }

void CommandMotion::onFrame(int frame) { runAt(at_, frame, nullptr); }

void CommandMotion::onEnd() { runList(end_, nullptr); }

}  // namespace scene::game::spell
