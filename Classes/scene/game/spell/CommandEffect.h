#pragma once

#include <string>

#include "scene/game/spell/Command.h"

namespace entities::spell {
class CommandEffectTpl;
}

namespace scene::game::spell {

// Shows an effect animation once at a team centre, else once a target.
class CommandEffect : public Command {
public:
    static CommandEffect* create(const entities::spell::CommandTpl& tpl, Spell& spell);
    ~CommandEffect() override;
    void execute() override;
    void executeSingle(Creature* target) override;

private:
    CommandEffect(const entities::spell::CommandTpl& tpl, Spell& spell);
    const entities::spell::CommandEffectTpl& tpl() const;
    void show(const engine::Point& position, Creature* target);
    void onFrame(int frame, shared::Retainer target);
    void onEnd(shared::Retainer target);
    std::vector<AtList> at_;
    List end_;
    std::string rivalEffect_;  // a rival monster's effect, given up with the command
};

}  // namespace scene::game::spell
