#pragma once

#include "scene/game/spell/Command.h"

namespace entities::spell {
class CommandMotionTpl;
}

namespace scene::game::spell {

// Plays one of the caster's motions once, with commands on its frames and at its end.
class CommandMotion : public Command {
public:
    static CommandMotion* create(const entities::spell::CommandTpl& tpl, Spell& spell);
    void execute() override;
    void executeSingle(Creature* target) override;

private:
    CommandMotion(const entities::spell::CommandTpl& tpl, Spell& spell);
    const entities::spell::CommandMotionTpl& tpl() const;
    void onFrame(int frame);
    void onEnd();
    std::vector<AtList> at_;
    List end_;
    bool done_ = false;
};

}  // namespace scene::game::spell
