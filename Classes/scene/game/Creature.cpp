/*
 * Puts one fighter on the battle field: body sprite, shadow, hit point bar, name and selection
 * marker, with the state behind them. The info object supplies team, grid cell, buffs and queued
 * spells; onTurn() updates the buffs and starts at most one spell, which reports back through
 * onSpellPlayFinish(). Motions run as tagged actions on the body, so a new one replaces the old,
 * and one-shot motions can fall back to standing. Damage and healing change the hit points,
 * refresh the bar and float a number; reaching zero leads through die() to the fade and removal.
 */
#include "scene/game/Creature.h"

#include <algorithm>
#include <cstdio>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/AnimationFrame.h"
#include "engine/Array.h"
#include "engine/CharMapLabel.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "entities/GameCreatureInfo.h"
#include "entities/GameSpellInfo.h"
#include "entities/spell/CommandDoWorkTpl.h"
#include "scene/game/Animate.h"
#include "scene/game/DamageAction.h"
#include "scene/game/FunctionCall.h"
#include "scene/game/Game.h"
#include "scene/game/GameBuffShuffler.h"
#include "scene/game/HpBar.h"
#include "scene/game/Monster.h"
#include "scene/game/Player.h"
#include "scene/game/Soldier.h"
#include "scene/game/Spell.h"
#include "scene/game/UIBlockText.h"
#include "scene/game/UICritText.h"
#include "scene/game/UIDamageImmuneText.h"
#include "scene/game/UIDamagePassiveText.h"
#include "ui/DigitLabel.h"

namespace scene::game {

namespace {

constexpr int ShieldTag = 1;
constexpr int DizzyTag = 2;
constexpr float LabelY = 140;

}  // namespace

// The info is retained here and released in the destructor; the field is a plain reference and
// must outlive the creature.
Creature::Creature(Game& field, entities::GameCreatureInfo* info) : field_(field), info_(info) { info_->retain(); }

Creature::~Creature() {
    engine::log("********** creature dtor %p", static_cast<void*>(this));
    info_->release();
    // Still set when the creature goes before its spell has finished; this gives back the
    // reference taken in onTurn().
    if (spell_) spell_->release();
    if (removed_) removed_->release();
}

bool Creature::initWithBody(const char* bodyName) {
    if (!engine::Node::init()) return false;
    engine::log("********** creature ctor %p", static_cast<void*>(this));
    // The name becomes part of the resource paths here and in findMotion(), so a name that
    // isPlainName() refuses ends the setup.
    if (!Game::isPlainName(bodyName)) {
        engine::log("creature: bad body name, not placed");
        return false;
    }
    bodyName_ = bodyName;
    const bool left = getTeam() == entities::TEAM_1;
    body_ = engine::Sprite::create();
    body_->setFlipX(left);
    addChild(body_);
    // Loads the animations that findMotion() later looks up by name, so it must come before the
    // first motion.
    engine::AnimationCache::getInstance()->addAnimationFile("body/" + bodyName_ + "/game.animate.plist");
    engine::Sprite* shadow = Game::createSprite("scene/game/shadow.png");
    shadow->setPosition(engine::Point(0, 8));
    shadow->setFlipX(left);
    addChild(shadow, -2);
    hpBar_ = HpBar::create();
    hpBar_->setPosition(engine::Point(0, -18));
    addChild(hpBar_);
    nameLabel_ = engine::Label::create("", "HelveticaNeue", 14);
    nameLabel_->setColor(engine::Rgb{235, 255, 0});
    nameLabel_->setPosition(engine::Point(0, -35));
    addChild(nameLabel_);
    field_.preloadEffect("ty/xuanzhong");
    marker_ = engine::Sprite::create();
    marker_->setVisible(false);
    if (engine::Animation* marker = field_.createEffect("ty/xuanzhong")) {
        marker_->runAction(engine::RepeatForever::create(Animate::create(marker)));
    }
    addChild(marker_, -3);
    // Hides the marker and pauses its endless animation until the creature is selected.
    attackSelect(false);
    removed_ = engine::Array::create();
    removed_->retain();
    return true;
}

void Creature::setPosition(const engine::Point& position) {
    engine::Node::setPosition(position);
    // The drawing order follows the height on the field, and is touched only when zFor() yields a
    // value.
    if (auto z = depth_.zFor(position.y)) setZOrder(*z);
}

void Creature::onEnter() {
    engine::Node::onEnter();
    // The position at the time of entering becomes the place goBack() returns to, so it should be
    // set before the creature is added.
    home_ = getPosition();
    revertMotion();
}

void Creature::onExit() {
    engine::Node::onExit();
    if (field_.gameType == entities::GAME_RIVALRY && getTeam() == entities::TEAM_2) {
        // Only team 2 bodies in rivalry battles are handed over for cleanup here; other bodies are
        // not.
        SpriteFrameMgr::getInstance()->appendAnimationToBeCleanup(("body/" + bodyName_ + "/game.animate.plist").c_str());
    }
}

engine::Node* Creature::getBody() const { return body_; }

std::uint16_t Creature::getMask() const {
    // The grid takes the low 14 bits and the team the top 2: grid 5 of team 2 gives 5 + 32768 =
    // 32773.
    return static_cast<std::uint16_t>((info_->grid & 0x3FFF) + ((info_->team & 3) << 14));
}

std::uint32_t Creature::getTeam() const { return static_cast<std::uint32_t>(info_->team); }

std::uint16_t Creature::percentOf(std::uint32_t hp, std::uint32_t maxHp) {
    if (maxHp == 0) return 0;
    if (hp >= maxHp) return 100;
    // The product needs 64 bits, since 50,000,000 * 100 no longer fits in 32. The result is
    // rounded down, so 1 of 300 hit points reads as 0 percent.
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(hp) * 100 / maxHp);
}

