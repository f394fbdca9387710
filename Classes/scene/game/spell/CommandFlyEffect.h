#pragma once

#include <string>

#include "scene/game/spell/Command.h"

namespace entities::spell {
class CommandFlyEffectTpl;
}

namespace scene::game::spell {

// Flies a projectile, once to a team centre, else once a target.
class CommandFlyEffect : public Command {
public:
    static CommandFlyEffect* create(const entities::spell::CommandTpl& tpl, Spell& spell);
    ~CommandFlyEffect() override;
    void execute() override;
    void executeSingle(Creature* target) override;

private:
    CommandFlyEffect(const entities::spell::CommandTpl& tpl, Spell& spell);
    const entities::spell::CommandFlyEffectTpl& tpl() const;
    void fly(Creature* target);
    void onArrive(shared::Retainer target);
    void onEnd(shared::Retainer target);
    List arrive_;
    List end_;
    std::string rivalEffect_;  // a rival monster's effect, given up with the command
};

}  // namespace scene::game::spell
