#pragma once

#include "scene/game/spell/Command.h"

namespace entities::spell {
class CommandFinishTpl;
}

namespace scene::game::spell {

// Ends the spell after a wait, or the spell's part for one target.
class CommandFinish : public Command {
public:
    static CommandFinish* create(const entities::spell::CommandTpl& tpl, Spell& spell);
    void execute() override;
    void executeSingle(Creature* target) override;

private:
    CommandFinish(const entities::spell::CommandTpl& tpl, Spell& spell);
    const entities::spell::CommandFinishTpl& tpl() const;
    void onWaited();
    void onWaitedFor(shared::Retainer target);
};

}  // namespace scene::game::spell
