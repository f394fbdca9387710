/*
 * Builds, runs and ends a tree of spell commands. Each command holds a reference to the spell and
 * to the children it built, and runs a list in its order. Its token marks it as alive, and retire
 * clears that mark down the whole subtree while the objects still exist.
 */
#include "scene/game/spell/Command.h"

#include "engine/IntervalActions.h"
#include "scene/game/Creature.h"
#include "scene/game/FunctionCall.h"
#include "scene/game/Game.h"
#include "scene/game/Spell.h"
#include "shared/Observer.h"
#include "shared/Retainer.h"
#include "shared/function.h"

namespace scene::game::spell {

Command::Command(const entities::spell::CommandTpl& tpl, Spell& spell)
    : tpl_(tpl), spell_(&spell), token_(new shared::Observer()) {
    spell_->retain();
}

Command::~Command() {
    // Cleared before the release, because callbacks still pending may hold the token and test it.
    token_->alive = false;
    token_->release();
    for (const List& list : lists_) {
        for (Command* command : list) command->release();
    }
    spell_->release();
}

void Command::retire() {
    token_->alive = false;
    for (const List& list : lists_) retireList(list);
}

void Command::retireList(const List& list) {
    for (Command* command : list) command->retire();
}

Command::List Command::buildList(const entities::spell::CommandList& tpls) {
    List list;
    for (const auto& tpl : tpls) {
        // A template that yields no command is skipped, so the list can be shorter than its
        // templates.
        if (Command* command = spell_->createCommand(*tpl)) {
            command->retain();
            list.push_back(command);
        }
    }
    lists_.push_back(list);
    return list;
}

std::vector<Command::AtList> Command::buildAtLists(const std::vector<entities::spell::CommandAtFrame>& tpls) {
    std::vector<AtList> lists;
    for (const auto& at : tpls) lists.push_back(AtList{at.frame, buildList(at.commands)});
    return lists;
}

void Command::runList(const List& list, Creature* target) {
    for (Command* command : list) {
        // Checked before each child, as the one before may have ended the spell; the rest is then
        // dropped.
        if (!command->token_->alive) return;
        if (target) {
            command->executeSingle(target);
        } else {
            command->execute();
        }
    }
}

void Command::runAt(const std::vector<AtList>& lists, int frame, Creature* target) {
    for (const AtList& at : lists) {
        // Only an exact match runs, and several entries for one frame all run, in order.
        if (static_cast<int>(at.frame) == frame) runList(at.commands, target);
    }
}

Creature* Command::targetOf(const shared::Retainer& held) { return static_cast<Creature*>(held.get()); }

engine::Node* Command::field() const { return &spell_->getField(); }

bool Command::mirrored() const { return spell_->getCaster().getTeam() == entities::TEAM_2; }

}  // namespace scene::game::spell
