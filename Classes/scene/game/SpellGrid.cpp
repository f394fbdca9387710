/*
 * Builds one spell button and decides whether a tap on it becomes a cast request. Three conditions
 * gate the tap: enough mana, no cast in progress and no running cool-down. UIMenuLayer pushes the
 * first two in through updateWithCurrentMp and setCasting, and starts the third with
 * uiUpdateCDStatus. A tap itself changes none of them; it only passes the slot number on.
 */
#include "scene/game/SpellGrid.h"

#include <string>

#include "GameUtils.h"
#include "dal/Game.h"
#include "engine/CharMapLabel.h"
#include "engine/IntervalActions.h"
#include "engine/InstantActions.h"
#include "engine/ProgressFromTo.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "scene/game/FunctionCall.h"
#include "scene/game/Game.h"
#include "scene/game/SpellText.h"
#include "ui/ClickSound.h"
#include "ui/DigitLabel.h"
#include "ui/LabelAlterInterval.h"

namespace scene::game {

namespace {

constexpr unsigned char CoverOpacity = 128;

}  // namespace

SpellGrid* SpellGrid::createWithSpellId(std::uint8_t slot, const entities::SpellbarItmeInfo& entry) {
    if (entry.spell == nullptr) return nullptr;
    auto* grid = new SpellGrid();
    if (!grid->initWithSpellId(slot, entry)) {
        delete grid;
        return nullptr;
    }
    return engine::autoreleased(grid);
}

engine::Sprite* SpellGrid::iconOf(const entities::SpellTpl& spell) {
    return Game::createSprite("ui/spell/icon/" + std::to_string(SpellText::iconNumber(spell)) + ".png");
}

// The entry must carry a spell, since iconOf dereferences it; createWithSpellId checks that first.
// enoughMp_ is still false afterwards, so taps are refused until the first updateWithCurrentMp.
bool SpellGrid::initWithSpellId(std::uint8_t slot, const entities::SpellbarItmeInfo& entry) {
    if (!engine::Node::init()) return false;
    slot_ = slot;
    spell_ = entry.spell;
    setEntry(entry);
    icon_ = iconOf(*spell_);
    addChild(icon_);
    // A second sprite, because greying alters the sprite it is given; updateWithCurrentMp then
    // only swaps which of the two is visible.
    greyIcon_ = iconOf(*spell_);
    if (greyIcon_->getTexture()) GameUtils::spriteBecomeGray(greyIcon_);
    greyIcon_->setVisible(false);
    addChild(greyIcon_);
    sweep_ = engine::ProgressTimer::create(Game::createSprite("ui/spell/icon/black.png"));
    sweep_->setReverseDirection(true);
    sweep_->setVisible(false);
    addChild(sweep_);
    cdNumber_ = ui::DigitLabel::create("0", "ui/chars/game_cd.png", 28, 28, '0');
    cdNumber_->setAnchorPoint(engine::Point(0.5f, 0.5f));
    cdNumber_->setVisible(false);
    addChild(cdNumber_);
    cover_ = engine::Sprite::create();
    cover_->setColor(engine::Rgb{0, 0, 0});
    cover_->setOpacity(CoverOpacity);
    cover_->setContentSize(icon_->getContentSize());
    cover_->setVisible(false);
    addChild(cover_);
    return true;
}

// The first value is the cool-down and the second the cost. A sweep already running keeps its old
// length; the new one counts from the next uiUpdateCDStatus.
void SpellGrid::setEntry(const entities::SpellbarItmeInfo& entry) {
    mpCost_ = entry.secondValue;
    coolDownMs_ = entry.firstValue;
}

void SpellGrid::updateWithCurrentMp(std::uint16_t mp) {
    enoughMp_ = mp >= mpCost_;
    icon_->setVisible(enoughMp_);
    greyIcon_->setVisible(!enoughMp_);
    if (enoughMp_ && casting_) cover_->setVisible(true);
}

void SpellGrid::setCasting(bool casting) {
    casting_ = casting;
    if (enoughMp_) cover_->setVisible(casting);
}

// The sweep's visibility is itself the cool-down flag, so hiding or showing the sweep for another
// reason would change which taps are accepted.
bool SpellGrid::isCoolingDown() const { return sweep_->isVisible(); }

void SpellGrid::uiUpdateCDStatus() {
    coolDownSeconds_ = static_cast<float>(coolDownMs_) / 1000.0f;
    // Drops an earlier run first, or its onCdFinish would hide the new sweep too soon.
    sweep_->stopAllActions();
    sweep_->setVisible(true);
    sweep_->runAction(engine::Sequence::create(
        engine::ProgressFromTo::create(coolDownSeconds_, 99.99f, 0),
        FunctionCall::create(shared::bind_observer(&SpellGrid::onCdFinish, this, observer_))));
    cdNumber_->stopAllActions();
    cdNumber_->setVisible(true);
    // The cast to int drops the fraction: 2500 ms sweeps for 2.5 s while the number counts from 2
    // to 0.
    cdNumber_->runAction(ui::LabelAlterInterval::create(coolDownSeconds_, static_cast<int>(coolDownSeconds_), 0));
}

void SpellGrid::onCdFinish() {
    sweep_->setVisible(false);
    cdNumber_->setVisible(false);
}

void SpellGrid::onClick() {
    if (!enoughMp_ || casting_ || isCoolingDown()) return;
    if (dal::gGame) dal::gGame->castSpell(slot_);
    ui::playClickSound();
}

bool SpellGrid::isShown() const {
    for (const engine::Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

void SpellGrid::tryCheckClick(const engine::Touch* touch) {
    if (!isShown()) return;
    // The icon's box is in this node's coordinates, hence the conversion. It is used even while
    // the grey icon shows; onClick then refuses for lack of mana.
    if (icon_->getBoundingBox().containsPoint(convertTouchToNodeSpace(touch))) onClick();
}

}  // namespace scene::game