void Creature::setNameText(const std::string& name, unsigned level) {
    nameLabel_->setText(GameUtils::formatLocalized("game.creature_name", "su", name.c_str(), level));
}

engine::Animation* Creature::findMotion(const char* folder, const std::string& name, const char* motion) {
    if (!Game::isPlainName(motion)) {
        engine::log("not foud motion: bad motion name");
        return nullptr;
    }
    char path[128];
    std::snprintf(path, sizeof path, "%s/%s/game/%s", folder, name.c_str(), motion);
    engine::Animation* animation = engine::AnimationCache::getInstance()->animationByName(path);
    if (animation == nullptr) engine::log("not foud motion:%s", path);
    return animation;
}

// Spreads the duration evenly over the frame count and lengthens the last frame by the hold time.
// With 8 frames of one unit, a duration of 0.8 gives 0.1 seconds per unit; a hold of 0.4 then adds
// 4 units to the last frame, 1.2 seconds in all. A duration of 0 keeps the animation's own speed,
// and without a hold the animation passed in is returned.
engine::Animation* Creature::prepareAnimationData(engine::Animation* animation, float duration, float holdDuration) {
    engine::Array* frames = animation->getFrames();
    if (frames->size() > 0 && duration > 0) animation->setDelayPerUnit(duration / static_cast<float>(frames->size()));
    if (holdDuration <= 0 || frames->empty() || animation->getDelayPerUnit() <= 0) return animation;
    engine::Array* copy = frames->copy();
    auto* last = static_cast<engine::AnimationFrame*>(copy->last());
    last->setDelayUnits(last->getDelayUnits() + holdDuration / animation->getDelayPerUnit());
    engine::Animation* held = engine::Animation::create(copy, animation->getDelayPerUnit(), animation->getLoops());
    copy->release();
    return held;
}

// Looks the motion up before stopping the current one, so an unknown name returns false and leaves
// the body as it was. A looping motion never ends, so revert has no effect on it.
bool Creature::pushMotion(const char* name, bool loop, float duration, float holdDuration, bool revert) {
    engine::Animation* animation = findMotion("body", bodyName_, name);
    if (animation == nullptr) return false;
    Animate* animate = Animate::create(prepareAnimationData(animation, duration, holdDuration));
    body_->stopActionByTag(MotionTag);
    engine::Action* action = animate;
    if (loop) {
        action = engine::RepeatForever::create(animate);
    } else if (revert) {
        animate->endEvent.attach(shared::bind_observer(&Creature::revertMotion, this, observer_));
    }
    // The tag belongs on the action the body really runs, which is the repeating wrapper for a
    // loop; otherwise the next stopActionByTag() would miss it.
    action->setTag(MotionTag);
    body_->runAction(action);
    standing_ = std::string(name) == "stand";
    return true;
}

