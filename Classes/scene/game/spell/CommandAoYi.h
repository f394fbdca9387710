#pragma once

#include "scene/game/spell/Command.h"

namespace entities::spell {
class CommandAoYiTpl;
}

namespace scene::game::spell {

// The ultimate move: the caster grows, the field darkens, the portrait and the band show.
class CommandAoYi : public Command {
public:
    static CommandAoYi* create(const entities::spell::CommandTpl& tpl, Spell& spell);
    void execute() override;
    void executeSingle(Creature* target) override;

private:
    CommandAoYi(const entities::spell::CommandTpl& tpl, Spell& spell);
    const entities::spell::CommandAoYiTpl& tpl() const;
    void showAoYi();
    void onEnd();
    List end_;
};

}  // namespace scene::game::spell
