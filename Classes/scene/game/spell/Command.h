#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "engine/Types.h"
#include "entities/spell/CommandAtFrame.h"
#include "entities/spell/CommandTpl.h"
#include "scene/game/FunctionCall.h"
#include "shared/Retainer.h"
#include "shared/function.h"

namespace engine {
class Animation;
class FiniteTimeAction;
class Node;
}  // namespace engine

namespace shared {
class Observer;
}

namespace scene::game {
class Creature;
class Spell;
}  // namespace scene::game

namespace scene::game::spell {

// One command of a spell's tree, run for the whole spell or for one target. Every callback it
// leaves behind (animation events, sequence steps, waits) goes through its liveness token, which
// dies when the spell ends or the command goes.
class Command : public engine::Object {
public:
    ~Command() override;
    virtual void execute() = 0;
    virtual void executeSingle(Creature* target) = 0;
    // Ends every later callback of this command and of its children.
    void retire();

protected:
    using List = std::vector<Command*>;
    struct AtList {
        std::uint32_t frame;
        List commands;
    };

    Command(const entities::spell::CommandTpl& tpl, Spell& spell);
    // The children of a template list that could be built, retained.
    List buildList(const entities::spell::CommandList& tpls);
    std::vector<AtList> buildAtLists(const std::vector<entities::spell::CommandAtFrame>& tpls);
    // For the whole spell without a target, else for that target.
    static void runList(const List& list, Creature* target);
    void runAt(const std::vector<AtList>& lists, int frame, Creature* target);
    // A step that calls the method of this command with the target held (through the token).
    template <class C>
    FunctionCall* later(void (C::*method)(shared::Retainer), engine::Object* target) {
        return FunctionCall::create(shared::bind_observer(method, static_cast<C*>(this), token_, shared::Retainer(target)));
    }
    template <class C>
    FunctionCall* later(void (C::*method)()) {
        return FunctionCall::create(shared::bind_observer(method, static_cast<C*>(this), token_));
    }
    static Creature* targetOf(const shared::Retainer& held);
    shared::Observer* token() const { return token_; }
    engine::Node* field() const;
    bool mirrored() const;

    const entities::spell::CommandTpl& tpl_;
    Spell* spell_;

private:
    void retireList(const List& list);
    shared::Observer* token_;
    std::vector<List> lists_;  // every child, for retiring and releasing
};

}  // namespace scene::game::spell
