/*
 * Plays one spell of a battle. The caster and targets are found by mask, the template's command
 * set becomes a list of command objects, and cast executes them. The outcome sits in info_ as a
 * list of actions, which doWork and doWorkSingle take off and apply to the creatures as hit point,
 * mana and buff changes. The spell ends through finish, forceFinish or abandon, and finished_
 * keeps the ending from running twice. Info, creatures and commands are retained for as long as
 * the spell holds them.
 */
#include "scene/game/Spell.h"

#include <algorithm>

#include "engine/Log.h"
#include "entities/GameActionAddBuffInfo.h"
#include "entities/GameActionAddHpInfo.h"
#include "entities/GameActionAddMpInfo.h"
#include "entities/GameActionRemoveBuffInfo.h"
#include "entities/GameActionRemoveHpInfo.h"
#include "entities/GameActionRemoveMpInfo.h"
#include "entities/GameCreatureInfo.h"
#include "entities/GameSpellInfo.h"
#include "entities/SpellCommandSetTpl.h"
#include "entities/SpellTpl.h"
#include "entities/spell/CommandDoWorkTpl.h"
#include "entities/spell/CommandPosition.h"
#include "scene/game/Creature.h"
#include "scene/game/Game.h"
#include "scene/game/Player.h"
#include "scene/game/spell/CommandAoYi.h"
#include "scene/game/spell/CommandBack.h"
#include "scene/game/spell/CommandBlack.h"
#include "scene/game/spell/CommandDelay.h"
#include "scene/game/spell/CommandDoWork.h"
#include "scene/game/spell/CommandEffect.h"
#include "scene/game/spell/CommandFinish.h"
#include "scene/game/spell/CommandFlyEffect.h"
#include "scene/game/spell/CommandMotion.h"
#include "scene/game/spell/CommandRush.h"
#include "scene/game/spell/CommandSound.h"
#include "shared/Retainer.h"

