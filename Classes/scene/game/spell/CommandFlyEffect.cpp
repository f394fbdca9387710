/*
 * Flies an animated sprite from a start to a destination, running one command list on arrival and
 * another at the end. execute sends a single sprite without a target to a team centre, or one to
 * each target; both ways go through fly. There the sprite gets its movement and callbacks in one
 * sequence, while scaling and animation run beside it as separate actions. The sequence ends by
 * removing the sprite, which also ends a looping animation.
 */
#include "scene/game/spell/CommandFlyEffect.h"

#include <cmath>

#include "engine/Animation.h"
#include "engine/AnimationFrame.h"
#include "engine/Array.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/SpriteFrame.h"
#include "entities/spell/CommandFlyEffectTpl.h"
#include "scene/game/Animate.h"
#include "scene/game/Creature.h"
#include "scene/game/Game.h"
#include "scene/game/Spell.h"
#include "scene/game/spell/SpriteWithDeep.h"

namespace scene::game::spell {

namespace {

// 180 divided by pi: atan2 gives radians, and setRotation takes degrees.
constexpr float DegreesPerRadian = 57.29578f;

}  // namespace

CommandFlyEffect* CommandFlyEffect::create(const entities::spell::CommandTpl& tpl, Spell& spell) {
    return engine::autoreleased(new CommandFlyEffect(tpl, spell));
}

CommandFlyEffect::CommandFlyEffect(const entities::spell::CommandTpl& tpl, Spell& spell) : Command(tpl, spell) {
    arrive_ = buildList(this->tpl().flightEndCommands);
    end_ = buildList(this->tpl().endCommands);
    spell.getField().preloadEffect(this->tpl().data);
    // A rivalry meets ever new monsters: their effects leave the caches with the battle.
    if (spell.getField().gameType == entities::GAME_RIVALRY && spell.getCaster().toMonster()) rivalEffect_ = this->tpl().data;
}

CommandFlyEffect::~CommandFlyEffect() {
    if (!rivalEffect_.empty()) Game::cleanupEffect(rivalEffect_);
}

const entities::spell::CommandFlyEffectTpl& CommandFlyEffect::tpl() const { return static_cast<const entities::spell::CommandFlyEffectTpl&>(tpl_); }

void CommandFlyEffect::execute() {
    const auto kind = tpl().destination.kind;
    if (kind == entities::spell::CommandPosition::TARGET_TEAM_CENTER ||
        kind == entities::spell::CommandPosition::SELF_TEAM_CENTER) {
        return fly(nullptr);
    }
    const std::vector<Creature*> targets = spell_->getTargets();
    for (Creature* target : targets) executeSingle(target);
}

void CommandFlyEffect::executeSingle(Creature* target) { fly(target); }

void CommandFlyEffect::fly(Creature* target) {
    const entities::spell::CommandFlyEffectTpl& t = tpl();
    engine::Animation* animation = spell_->getField().createEffect(t.data);
    // Without an animation nothing flies, and neither command list runs.
    if (animation == nullptr) return;
    const bool left = !mirrored();
    const engine::Point start = spell_->calculatePosition(t.start, target);
    engine::Point end = spell_->calculatePosition(t.destination, target);
    SpriteWithDeep* sprite = SpriteWithDeep::create();
    if (t.aim && animation->getFrames()->size() > 0) {
        auto* first = static_cast<engine::AnimationFrame*>(animation->getFrames()->at(0));
        const float w = first->getSpriteFrame()->getOriginalSize().width;
        // side turns a mirrored flight into its mirror image before the angle is taken. A level
        // flight to the left thus gives 0 and not 180 degrees, which would put the flipped picture
        // upside down.
        const float side = left ? 1.0f : -1.0f;
        const float angle = std::atan2((start.y - end.y) * side, (end.x - start.x) * side);
        // The sprite is held by its rear edge, so the picture reaches ahead of its position by its
        // width.
        sprite->setAnchorPoint(engine::Point(left ? 0.0f : 1.0f, 0.5f));
        // Stops one picture width short, so that the tip and not the rear meets the destination.
        // From (0, 0) to (300, 400) with width 100 and no mirroring, cos is 0.6 and sin is -0.8,
        // which gives an end of (240, 320).
        end = engine::Point(end.x - side * std::cos(angle) * w, end.y + side * std::sin(angle) * w);
        sprite->setRotation(angle * DegreesPerRadian);
    }
    sprite->setPosition(start);
    sprite->setFlipX(!left);
    field()->addChild(sprite, Game::EffectZ);
    // With a flight of 0.4 and a stand of 1.0 seconds, onArrive runs at 0.4 and onEnd at 1.4.
    // Without a stand, onEnd follows onArrive directly.
    std::vector<engine::FiniteTimeAction*> steps{engine::MoveTo::create(t.duration, end),
                                                 later(&CommandFlyEffect::onArrive, target)};
    if (t.standDuration > 0) steps.push_back(engine::Delay::create(t.standDuration));
    steps.push_back(later(&CommandFlyEffect::onEnd, target));
    steps.push_back(engine::RemoveSelf::create());
    sprite->runAction(engine::Sequence::createWithList(steps));
    if (t.scaleEnabled) {
        // The start scale must be set first, because ScaleTo goes on from the current one.
        sprite->setScale(t.scaleFrom);
        sprite->runAction(engine::ScaleTo::create(t.scaleDuration, t.scaleTo));
    }
    // A standing sprite must loop too, as its animation has to last beyond the flight.
    if (t.repeat || t.standDuration > 0) {
        sprite->runAction(engine::RepeatForever::create(Animate::create(animation)));
        return;
    }
    const auto frames = animation->getFrames()->size();
    // Only a flight without a target fits its single play to the flight time: 0.6 seconds and 12
    // frames give 0.05 each. With a target the animation keeps its own pace.
    if (target == nullptr && frames > 0) animation->setDelayPerUnit(t.duration / static_cast<float>(frames));
    sprite->runAction(Animate::create(animation));
}

void CommandFlyEffect::onArrive(shared::Retainer target) { runList(arrive_, targetOf(target)); }

void CommandFlyEffect::onEnd(shared::Retainer target) { runList(end_, targetOf(target)); }

}  // namespace scene::game::spell
