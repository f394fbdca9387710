/*
 * Keeps the damage-rate label in step with dal::gGame. Both game events and init lead to uiUpdate,
 * which reads the current rate afresh and either builds, rewrites or removes the plate and text.
 */
#include "scene/game/UIGlobalDamageRate.h"

#include "GameUtils.h"
#include "dal/Game.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "scene/game/Game.h"

namespace scene::game {

UIGlobalDamageRate* UIGlobalDamageRate::create() { return engine::createAutoreleased<UIGlobalDamageRate>(); }

bool UIGlobalDamageRate::init() {
    if (!engine::Node::init()) return false;
    if (dal::Game* game = dal::gGame) {
        game->damageRateEvent.attach(shared::bind_observer(&UIGlobalDamageRate::uiUpdate, this, observer_));
        game->gameReadyEvent.attach(shared::bind_observer(&UIGlobalDamageRate::uiUpdate, this, observer_));
    }
    // Shows a rate that was set before the events were attached.
    uiUpdate();
    return true;
}

void UIGlobalDamageRate::uiUpdate() {
    const unsigned rate = dal::gGame ? dal::gGame->globalDamageRate : 0;
    if (rate != 0) return updateDamageRateLabel(rate);
    if (background_) background_->removeFromParent();
    if (label_) label_->removeFromParent();
    // Cleared because updateDamageRateLabel takes null to mean "create"; a later nonzero rate then
    // builds both anew.
    background_ = nullptr;
    label_ = nullptr;
}

void UIGlobalDamageRate::updateDamageRateLabel(unsigned rate) {
    const std::string text = GameUtils::formatLocalized("game.global_damage_rate", "d", static_cast<int>(rate));
    // The plate is added before the label, and both are reused while the rate stays nonzero.
    if (background_ == nullptr) {
        background_ = Game::createSprite("scene/game/info_bg.png");
        addChild(background_);
    }
    if (label_ == nullptr) {
        label_ = engine::Label::create(text, "HelveticaNeue", 22);
        label_->setColor(engine::Rgb{255, 0, 0});
        addChild(label_);
    } else {
        label_->setText(text);
    }
}

}  // namespace scene::game
