#pragma once

#include "scene/game/spell/Command.h"

namespace entities::spell {
class CommandSoundTpl;
}

namespace scene::game::spell {

// Plays the spell's sound once, the female one for a heroine when there is one.
class CommandSound : public Command {
public:
    static CommandSound* create(const entities::spell::CommandTpl& tpl, Spell& spell);
    void execute() override;
    void executeSingle(Creature* target) override;

private:
    CommandSound(const entities::spell::CommandTpl& tpl, Spell& spell);
    const entities::spell::CommandSoundTpl& tpl() const;
        bool done_ = false;
};

}  // namespace scene::game::spell
