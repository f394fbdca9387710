#pragma once

#include "scene/game/spell/Command.h"

namespace entities::spell {
class CommandRushTpl;
}

namespace scene::game::spell {

// Moves the caster to a point with dust at its feet, once.
class CommandRush : public Command {
public:
    static CommandRush* create(const entities::spell::CommandTpl& tpl, Spell& spell);
    void execute() override;
    void executeSingle(Creature* target) override;

private:
    CommandRush(const entities::spell::CommandTpl& tpl, Spell& spell);
    const entities::spell::CommandRushTpl& tpl() const;
    void onMoveFinish();
    List end_;
    bool done_ = false;
};

}  // namespace scene::game::spell
