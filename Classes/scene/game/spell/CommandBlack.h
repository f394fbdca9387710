/*
 * Declares a spell command that takes from its template just the time the field stays dark.
 */
#pragma once

#include "scene/game/spell/Command.h"

namespace entities::spell {
// A reference needs only the name; the cast inside tpl() needs the full type.
class CommandBlackTpl;
}

namespace scene::game::spell {

// Darkens the field for a while.
class CommandBlack : public Command {
public:
    static CommandBlack* create(const entities::spell::CommandTpl& tpl, Spell& spell);
    void execute() override;
    void executeSingle(Creature* target) override;

private:
    CommandBlack(const entities::spell::CommandTpl& tpl, Spell& spell);
    const entities::spell::CommandBlackTpl& tpl() const;
};

}  // namespace scene::game::spell
