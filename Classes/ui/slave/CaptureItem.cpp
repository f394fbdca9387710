/*
 * Shows a player who can be caught, as a row with avatar, name, level, identity, guild and catch
 * button. initWithItem builds the row and copies the uid and identity, so the entry is not needed
 * afterwards. Both buttons lead to onMenuClick, which opens the player's window or tries the
 * catch; the result of a catch is not handled here, as the row just sends the request through
 * dal::gSlave.
 */
#include "ui/slave/CaptureItem.h"

#include "SpriteFrameMgr.h"
#include "dal/Slave.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/UserInfo.h"
#include "shared/function.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/bag/player/PlayerWindow.h"
#include "ui/slave/SlaveUtils.h"

namespace ui::slave {

namespace {

constexpr const char* kBold = "HelveticaNeue-Bold";

// The anchor at the left edge lines captions of different widths up at x -60; the value follows 10
// to the right of its caption.
engine::Label* captionedValue(engine::Node* parent, const char* caption, const std::string& value, float y) {
    engine::Sprite* sprite = FrameSprite::create(caption);
    sprite->setAnchorPoint(engine::Point(0, 0.5f));
    sprite->setPosition(-60, y);
    parent->addChild(sprite);
    engine::Label* label = SlaveUtils::label(value, kBold, 20);
    SlaveUtils::placeBeside(label, sprite, 10);
    parent->addChild(label);
    return label;
}

}  // namespace

CaptureItem* CaptureItem::create() { return engine::createAutoreleased<CaptureItem>(); }

void CaptureItem::initWithItem(entities::UserInfo* entry) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    uid = entry->uid;
    identity = entry->identity;
    engine::Sprite* background = FrameSprite::create("ui/slave/capture_item_bg.png");
    addChild(background);
    setContentSize(background->getContentSize());
    const engine::Size size = background->getContentSize();
    engine::Sprite* head = FrameSprite::create("ui/slave/slave_head_bg.png");
    head->setPosition(-size.width / 2 + 70, 0);
    addChild(head);
    const std::string avatar = SlaveUtils::avatarFile(entry->profession, entry->gender);
    // A handler moves on copy: each button gets its own.
    const auto click = [this] { return Button::Handler(shared::bind(&CaptureItem::onMenuClick, this)); };
    avatarButton = Button::create(avatar.c_str(), avatar.c_str(), click());
    avatarButton->setPosition(head->getPosition());
    addChild(avatarButton);
    engine::Label* name = SlaveUtils::label(entry->nickname, kBold, 20);
    name->setPosition(-60, 35);
    addChild(name);
    engine::Label* level = SlaveUtils::label(std::to_string(entry->level), "HelveticaNeue", 20);
    SlaveUtils::placeBeside(level, name, 20);
    addChild(level);
    captionedValue(this, "ui/slave/identity_txt.png", SlaveUtils::text(SlaveUtils::identityKey(identity)), 5);
    captionedValue(this, "ui/slave/guild_txt.png", entry->guildName, -25);
    catchButton = Button::create("ui/slave/slave_btn_capture_r_n.png", "ui/slave/slave_btn_capture_r_p.png", click());
    catchButton->setPosition(size.width / 2 - 60, 0);
    addChild(catchButton);
}

void CaptureItem::onMenuClick(engine::Object* sender) {
    playClickSound();
    // The sender tells the two buttons apart, and a sender other than the avatar counts as a
    // catch.
    if (sender == avatarButton) {
        bag::player::PlayerWindow::open(uid);
        return;
    }
    const entities::SlaveItem& own = dal::gSlave->ownState;
    // The remaining catches are tested before the player's own state, so a captive with none left
    // is offered a purchase and sees the captive toast once catches are available.
    if (own.catchesLeft == 0) {
        SlaveUtils::offerPurchase("slave_capture_count", (own.timesBought + 1u) * 2,
                                  shared::bind_observer(&CaptureItem::onBuyConfirmed, this, observer));
    } else if (own.identity == entities::SlaveItem::Captive) {
        SlaveUtils::toast("capture_owe_slave");
    } else {
        dal::gSlave->slaveCatch(uid);
    }
}

void CaptureItem::onBuyConfirmed(TipBoxState state) {
    // Buying does not repeat the catch; the player has to press the button again.
    if (state == TIPBOX_STATE_CONFIRM) dal::gSlave->slaveBuyCatchTime();
}

}  // namespace ui::slave