// The one-shot form for callers that time things by the motion: onFrame receives the index of each
// frame shown, onEnd runs after the last. Either may be empty.
bool Creature::pushMotion(const char* name, const shared::function<void(int)>& onFrame,
                          const shared::function<void()>& onEnd, float duration, float holdDuration, bool revert) {
    engine::Animation* animation = findMotion("body", bodyName_, name);
    if (animation == nullptr) return false;
    Animate* animate = Animate::create(prepareAnimationData(animation, duration, holdDuration));
    body_->stopActionByTag(MotionTag);
    if (onFrame) animate->frameEvent.attach(onFrame);
    if (revert) animate->endEvent.attach(shared::bind_observer(&Creature::revertMotion, this, observer_));
    if (onEnd) animate->endEvent.attach(onEnd);
    animate->setTag(MotionTag);
    body_->runAction(animate);
    standing_ = std::string(name) == "stand";
    return true;
}

// Players stand at the animation's own speed, the others at 0.8 seconds a round.
void Creature::revertMotion() { pushMotion("stand", true, toPlayer() ? 0.0f : 0.8f, 0, false); }

void Creature::pauseMotion() { engine::Director::getInstance()->getActionManager()->pauseTarget(body_); }

void Creature::resumeMotion() { engine::Director::getInstance()->getActionManager()->resumeTarget(body_); }

// Team 1 starts to the left of the point and the other team to the right, then runs in. Home is
// set on arrival, because onEnter() may have recorded the shifted start.
void Creature::bornRush(const engine::Point& point) {
    const float side = getTeam() == entities::TEAM_1 ? -BornDistance : BornDistance;
    setPosition(engine::Point(point.x + side, point.y));
    runAction(engine::Sequence::create(engine::MoveTo::create(0.25f, point),
                                       FunctionCall::create(shared::bind_observer(&Creature::bornRushEnd, this, observer_))));
}

void Creature::bornRushEnd() {
    home_ = getPosition();
    revertMotion();
}

void Creature::changeGrid(entities::GameGridType grid, const engine::Point& point) {
    runAction(engine::Sequence::create(engine::MoveTo::create(0.08f, point),
                                       FunctionCall::create(shared::bind_observer(&Creature::bornRushEnd, this, observer_))));
    // Home and grid change at once, while the move still takes 0.08 seconds, so getMask() and
    // goBack() already use the new cell.
    home_ = point;
    info_->grid = static_cast<std::int32_t>(grid);
}

void Creature::goBack(float duration) { runAction(engine::MoveTo::create(duration, home_)); }

void Creature::beatBack(const entities::spell::CommandDoWorkTpl& doWork) {
    if (!doWork.beatBack) return;
    const float away = getTeam() == entities::TEAM_1 ? -20.0f : 20.0f;
    // A duration of 0 means 0.2 seconds. The two moves cancel out: team 1 goes 20 to the left,
    // waits and comes 20 back, 0.36 seconds in all.
    const float hold = doWork.beatBackDuration == 0 ? 0.2f : doWork.beatBackDuration;
    runAction(engine::Sequence::create(engine::MoveBy::create(0.08f, engine::Point(away, 0)), engine::Delay::create(hold),
                                       engine::MoveBy::create(0.08f, engine::Point(-away, 0))));
}

void Creature::attackSelect(bool on) {
    marker_->setVisible(on);
    auto* actions = engine::Director::getInstance()->getActionManager();
    if (on) {
        actions->resumeTarget(marker_);
    } else {
        actions->pauseTarget(marker_);
    }
}

void Creature::initHpAndMaxHp(std::uint32_t hp, std::uint32_t maxHp) {
    maxHp_ = maxHp;
    hp_ = std::min(hp, maxHp);
    hpBar_->setCurrentHp(hp_, maxHp_);
}

engine::Node* Creature::createNumber(const std::string& text, const char* sheet) {
    return ui::DigitLabel::create(text, sheet, 34, 35, '0');
}

engine::Node* Creature::damageLabel(std::uint32_t shown, entities::DamageType flags) {
    const std::string amount = std::to_string(shown);
    // With several flags set the first match decides, so a hit both critical and blocked shows the
    // critical text.
    if (flags & entities::DAMAGE_CRITICAL) return UICritText::create(amount);
    if (flags & entities::DAMAGE_BLOCKED) return UIBlockText::create(amount);
    if (flags & entities::DAMAGE_PASSIVE) return UIDamagePassiveText::create(amount);
    if (flags & entities::DAMAGE_IMMUNE) return UIDamageImmuneText::create(amount);
    return createNumber(amount, "ui/chars/game_remove_hp.png");
}

