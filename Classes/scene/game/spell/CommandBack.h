#pragma once

#include "scene/game/spell/Command.h"

namespace entities::spell {
class CommandBackTpl;
}

namespace scene::game::spell {

// Brings the caster home after a wait, then ends the spell, once.
class CommandBack : public Command {
public:
    static CommandBack* create(const entities::spell::CommandTpl& tpl, Spell& spell);
    void execute() override;
    void executeSingle(Creature* target) override;

private:
    CommandBack(const entities::spell::CommandTpl& tpl, Spell& spell);
    const entities::spell::CommandBackTpl& tpl() const;
    void goHome();
    void onHome();
    bool done_ = false;
};

}  // namespace scene::game::spell
