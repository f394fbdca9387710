/*
 * Shows a hero in battle on top of what Creature provides. The weapon is a sprite of its own that
 * plays the animation of the same name whenever the body accepts a motion. A spell passes through
 * onCastSpell, onInvokeSpell and onFinishSpell in that order; castingSpell_ ties the three
 * together, and preparing_ tells revertMotion which pose to return to. Changes of mana and the
 * steps of a spell are announced through events, and the own hero keeps its targets marked and
 * retained from cast to invoke.
 */
#include "scene/game/Player.h"

#include <algorithm>

#include "dal/Game.h"
#include "dal/Map.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Audio.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "entities/GameCreaturePlayerInfo.h"
#include "entities/MapInfo.h"
#include "entities/SpellTpl.h"
#include "scene/game/Animate.h"
#include "scene/game/Game.h"
#include "scene/game/SpellText.h"

namespace scene::game {

Player* Player::createWithPlayerInfo(Game& field, entities::GameCreaturePlayerInfo* info) {
    auto* player = new Player(field, info);
    if (!player->initWithPlayerInfo()) {
        // Not autoreleased yet, so the failed object is deleted directly; the destructor must
        // therefore cope with a half-built player.
        delete player;
        return nullptr;
    }
    return engine::autoreleased(player);
}

Player::~Player() { clearSelectedTarget(); }

entities::GameCreaturePlayerInfo& Player::getPlayerInfo() const {
    return static_cast<entities::GameCreaturePlayerInfo&>(*info_);
}

bool Player::isOwnHero() const { return getPlayerInfo().publicInfo.self; }

bool Player::initWithPlayerInfo() {
    const entities::PlayerPublicInfo& pub = getPlayerInfo().publicInfo;
    weaponName_ = pub.getWeaponName();
    // The name becomes part of a file path below, so one that fails the check is emptied and the
    // hero appears without a weapon.
    if (!Game::isPlainName(weaponName_)) {
        engine::log("player: bad weapon name, weapon left out");
        weaponName_.clear();
    }
    // Has to exist before a motion reaches replaceMotion, which uses it without a check.
    weapon_ = engine::Sprite::create();
    weapon_->setFlipX(getTeam() == entities::TEAM_1);
    if (!initWithBody(pub.getBodyName().c_str())) return false;
    initHpAndMaxHp(info_->hp, info_->maxHp);
    // For a player, extra carries the starting mana.
    mp_ = std::min<std::uint16_t>(getPlayerInfo().extra, MaxMp);
    addChild(weapon_, 100);
    if (!weaponName_.empty()) {
        engine::AnimationCache::getInstance()->addAnimationFile("weapon/" + weaponName_ + "/game.animate.plist");
    }
    spellIcon_ = engine::Sprite::create();
    spellIcon_->setVisible(false);
    spellIcon_->setPosition(engine::Point(0, 160));
    addChild(spellIcon_);
    field_.preloadEffect("ty/jnzb");
    castingEffect_ = engine::Sprite::create();
    castingEffect_->setVisible(false);
    if (engine::Animation* effect = field_.createEffect("ty/jnzb")) {
        // The effect loops from the start on a hidden sprite; casting only switches its
        // visibility.
        castingEffect_->runAction(engine::RepeatForever::create(Animate::create(effect)));
    }
    addChild(castingEffect_, -1);
    vipIcon_ = Game::createSprite("ui/common/vip_icon_list.png");
    vipIcon_->setPosition(engine::Point(0, -35));
    vipIcon_->setScale(0.6f);
    addChild(vipIcon_);
    // Has to come before the label is coloured and measured below.
    setNameText(pub.nickname, pub.level);
    vipIcon_->setVisible(pub.vipActive);
    if (isOwnHero()) nameLabel_->setColor(engine::Rgb{0, 222, 255});
    const float labelX = nameLabel_->getPositionX();
    const float labelWidth = nameLabel_->getContentSize().width;
    // With the label at x 0 and 100 wide and an icon 40 wide, this gives -50 - 20 + 10 = -60, to
    // the left of the name.
    vipIcon_->setPositionX((labelX - labelWidth) / 2 - vipIcon_->getContentSize().width / 2 + 10);
    return true;
}

void Player::setHpBarVisible(bool visible) {
    // The vipActive test keeps the icon from appearing on other heroes when their bar is shown
    // again.
    vipIcon_->setVisible(visible && getPlayerInfo().publicInfo.vipActive);
    Creature::setHpBarVisible(visible);
}

void Player::weaponMotion(const char* name, float duration, float holdDuration, bool loop) {
    if (weaponName_.empty()) return;
    engine::Animation* animation = findMotion("weapon", weaponName_, name);
    // A weapon without this motion keeps playing what it played before.
    if (animation == nullptr) return;
    replaceMotion(prepareAnimationData(animation, duration, holdDuration), loop, false);
}

void Player::replaceMotion(engine::Animation* animation, bool loop, bool) {
    // Stopping by tag ends the weapon's motion and leaves its other actions alone.
    weapon_->stopActionByTag(MotionTag);
    engine::Action* action = Animate::create(animation);
    if (action == nullptr) return;
    if (loop) action = engine::RepeatForever::create(static_cast<Animate*>(action));
    action->setTag(MotionTag);
    weapon_->runAction(action);
}

bool Player::pushMotion(const char* name, bool loop, float duration, float holdDuration, bool revert) {
    // The weapon follows only a motion the body has accepted, so the two stay matched.
    if (!Creature::pushMotion(name, loop, duration, holdDuration, revert)) return false;
    weaponMotion(name, duration, holdDuration, loop);
    return true;
}

bool Player::pushMotion(const char* name, const shared::function<void(int)>& onFrame,
                        const shared::function<void()>& onEnd, float duration, float holdDuration, bool revert) {
    if (!Creature::pushMotion(name, onFrame, onEnd, duration, holdDuration, revert)) return false;
    // The callbacks went to the body alone; the weapon just plays the motion once.
    weaponMotion(name, duration, holdDuration, false);
    return true;
}

void Player::revertMotion() {
    // Death comes before the casting pose: a hero at 0 hit points falls even while preparing.
    if (hp_ == 0) return die();
    if (preparing_) {
        pushMotion("prepare", true, 0, 0, true);
        return;
    }
    Creature::revertMotion();
}

void Player::pauseMotion() {
    Creature::pauseMotion();
    // The weapon's actions have the weapon as their target, so they are paused separately from the
    // body's.
    engine::Director::getInstance()->getActionManager()->pauseTarget(weapon_);
}

void Player::resumeMotion() {
    Creature::resumeMotion();
    engine::Director::getInstance()->getActionManager()->resumeTarget(weapon_);
}

void Player::onEnter() {
    Creature::onEnter();
    dal::Map* map = dal::gMap;
    if (map && map->mapInfo && map->autoFight && dal::gGame) dal::gGame->setAutoFight(true);
}

void Player::onExit() {
    // A hero that targeted itself holds a reference to itself, so waiting for the destructor would
    // never free it.
    clearSelectedTarget();
    Creature::onExit();
}

void Player::hideCasting() {
    castingEffect_->setVisible(false);
    spellIcon_->setVisible(false);
}

void Player::die() {
    pushMotion("defeat", false, 0, 0, false);
    hideCasting();
    offlineEvent.trigger();
}

void Player::onGameStop(entities::TeamType winner) {
    if (getTeam() == winner) pushMotion("victory", false, 0, 0, false);
    hideCasting();
}

void Player::onRealRemoveHp() {
    const bool male = getPlayerInfo().publicInfo.gender == 1;
    engine::Audio::getInstance()->playEffect(male ? "audio/shouji-nan.mp3" : "audio/shouji-nv.mp3");
}

void Player::addMp(std::uint16_t n) {
    // The sum is formed in a wider type and then capped: 95 plus 10 gives 100. At the cap nothing
    // changes and no event is sent.
    const auto next = static_cast<std::uint16_t>(std::min<unsigned>(mp_ + n, MaxMp));
    if (next == mp_) return;
    mp_ = next;
    mpEvent.trigger();
}

void Player::removeMp(std::uint16_t n) {
    if (n == 0) return;
    // Taking more than there is leaves 0 instead of wrapping around: 30 less 50 gives 0.
    mp_ = n >= mp_ ? 0 : static_cast<std::uint16_t>(mp_ - n);
    mpEvent.trigger();
}

void Player::saveSelectedTarget(const std::vector<Creature*>& targets) {
    clearSelectedTarget();
    for (Creature* target : targets) {
        target->attackSelect(true);
        // Keeps the creature alive until clearSelectedTarget gives the reference back.
        target->retain();
        selectedTargets_.push_back(target);
    }
}

void Player::clearSelectedTarget() {
    std::vector<Creature*> targets;
    // The member is emptied before the targets are called, so a nested call finds nothing and
    // releases no target twice.
    targets.swap(selectedTargets_);
    for (Creature* target : targets) {
        target->attackSelect(false);
        target->release();
    }
}

void Player::onCastSpell(const entities::SpellTpl& spell, const std::vector<Creature*>& targets) {
    engine::log("//////////cast spell=%u, %s", static_cast<unsigned>(spell.spellId), spell.name.c_str());
    // Both fields are set before the event and the motion, so listeners and revertMotion already
    // see the new cast.
    castingSpell_ = spell.spellId;
    preparing_ = true;
    const std::string icon = "ui/spell/icon/" + std::to_string(SpellText::iconNumber(spell)) + ".png";
    if (engine::Texture* texture = engine::TextureCache::getInstance()->textureFor(icon)) {
        spellIcon_->setTexture(texture);
        spellIcon_->setTextureRect(engine::Rect(engine::Point(), texture->getContentSize()));
        spellIcon_->setScale(0.566f);
        spellIcon_->setVisible(true);
    }
    if (isOwnHero()) saveSelectedTarget(targets);
    castEvent.trigger(spell.spellId);
    // A hero busy with another motion takes the pose later, when revertMotion finds preparing_
    // set.
    if (standing_) pushMotion("prepare", true, 0, 0, true);
    if (isOwnHero()) castingEffect_->setVisible(true);
}

void Player::onInvokeSpell(const entities::SpellTpl& spell) {
    // A late call for a spell that has since been replaced by another cast is ignored.
    if (spell.spellId != castingSpell_) return;
    // From now on revertMotion returns to the pose of Creature instead of the casting pose.
    preparing_ = false;
    invokeEvent.trigger(spell.spellId);
    spellIcon_->setVisible(false);
    if (isOwnHero()) {
        clearSelectedTarget();
        if (SpellText* title = SpellText::createWithTpl(spell)) field_.addChild(title, Game::EffectZ);
    }
    castingEffect_->setVisible(false);
}

void Player::onFinishSpell(const entities::SpellTpl& spell) {
    if (spell.spellId != castingSpell_) return;
    finishEvent.trigger(spell.spellId);
    // Cleared after the event, so listeners can still read the id; a second finish of the same
    // spell then stops at the check above.
    castingSpell_ = 0;
    if (isOwnHero() && dal::gGame) dal::gGame->invokeSpellAck(spell.spellId);
}

}  // namespace scene::game