void Creature::floatLabel(engine::Node* label, float x, float rise, float delay) {
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setPosition(engine::Point(x, LabelY));
    addChild(label);
    // Two sequences run side by side: this one rises for 1.2 seconds and removes the label, while
    // the other starts fading after 0.7 and ends at the same moment.
    label->runAction(engine::Sequence::create(engine::Delay::create(delay),
                                              engine::MoveBy::create(1.2f, engine::Point(0, rise)),
                                              engine::RemoveSelf::create()));
    label->runAction(engine::Sequence::create(engine::Delay::create(delay + 0.7f), engine::FadeOut::create(0.5f)));
}

// Only loss changes the hit points; shown is just the number displayed, so a loss of 0 still
// floats a label.
void Creature::removeHp(std::uint32_t loss, std::uint32_t shown, entities::DamageType flags, bool hurtMotion) {
    // Later hits on a fallen creature are ignored, which keeps die() from running again for them.
    if (hp_ == 0) return;
    hp_ = loss >= hp_ ? 0 : hp_ - loss;
    if (loss != 0) {
        hpBar_->setCurrentHp(hp_, maxHp_);
        hpEvent.trigger(this);
        onRealRemoveHp();
    }
    // Blocked, passive and immune hits cause no hurt motion unless they are critical as well.
    const bool plainOrCrit = (flags & (entities::DAMAGE_BLOCKED | entities::DAMAGE_PASSIVE | entities::DAMAGE_IMMUNE)) == 0 ||
                             (flags & entities::DAMAGE_CRITICAL);
    if (hurtMotion && plainOrCrit) pushMotion("hurt0", false, 0, 0.4f, true);
    const float r = static_cast<float>(GameUtils::getRandom(0, 10000)) / 10000.0f;
    // Scatters labels by up to 13 to either side so that quick hits do not cover each other: r =
    // 0.75 gives 6.5.
    floatLabel(damageLabel(shown, flags), (2 * r - 1) * 13, 130, 0);
    if (hp_ == 0) die();
}

void Creature::removeHp(const std::vector<entities::GameActionRemoveHpInfo::Section>& sections, float delay) {
    runAction(engine::Sequence::create(engine::Delay::create(delay), DamageAction::create(sections)));
}

void Creature::addHp(std::uint32_t gain, std::uint32_t shown, entities::CureType, float delay) {
    // Added in 64 bits so the sum cannot wrap before it is capped: 90 of 100 plus 30 becomes 100.
    // The bar changes at once; the delay only holds back the label.
    const std::uint64_t sum = static_cast<std::uint64_t>(hp_) + gain;
    const auto grown = static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, maxHp_));
    if (grown > hp_) {
        hp_ = grown;
        hpBar_->setCurrentHp(hp_, maxHp_);
    }
    floatLabel(createNumber(std::to_string(shown), "ui/chars/game_cure.png"), 0, 120, delay);
}

void Creature::die() {
    // The body stays for a while before removeBody() fades it, but the field learns of the death
    // at once.
    scheduleOnce(&Creature::removeBody, BodyFadeDelay);
    field_.onCreatureRemove(this);
}

void Creature::removeBody(float) {
    // Removal comes last in the sequence, since the creature has to stay in the scene for its fade
    // to be seen.
    body_->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), FunctionCall::create(shared::bind_observer(
                                                                                 &Creature::removeFromParent, this, observer_))));
    hpBar_->runAction(engine::FadeOut::create(0.5f));
}

void Creature::dropStaleSpells(std::uint16_t turn) {
    // Stops at the first spell of this turn or later, which relies on the queue being in turn
    // order. In turn 5, spells of turns 3 and 4 go while those of 5 and 6 stay.
    while (info_->spellCount() > 0 && info_->frontSpell()->turnNumber < turn) {
        engine::log("creature: spell of turn %u dropped, settled in its turn",
                    static_cast<unsigned>(info_->frontSpell()->turnNumber));
        info_->popSpell();
    }
}

