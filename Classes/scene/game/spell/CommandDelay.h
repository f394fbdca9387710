/*
 * Declares the waiting command, which carries one target, or none, through the wait to its end
 * commands.
 */
#pragma once

#include "scene/game/spell/Command.h"

namespace entities::spell {
class CommandDelayTpl;
}

namespace scene::game::spell {

// Waits on the field, then runs its end commands.
class CommandDelay : public Command {
public:
    static CommandDelay* create(const entities::spell::CommandTpl& tpl, Spell& spell);
    void execute() override;
    void executeSingle(Creature* target) override;

private:
    CommandDelay(const entities::spell::CommandTpl& tpl, Spell& spell);
    const entities::spell::CommandDelayTpl& tpl() const;
    void onWaited(shared::Retainer target);
    // Built once in the constructor and run after each wait.
    List end_;
};

}  // namespace scene::game::spell