namespace scene::game {

namespace {

// Null for a template of another kind and for a null template.
const entities::SpellTpl* asPlayerSpell(const entities::SpellBaseTpl* spell) {
    return dynamic_cast<const entities::SpellTpl*>(spell);
}

}  // namespace

Spell* Spell::createWithSpellInfo(Game& field, entities::GameSpellInfo* info) {
    Creature* caster = field.selectOneByMask(info->casterMask);
    std::vector<Creature*> targets = field.selectByMask(info->targetMask);
    if (caster == nullptr || targets.empty()) {
        engine::log("bad spell, no caster or targets");
        return nullptr;
    }
    auto* spell = new Spell(field, *caster, std::move(targets), info);
    const entities::SpellCommandSetTpl* set = info->spell ? info->spell->commandSet : nullptr;
    // Such a spell is still returned: with no commands, cast applies its actions at once and
    // finishes.
    if (set == nullptr) {
        engine::log("bad spell=%u, no command set!", info->spell ? static_cast<unsigned>(info->spell->spellId) : 0u);
    } else {
        for (const auto& tpl : set->commands) {
            // A command that cannot be created is left out and the others still play.
            if (spell::Command* command = spell->createCommand(*tpl)) {
                // This reference is given back in releaseCommands.
                command->retain();
                spell->commands_.push_back(command);
            }
        }
    }
    return engine::autoreleased(spell);
}

Spell::Spell(Game& field, Creature& caster, std::vector<Creature*> targets, entities::GameSpellInfo* info)
    : field_(field), caster_(&caster), targets_(std::move(targets)), info_(info) {
    // The spell runs over many frames, so it holds its own references in case a creature leaves
    // the field meanwhile.
    info_->retain();
    caster_->retain();
    for (Creature* target : targets_) {
        target->retain();
        states_.push_back(TargetState{target});
    }
    // True only if the caster is a player and the template a SpellTpl, so cast and finish may use
    // both results without a null check.
    playerSpell_ = caster_->toPlayer() && asPlayerSpell(info_->spell);
}

Spell::~Spell() {
    // A spell that has commands must go through finish or abandon before its last reference is
    // dropped, as both empty the list.
    if (!commands_.empty()) ENGINE_ASSERT(false, "spell destroyed with its commands held");
    releaseCommands();
    releaseCreatures();
    info_->release();
}

spell::Command* Spell::createCommand(const entities::spell::CommandTpl& tpl) {
    using Type = entities::spell::CommandTpl;
    spell::Command* command = nullptr;
    switch (tpl.type) {
        case Type::RUSH: command = spell::CommandRush::create(tpl, *this); break;
        case Type::MOTION: command = spell::CommandMotion::create(tpl, *this); break;
        case Type::EFFECT: command = spell::CommandEffect::create(tpl, *this); break;
        case Type::FLY_EFFECT: command = spell::CommandFlyEffect::create(tpl, *this); break;
        case Type::BACK: command = spell::CommandBack::create(tpl, *this); break;
        case Type::FINISH: command = spell::CommandFinish::create(tpl, *this); break;
        case Type::DO_WORK: command = spell::CommandDoWork::create(tpl, *this); break;
        case Type::BLACK: command = spell::CommandBlack::create(tpl, *this); break;
        case Type::AOYI: command = spell::CommandAoYi::create(tpl, *this); break;
        case Type::DELAY: command = spell::CommandDelay::create(tpl, *this); break;
        case Type::SOUND: command = spell::CommandSound::create(tpl, *this); break;
        default: break;
    }
    if (command == nullptr) engine::log("create spell command fail!!");
    return command;
}

engine::Point Spell::calculatePosition(const entities::spell::CommandPosition& position, Creature* target) const {
    using Kind = entities::spell::CommandPosition;
    // Without a target the first one stands in. This needs a spell that still holds its creatures,
    // as releaseCreatures empties targets_ and clears caster_.
    Creature* other = target ? target : targets_.front();
    engine::Point base;
    switch (position.kind) {
        case Kind::SELF_GRID_CENTER: base = caster_->getPosition(); break;
        case Kind::TARGET_GRID_CENTER:
        case Kind::TARGET_HIT_POINT: base = other->getPosition(); break;
        case Kind::TARGET_TEAM_CENTER: base = field_.getTeamCenterPosition(other->getTeam()); break;
        case Kind::SELF_TEAM_CENTER: base = field_.getTeamCenterPosition(caster_->getTeam()); break;
        // The caster's column on the target's row: a caster at (100, 50) and a target at (400,
        // 200) give (100, 200).
        case Kind::TARGET_GRID_LINE: base = engine::Point(caster_->getPositionX(), other->getPositionY()); break;
        default: break;
    }
    // The x offset is mirrored for team 2: from base x 300 an offset of 20 leads to 320 for team 1
    // and 280 for team 2.
    const float dx = caster_->getTeam() == entities::TEAM_2 ? -position.offset.x : position.offset.x;
    return engine::Point(base.x + dx, base.y + position.offset.y);
}

void Spell::cast() {
    if (finished_) return;
    if (playerSpell_) caster_->toPlayer()->onInvokeSpell(*asPlayerSpell(info_->spell));
    if (commands_.empty()) {
        doWork(nullptr);
        finish();
        return;
    }
    // A command may finish the spell and so drop the last outside reference; this one keeps the
    // object alive until the loop is done.
    shared::Retainer self(this);
    // finish empties commands_, so the loop runs over a copy.
    const std::vector<spell::Command*> commands = commands_;
    for (spell::Command* command : commands) {
        if (finished_) break;
        command->execute();
    }
}

void Spell::applyAction(Game& field, const entities::GameActionInfo& action,
                        const entities::spell::CommandDoWorkTpl* doWork, float& hpDelay) {
    Creature* creature = field.selectOneByMask(action.targetMask);
    // An action whose creature is no longer on the field is dropped.
    if (creature == nullptr) return;
    entities::GameCreatureInfo* info = creature->getInfo();
    switch (action.actionType) {
        case entities::GameActionInfo::ADD_HP: {
            const auto* hp = action.toAddHp();
            creature->addHp(hp->hpGained, hp->shownAmount, hp->cureType, hpDelay);
            // The next hit point change of this spell starts later by this gap, so that the
            // changes show one after another.
            hpDelay += HpActionGap;
            break;
        }
        case entities::GameActionInfo::REMOVE_HP: {
            const auto* hp = action.toRemoveHp();
            creature->removeHp(hp->sections, hpDelay);
            hpDelay += HpActionGap;
            // The target is knocked back only if the hit is not passive and the command asks for
            // it.
            if (!hp->isPassive() && doWork && doWork->beatBack) creature->beatBack(*doWork);
            break;
        }
        case entities::GameActionInfo::ADD_BUFF: {
            const auto* buff = action.toAddBuff();
            // onBuffAdd depends on the result of addBuff, while onBuffChange follows in either
            // case.
            if (info->addBuff(buff->buffType, static_cast<std::uint8_t>(buff->turns))) creature->onBuffAdd(buff->buffType);
            creature->onBuffChange();
            break;
        }
        case entities::GameActionInfo::REMOVE_BUFF: {
            const auto* buff = action.toRemoveBuff();
            const bool had = info->removeBuff(buff->buffType);
            creature->onBuffRemove(buff->buffType);
            creature->onBuffChange();
            // The creature has been told of the removal even then; the log only records the
            // mismatch.
            if (!had) engine::log("bad buff when remove it, the data is not same with server data, checkit");
            break;
        }
        case entities::GameActionInfo::ADD_MP:
            // Only players have mana, so the action has no effect on other creatures.
            if (Player* player = creature->toPlayer()) player->addMp(action.toAddMp()->mana);
            break;
        case entities::GameActionInfo::REMOVE_MP:
            if (Player* player = creature->toPlayer()) player->removeMp(action.toRemoveMp()->mana);
            break;
        default: break;
    }
}

void Spell::invokeAction(const entities::spell::CommandDoWorkTpl* doWork, std::uint16_t mask) {
    auto& actions = info_->actions;
    // Taken off the list first, so that an action is applied once even when applying re-enters.
    std::vector<std::unique_ptr<entities::GameActionInfo>> picked;
    for (auto it = actions.begin(); it != actions.end();) {
        // Mask 0 takes all actions. Otherwise the masks must be equal, not just overlap: for mask
        // 1 an action with mask 3 stays on the list.
        if (mask == 0 || (*it)->targetMask == mask) {
            picked.push_back(std::move(*it));
            it = actions.erase(it);
        } else {
            ++it;
        }
    }
    // The actions run in their original order, and hpDelay_ carries on from earlier calls, so
    // later work keeps the spacing.
    for (const auto& action : picked) applyAction(field_, *action, doWork, hpDelay_);
}

// Applies whatever is still on the list. A second call finds no actions left but shakes the field
// again if the command has a shake.
void Spell::doWork(const entities::spell::CommandDoWorkTpl* doWork) {
    invokeAction(doWork, 0);
    if (doWork && doWork->shakeDuration > 0) field_.shake(doWork->shakeDuration, doWork->shakeRate, doWork->shakeDecay);
}

// The pointer leads into states_ and is valid until releaseCreatures clears that list.
Spell::TargetState* Spell::stateOf(Creature* target) {
    auto it = std::find_if(states_.begin(), states_.end(), [&](const TargetState& s) { return s.creature == target; });
    return it == states_.end() ? nullptr : &*it;
}

void Spell::doWorkSingle(Creature* target, const entities::spell::CommandDoWorkTpl& doWork) {
    TargetState* state = stateOf(target);
    if (finished_ || state == nullptr) return;
    invokeAction(&doWork, target->getMask());
    state->workDone = true;
    // With three targets the first two calls apply just their own actions; the third also applies
    // the rest of the list and shakes the field. The explicit this is needed because the parameter
    // hides the method's name.
    if (std::all_of(states_.begin(), states_.end(), [](const TargetState& s) { return s.workDone; })) this->doWork(&doWork);
}

void Spell::finish() {
    if (finished_) return;
    // Set first, so that a nested call from the commands or callbacks below returns at once.
    finished_ = true;
    // onFinish_ may drop the owner's reference, and the creatures still have to be released after
    // it.
    shared::Retainer self(this);
    // Needs caster_, which is why the creatures are released last.
    if (playerSpell_) caster_->toPlayer()->onFinishSpell(*asPlayerSpell(info_->spell));
    releaseCommands();
    if (onFinish_) onFinish_();
    releaseCreatures();
}

void Spell::finishSingle(Creature* target) {
    TargetState* state = stateOf(target);
    if (finished_ || state == nullptr) return;
    state->finished = true;
    // The spell ends with its last target; until then the others play on.
    if (std::all_of(states_.begin(), states_.end(), [](const TargetState& s) { return s.finished; })) finish();
}

void Spell::forceFinish() {
    if (finished_) return;
    engine::log("spell %u overdue, its %zu actions left applied at once",
                info_->spell ? static_cast<unsigned>(info_->spell->spellId) : 0u, info_->actions.size());
    // The remaining actions are applied before the end, so no hit point, mana or buff change is
    // lost when the animation runs late.
    doWork(nullptr);
    finish();
}

// Ends the spell silently: the remaining actions are not applied, the player is not told and
// onFinish_ is dropped without a call.
void Spell::abandon() {
    finished_ = true;
    onFinish_ = shared::function<void()>();
    releaseCommands();
    releaseCreatures();
}

void Spell::releaseCommands() {
    std::vector<spell::Command*> commands;
    // The member is emptied before retire is called, so the list is handed back once even if this
    // method is entered again.
    commands.swap(commands_);
    // Retired at once, freed after the frame: a command may be the one calling in.
    for (spell::Command* command : commands) {
        command->retire();
        command->autorelease();
    }
}

// May be called more than once: after the first call the lists are empty and caster_ is null, so
// the destructor can repeat it after finish.
void Spell::releaseCreatures() {
    std::vector<Creature*> targets;
    targets.swap(targets_);
    states_.clear();
    for (Creature* target : targets) target->release();
    if (caster_) {
        Creature* caster = caster_;
        // Cleared before the release, which may destroy the creature.
        caster_ = nullptr;
        caster->release();
    }
}

}  // namespace scene::game