void Creature::onTurn(std::uint16_t turn) {
    std::vector<entities::GameBuffType> ended;
    if (info_->turnUpdateBuff(ended)) {
        onBuffChange();
        for (entities::GameBuffType type : ended) onBuffRemove(type);
    }
    dropStaleSpells(turn);
    // One spell at a time: while one is still playing, the queued spell stays where it is, and a
    // later turn drops it as stale.
    if (spell_ || info_->spellCount() == 0 || info_->frontSpell()->turnNumber != turn) return;
    entities::GameSpellInfo* info = info_->popSpell();
    Spell* spell = Spell::createWithSpellInfo(field_, info);
    if (spell == nullptr) return;
    spell->retain();
    spell_ = spell;
    spell->setFinishCallback(shared::bind_observer(&Creature::onSpellPlayFinish, this, observer_));
    field_.onSpellStarted(spell);
    // Spells of one turn are staggered by their index: index 0 has no delay, index 2 waits two
    // gaps.
    scheduleOnce(&Creature::delayCastSpell, static_cast<float>(info->indexInTurn) * Game::SpellGap);
}

void Creature::delayCastSpell(float) {
    // The spell may have finished before the delay ran out, which leaves nothing to cast.
    if (spell_) spell_->cast();
}

void Creature::onSpellPlayFinish() {
    Spell* spell = spell_;
    // Cleared before the field is told, so a turn started from there can take the next spell. The
    // spell also goes into removed_ before its reference is released, because this runs from the
    // spell's own finish callback and must not destroy it.
    spell_ = nullptr;
    removed_->add(spell);
    field_.onSpellPlayFinish(spell);
    spell->release();
}

void Creature::onBuffAdd(entities::GameBuffType type) {
    // Types other than 2, 11 and 12 have no sprite. 11 and 12 share effect and tag, so one
    // replaces the other instead of stacking.
    const char* effect = type == 2 ? "js/warrior/shengdun" : (type == 11 || type == 12) ? "ty/xuanyun" : nullptr;
    if (effect == nullptr) return;
    const int tag = type == 2 ? ShieldTag : DizzyTag;
    field_.preloadEffect(effect);
    engine::Sprite* sprite = engine::Sprite::create();
    if (engine::Animation* animation = field_.createEffect(effect)) {
        sprite->runAction(engine::RepeatForever::create(Animate::create(animation)));
    }
    sprite->setPosition(engine::Point(0, type == 2 ? 70.0f : 130.0f));
    if (getChildByTag(tag)) removeChildByTag(tag);
    addChild(sprite, Game::EffectZ, tag);
}

void Creature::onBuffRemove(entities::GameBuffType type) {
    const int tag = type == 2 ? ShieldTag : (type == 11 || type == 12) ? DizzyTag : 0;
    if (tag && getChildByTag(tag)) removeChildByTag(tag);
}

void Creature::onBuffChange() {
    if (info_->buffs.empty()) {
        // Removal can free the node, so the pointer is cleared with it and the next buff creates a
        // new one.
        if (shuffler_) shuffler_->removeFromParent();
        shuffler_ = nullptr;
        return;
    }
    if (shuffler_ == nullptr) {
        shuffler_ = GameBuffShuffler::create(info_);
        shuffler_->setPosition(engine::Point(-60, -2));
        // A shuffler created while the bar is hidden must start hidden too, since
        // setHpBarVisible() acts only on a change.
        shuffler_->setVisible(hpBar_->isVisible());
        addChild(shuffler_);
    }
    shuffler_->updateIcon();
}

void Creature::setHpBarVisible(bool visible) {
    if (hpBar_->isVisible() == visible) return;
    hpBar_->setVisible(visible);
    nameLabel_->setVisible(visible);
    if (shuffler_) shuffler_->setVisible(visible);
}

// Null unless both the recorded type and the actual class match, so callers must test the result;
// the two conversions below work alike.
Player* Creature::toPlayer() { return info_->creatureType == entities::CREATURE_PLAYER ? dynamic_cast<Player*>(this) : nullptr; }

Monster* Creature::toMonster() {
    return info_->creatureType == entities::CREATURE_MONSTER ? dynamic_cast<Monster*>(this) : nullptr;
}

Soldier* Creature::toSoldier() {
    return info_->creatureType == entities::CREATURE_SOLDIER ? dynamic_cast<Soldier*>(this) : nullptr;
}

}  // namespace scene::game
