/*
 * Builds a vertical menu for one player and carries out the chosen entry by the stored uid. The
 * buttons made in initWithPlayer share onMenuClick, which tells them apart by comparing the sender
 * with the stored pointers. After the action the menu removes the bubble it sits in, so one click
 * ends it.
 */
#include "ui/army/mercenary/ItemTip.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Army.h"
#include "dal/Character.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/PlayerPublicInfo.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/LayoutBox.h"
#include "ui/SpriteLoad.h"
#include "ui/TipInfo.h"
#include "ui/army/mercenary/ItemSlot.h"
#include "ui/bag/player/PlayerWindow.h"
#include "ui/friends/FriendWindow.h"

namespace ui::army::mercenary {

namespace {

const engine::Rgb kLabelColour{226, 191, 97};

}  // namespace

ItemTip* ItemTip::create(const entities::PlayerPublicInfo& player) { return engine::createAutoreleased<ItemTip>(player); }

bool ItemTip::init(const entities::PlayerPublicInfo& player) { return initWithPlayer(player); }

bool ItemTip::initWithPlayer(const entities::PlayerPublicInfo& player) {
    if (!engine::Node::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_ARMY);
    uid = player.uid;
    LayoutBox* box = LayoutBox::create();
    viewButton = addItem(box, "ui/army/mercenary_view_n.png", "ui/army/mercenary_view_p.png", "army.mercenary.view");
    chatButton = addItem(box, "ui/army/mercenary_chat_n.png", "ui/army/mercenary_chat_p.png", "army.mercenary.chat");
    // Dismissal is offered for another player who is hired at this moment; otherwise fireButton
    // stays null and matches no clicked button.
    if (uid != dal::gCharacter->selfInfo.uid && ItemSlot::isHired(uid)) {
        fireButton = addItem(box, "ui/army/mercenary_fire_n.png", "ui/army/mercenary_fire_p.png", "army.mercenary.fire");
    }
    box->layoutVertically(20);
    addChild(box);
    // The size is read after the buttons have been stacked. A box of 140 by 100 gives a node of
    // 150 by 110.
    const engine::Size size = box->getContentSize();
    setContentSize(engine::Size(size.width + 10, size.height + 10));
    box->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    return true;
}

Button* ItemTip::addItem(engine::Node* box, const char* normal, const char* pressed, const char* key) {
    Button* button = Button::create(fixedSprite(normal), fixedSprite(pressed), shared::bind(&ItemTip::onMenuClick, this));
    engine::Label* label = leftLabel(GameUtils::getLocalizedString(key), "HelveticaNeue", 20, kLabelColour);
    // The label is placed at x 60, so the button is as wide as the text plus 60: a label 80 wide
    // makes it 140.
    button->setContentSize(engine::Size(label->getContentSize().width + 60, button->getContentSize().height));
    label->setPosition(60, button->getContentSize().height / 2);
    button->addChild(label);
    box->addChild(button);
    return button;
}

// The bubble goes last: removing it can destroy this menu, so no member may be read afterwards.
// Under another kind of parent the menu stays open.
void ItemTip::onMenuClick(engine::Object* sender) {
    playClickSound();
    if (sender == viewButton) bag::player::PlayerWindow::open(uid);
    else if (sender == chatButton) friends::FriendWindow::open(friends::FRIEND_TAB_PRIVATE, uid);
    else if (sender == fireButton) dal::gArmy->fireFriend(uid);
    // The bubble holding the menu goes with it.
    if (auto* bubble = dynamic_cast<TipInfo*>(getParent())) bubble->removeFromParent();
}

}  // namespace ui::army::mercenary
