/*
 * Runs the hero's control bar: mana, spell buttons and the auto-fight switch. bindToHero watches
 * the field's hero and routes the hero's mana and casting events to handlers here, which pass the
 * state on to each SpellGrid. Spell-bar updates create or refresh buttons by slot, so buttons_ may
 * hold null gaps. Touches go first to the spell buttons, then to the auto button, the only one
 * that claims them.
 */
#include "scene/game/UIMenuLayer.h"

#include <cstdlib>
#include <iterator>
#include <string>

#include "dal/Game.h"
#include "dal/Novice.h"
#include "engine/CharMapLabel.h"
#include "engine/FrameCache.h"
#include "engine/ProgressTimer.h"
#include "engine/ProgressTo.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "entities/GameCreaturePlayerInfo.h"
#include "entities/SpellTpl.h"
#include "scene/game/Game.h"
#include "scene/game/Player.h"
#include "scene/game/SpellGrid.h"
#include "ui/ClickSound.h"
#include "ui/DigitLabel.h"
#include "ui/LabelAlterInterval.h"

namespace scene::game {

namespace {

constexpr float ButtonY = 3.2f;
constexpr float SlotX[] = {-63.4f, 28, 117, 204, 290};
constexpr float SixthSlotX = 390;
constexpr std::size_t SixthSlot = 5;
constexpr float AutoX = 430;
// Makes room for the sixth slot at 390 by moving the auto button from 430 to 490.
constexpr float AutoShift = 60;
constexpr unsigned LastHiddenSlot1Step = 4;
constexpr float MpBarSeconds = 0.3f;
constexpr float MpCountSeconds = 0.5f;

// The sprite frame of that name when cached, else the picture of that file.
void showPicture(engine::Sprite* sprite, const std::string& name) {
    if (engine::SpriteFrame* frame = engine::FrameCache::getInstance()->find(name)) return sprite->setFrame(frame);
    if (engine::Texture* texture = engine::TextureCache::getInstance()->textureFor(name)) {
        sprite->setTexture(texture);
        // The sprite would otherwise keep the rectangle of its former picture. If neither cache
        // has the name, the sprite stays as it was.
        sprite->setTextureRect(engine::Rect(engine::Point(), texture->getContentSize()));
    }
}

// Slot 4 lies at 290; slot 5 and anything above it share 390.
float slotX(std::size_t slot) { return slot < std::size(SlotX) ? SlotX[slot] : SixthSlotX; }

}  // namespace

UIMenuLayer* UIMenuLayer::create(Game& field) { return engine::createAutoreleased<UIMenuLayer>(field); }

bool UIMenuLayer::init(Game& field) {
    if (!engine::Layer::init()) return false;
    field_ = &field;
    setTouchPriority(TouchPriority);
    setTouchEnabled(true);
    background_ = Game::createSprite("scene/game/spellbar.png");
    addChild(background_);
    // In a guild battle the bar stays hidden until bindToHero finds a hero, so this has to precede
    // that call.
    if (isGuildBattle()) setVisible(false);
    mpBar_ = engine::ProgressTimer::create(Game::createSprite("scene/game/mp_inner.png"));
    mpBar_->setType(engine::ProgressTimerType::Bar);
    // Midpoint at the left and change along x only: the bar fills from left to right.
    mpBar_->setMidpoint(engine::Point(0, 0.5f));
    mpBar_->setBarChangeRate(engine::Point(1, 0));
    mpBar_->setPercentage(0);
    mpBar_->setPosition(engine::Point(133, -57));
    addChild(mpBar_, -1);
    mpNumber_ = ui::DigitLabel::create("0", "ui/chars/game_mp.png", 18, 20, '0');
    mpNumber_->setAnchorPoint(engine::Point(0.5f, 0.5f));
    mpNumber_->setPosition(engine::Point(-103, -57));
    addChild(mpNumber_);
    field.heroEvent.attach(shared::bind_observer(&UIMenuLayer::bindToHero, this, observer_));
    field.leaveEvent.attach(shared::bind_observer(&UIMenuLayer::onHeroOffline, this, observer_));
    // Covers a hero already on the field. The mana bar and number must exist by now, since binding
    // writes to both.
    bindToHero();
    autoButton_ = Game::createSprite("scene/game/auto_n.png");
    autoButton_->setPositionX(AutoX);
    addChild(autoButton_);
    if (dal::Game* game = dal::gGame) {
        game->autoFightEvent.attach(shared::bind_observer(&UIMenuLayer::onAutoFightChange, this, observer_));
        game->gameReadyEvent.attach(shared::bind_observer(&UIMenuLayer::onAutoFightChange, this, observer_));
    }
    // Needs autoButton_, whose picture it sets to the current state.
    onAutoFightChange();
    return true;
}

bool UIMenuLayer::isGuildBattle() const { return field_->gameType == entities::GAME_GUILD; }

// Half the height of the background picture, or 0 before there is one.
float UIMenuLayer::getBackgroundHeight() const { return background_ ? background_->getContentSize().height / 2 : 0; }

Player* UIMenuLayer::getHero() const {
    Creature* hero = hero_.get();
    return hero ? hero->toPlayer() : nullptr;
}

SpellGrid* UIMenuLayer::findSpellByIndex(std::size_t index) const {
    return index < buttons_.size() ? buttons_[index] : nullptr;
}

void UIMenuLayer::bindToHero() {
    Player* hero = field_->hero;
    if (hero == nullptr) return;
    setVisible(true);
    // Watch first: the attaches below use this watch's binding, and getHero, which updateMpChange
    // relies on, reads from it.
    hero_.watch(hero);
    const shared::AutoObserver& binding = hero_.binding();
    hero->mpEvent.attach(shared::bind_observer(&UIMenuLayer::onMpChange, this, binding));
    hero->castEvent.attach(shared::bind_observer(&UIMenuLayer::onCastSpell, this, binding));
    hero->invokeEvent.attach(shared::bind_observer(&UIMenuLayer::onInvokeSpell, this, binding));
    hero->finishEvent.attach(shared::bind_observer(&UIMenuLayer::onFinishSpell, this, binding));
    hero->offlineEvent.attach(shared::bind_observer(&UIMenuLayer::onHeroOffline, this, binding));
    // A newly bound hero's mana appears at once instead of counting up from the old value.
    updateMpChange(true);
    if (dal::gGame) dal::gGame->spellBarEvent.attach(shared::bind_observer(&UIMenuLayer::onHeroSpellbarUpdate, this, binding));
    onHeroSpellbarUpdate();
}

void UIMenuLayer::onHeroSpellbarUpdate() {
    Player* hero = getHero();
    if (hero == nullptr) return;
    const std::vector<entities::SpellbarItmeInfo>& bar = hero->getPlayerInfo().spellBar;
    // The list only grows. A shorter bar or an entry without a spell leaves the existing button in
    // place.
    if (buttons_.size() < bar.size()) buttons_.resize(bar.size(), nullptr);
    for (std::size_t i = 0; i < bar.size(); ++i) {
        if (bar[i].spell == nullptr) continue;
        if (buttons_[i] == nullptr) {
            addButton(i);
        } else {
            buttons_[i]->setEntry(bar[i]);
        }
        // A new button refuses taps until it has been told the mana, and a changed cost has to be
        // compared again.
        if (buttons_[i]) buttons_[i]->updateWithCurrentMp(hero->getMp());
    }
}

// Expects a watched hero and buttons_ already sized to include the slot, as onHeroSpellbarUpdate
// ensures.
void UIMenuLayer::addButton(std::size_t slot) {
    // The null check makes the frame and the shift of the auto button happen only once.
    if (slot == SixthSlot && sixthFrame_ == nullptr) {
        sixthFrame_ = Game::createSprite("scene/game/retribution.png");
        sixthFrame_->setPosition(engine::Point(SixthSlotX, ButtonY));
        addChild(sixthFrame_);
        if (autoButton_) autoButton_->setPositionX(autoButton_->getPositionX() + AutoShift);
    }
    SpellGrid* button = SpellGrid::createWithSpellId(static_cast<std::uint8_t>(slot), getHero()->getPlayerInfo().spellBar[slot]);
    if (button == nullptr) return;
    button->setPosition(engine::Point(slotX(slot), ButtonY));
    addChild(button);
    buttons_[slot] = button;
    const dal::Novice* novice = dal::gNovice;
    // Decided once, at creation: steps up to 4 hide the second button, and SpellGrid ignores taps
    // while hidden.
    if (slot == 1 && novice && novice->step <= LastHiddenSlot1Step) button->setVisible(false);
}

void UIMenuLayer::updateMpChange(bool immediate) {
    Player* hero = getHero();
    if (hero == nullptr) return;
    const std::uint16_t mp = hero->getMp();
    // Mana is used directly as the percentage, so 40 mana fills 40 percent of the bar.
    const float percent = mp == Player::MaxMp ? 99.99f : static_cast<float>(mp);
    auto* number = dynamic_cast<engine::CharMapLabel*>(mpNumber_);
    if (immediate) {
        mpBar_->setPercentage(percent);
        if (number) number->setText(std::to_string(mp));
    } else {
        mpBar_->stopAllActions();
        mpBar_->runAction(engine::ProgressTo::create(MpBarSeconds, percent));
        mpNumber_->stopAllActions();
        // Counts on from the number on screen, not from the last target. If a count from 20 to 60
        // has reached 35 when mana becomes 50, the new one runs from 35 to 50.
        const int shown = number ? std::atoi(number->getText().c_str()) : 0;
        mpNumber_->runAction(ui::LabelAlterInterval::create(MpCountSeconds, shown, mp));
    }
    for (SpellGrid* button : buttons_) {
        if (button) button->updateWithCurrentMp(mp);
    }
}

void UIMenuLayer::onMpChange() { updateMpChange(false); }

// One cast blocks the whole bar, whichever spell it is, so the id is not needed.
void UIMenuLayer::onCastSpell(std::uint16_t) {
    for (SpellGrid* button : buttons_) {
        if (button) button->setCasting(true);
    }
}

void UIMenuLayer::onInvokeSpell(std::uint16_t) {}

void UIMenuLayer::onFinishSpell(std::uint16_t spellId) {
    for (SpellGrid* button : buttons_) {
        // Only the first button with this spell starts a sweep, and none does when its cool-down
        // is 0. Casting ends on every button below even if the spell is not on the bar.
        if (button && button->getSpell()->spellId == spellId && button->getCoolDownMs() > 0) {
            button->uiUpdateCDStatus();
            break;
        }
    }
    for (SpellGrid* button : buttons_) {
        if (button) button->setCasting(false);
    }
}

// Reached from the field's leaveEvent and the hero's offlineEvent. Afterwards getHero gives null,
// so mana and spell-bar updates return early; the buttons themselves remain.
void UIMenuLayer::onHeroOffline() {
    hero_.forget();
    if (isGuildBattle()) setVisible(false);
}

void UIMenuLayer::onAutoFightChange() {
    const bool on = dal::gGame && dal::gGame->autoFight;
    showPicture(autoButton_, on ? "scene/game/auto_p.png" : "scene/game/auto_n.png");
}

// Leaves the picture alone; onAutoFightChange sets it when the game reports the change.
void UIMenuLayer::onAutoButtonClick() {
    if (dal::gGame) dal::gGame->setAutoFight(!dal::gGame->autoFight);
    ui::playClickSound();
}

bool UIMenuLayer::hitsAutoButton(const engine::Touch* touch) const {
    if (!isVisible() || !autoButton_->isVisible()) return false;
    const engine::Point p = autoButton_->convertTouchToNodeSpace(touch);
    const engine::Size size = autoButton_->getContentSize();
    return engine::Rect(-AutoMargin, -AutoMargin, size.width + AutoMargin, size.height + AutoMargin).containsPoint(p);
}

bool UIMenuLayer::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    // Each button tests the touch itself and the loop does not stop at a hit. A tap on a spell
    // still returns false here, so the layer leaves it unclaimed.
    for (SpellGrid* button : buttons_) {
        if (button) button->tryCheckClick(touch);
    }
    if (!hitsAutoButton(touch)) return false;
    onAutoButtonClick();
    return true;
}

}  // namespace scene::game
