#pragma once

#include "scene/game/spell/Command.h"

namespace entities::spell {
class CommandDoWorkTpl;
}

namespace scene::game::spell {

// Applies the server's actions: all at once, or one target's.
class CommandDoWork : public Command {
public:
    static CommandDoWork* create(const entities::spell::CommandTpl& tpl, Spell& spell);
    void execute() override;
    void executeSingle(Creature* target) override;

private:
    CommandDoWork(const entities::spell::CommandTpl& tpl, Spell& spell);
    const entities::spell::CommandDoWorkTpl& tpl() const;
};

}  // namespace scene::game::spell
