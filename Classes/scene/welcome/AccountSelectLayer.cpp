/*
 * Offers the choice between a Facebook login and starting at once. init lays out the pictures,
 * texts and two buttons, and both buttons share onMenuHandler. That handler removes the layer and
 * then triggers selectionEvent with true for Facebook and false otherwise, so whoever opened the
 * layer must listen there for the result.
 */
#include "scene/welcome/AccountSelectLayer.h"

#include "FBInterface.h"
#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "scene/loading/SceneBackdrop.h"
#include "ui/Button.h"

namespace scene::welcome {

namespace {

constexpr float kTextWidth = 395;

void addText(engine::Node* parent, const std::string& text, float size, float y, bool wrapped) {
    engine::Label* label = wrapped ? engine::Label::create(text, "HelveticaNeue", size, {kTextWidth, 0}, engine::TextHAlignment::Center)
                                   : engine::Label::create(text, "HelveticaNeue", size);
    // Anchored at the top edge, so y is where the text begins and wrapped lines grow downwards.
    label->setAnchorPoint({0.5f, 1});
    label->setPosition(0, y);
    parent->addChild(label);
}

void addSprite(engine::Node* parent, const char* file, float y) {
    // A picture that cannot be loaded is left out and the rest of the layout stays as it is.
    if (engine::Sprite* sprite = engine::Sprite::create(file)) {
        sprite->setPosition(0, y);
        parent->addChild(sprite);
    }
}

}  // namespace

AccountSelectLayer* AccountSelectLayer::create() { return engine::createAutoreleased<AccountSelectLayer>(); }

bool AccountSelectLayer::init() {
    if (!engine::Layer::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_WELCOME);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_FACEBOOK);
    setTouchEnabled(true);
    loading::addHeroes(this);
    addSprite(this, "scene/welcome/logo_andriod.png", 200);
    addSprite(this, "scene/welcome/login_bg.png", -60);
    addSprite(this, "scene/welcome/start_game.png", 90);
    addText(this,
            "If you log in with a bound account(like Facebook account), you can retrieve the account, when you forget "
            "the PW or the account gets hacked, etc.",
            18, 60, true);
    // Kept because onMenuHandler tells the two choices apart by comparing the sender with this
    // pointer.
    facebookButton = addChoice("scene/welcome/enter_btn_bg2.png", "ui/facebook/btn_n.png", "ui/facebook/btn_p.png",
                               GameUtils::getLocalizedString("facebook_login_facebook"), -40);
    engine::Label* bindTip = engine::Label::create(GameUtils::getLocalizedString("facebook_bind_tip1"), "HelveticaNeue", 20);
    bindTip->setColor(engine::Rgb{132, 134, 132});
    bindTip->setPosition(0, -85);
    addChild(bindTip);
    addText(this, GameUtils::getLocalizedString("facebook_login_account"), 18, -105, true);
    startNowButton = addChoice("scene/welcome/enter_btn_bg1.png", "scene/welcome/enter_btn_bg1.png", nullptr, "Start Now", -170);
    return true;
}

ui::Button* AccountSelectLayer::addChoice(const char* backing, const char* normal, const char* pressed,
                                          const std::string& text, float y) {
    addSprite(this, backing, y);
    ui::Button* button = ui::Button::create(normal, pressed, shared::bind(&AccountSelectLayer::onMenuHandler, this));
    // The caller then gets null and the choice shows only its backing picture, without text.
    if (!button) return nullptr;
    button->setPosition(0, y);
    engine::Label* label = engine::Label::create(text, "HelveticaNeue", 20);
    // The label is a child of the button, so its centre is half the button's size, not the layer's
    // origin.
    label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(label, 10);
    addChild(button);
    return button;
}

// Swallows every touch so that the welcome screen below stays still.
void AccountSelectLayer::registerTouchHandler() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, -128, true);
}

bool AccountSelectLayer::onTouchBegan(engine::Touch*, engine::TouchEvent*) { return true; }

void AccountSelectLayer::onMenuHandler(engine::Object* sender) {
    const bool facebook = sender == facebookButton;
    if (facebook) {
        // The bridge's cache is cleared before listeners hear of the Facebook choice; without a
        // bridge this step is skipped.
        if (FBInterface* bridge = FBInstance()) bridge->clearCache();
    }
    // Removing the layer may drop its last reference, yet selectionEvent is a member and is still
    // needed. The extra reference keeps the layer alive until the listeners have run, and they
    // find it already detached.
    retain();
    removeFromParent();
    selectionEvent.trigger(facebook);
    release();
}

}  // namespace scene::welcome
