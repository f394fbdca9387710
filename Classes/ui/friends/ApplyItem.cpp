/*
 * Draws one pending friend application as a row and passes the player's answer on. init builds the
 * background, labels and buttons, and setData then fills in the applicant and remembers his uid.
 * Both button handlers send that uid to dal::gFriends and leave the row as it is.
 */
#include "ui/friends/ApplyItem.h"

#include <string>

#include "GameUtils.h"
#include "dal/Friends.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/PlayerPublicInfo.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/TextCut.h"
#include "ui/friends/HeadImage.h"

namespace ui::friends {

ApplyItem* ApplyItem::create() { return engine::createAutoreleased<ApplyItem>(); }

bool ApplyItem::init() {
    if (!engine::Node::init()) return false;
    engine::Sprite* background = FrameSprite::create("ui/friend/apply/bg.png");
    background->setAnchorPoint(engine::Point(0, 0));
    addChild(background);
    const engine::Size size = background->getContentSize();
    // ChatItemList stacks rows by this height, so it has to match the background.
    setContentSize(size);
    textLabel = engine::Label::create("", "HelveticaNeue-Bold", 20);
    textLabel->setAnchorPoint(engine::Point(0, 0.5f));
    textLabel->setPosition(80, 51);
    addChild(textLabel);
    engine::Label* hint = engine::Label::create(GameUtils::getLocalizedString("friend_apply"), "HelveticaNeue-Bold", 16);
    hint->setColor(engine::Rgb{224, 223, 156});
    hint->setAnchorPoint(engine::Point(0, 0.5f));
    hint->setPosition(80, 28);
    addChild(hint);
    rejectButton = Scale9Button::create(GameUtils::getLocalizedString("friend.reject"),
                                        shared::bind(&ApplyItem::onReject, this), SCALE9_BUTTON_NORMAL);
    passButton = Scale9Button::create(GameUtils::getLocalizedString("friend.pass"), shared::bind(&ApplyItem::onPass, this),
                                      SCALE9_BUTTON_BLUE);
    // Both buttons are needed below, and the reject button's width places its neighbour, so a
    // missing one fails init.
    if (!rejectButton || !passButton) return false;
    rejectButton->setPosition(433, size.height / 2 - 2);
    // With a reject button 120 wide, the pass button lands at 433 + 120 - 25 = 528.
    passButton->setPosition(433 + rejectButton->getContentSize().width - 25, size.height / 2 - 2);
    addChild(rejectButton);
    addChild(passButton);
    return true;
}

void ApplyItem::setData(const entities::PlayerPublicInfo& applicant) {
    uid = applicant.uid;
    const std::string text = applicant.nickname + ", " + GameUtils::getLocalizedString("level") + " " +
                             std::to_string(applicant.level);
    textLabel->setText(TextCut::head(text, kTextBytes));
    // The portrait depends on profession and gender, so it is rebuilt. Removing the old one keeps
    // repeated calls from piling up portraits.
    if (head) head->removeFromParent();
    head = HeadImage::create(static_cast<std::uint32_t>(applicant.profession), static_cast<std::uint32_t>(applicant.gender), false);
    head->setPosition(43, 40);
    addChild(head);
}

// The flag tells the two answers apart: true accepts, false rejects.
void ApplyItem::onPass(engine::Object*) {
    if (dal::gFriends) dal::gFriends->operateApply(uid, true);
}

void ApplyItem::onReject(engine::Object*) {
    if (dal::gFriends) dal::gFriends->operateApply(uid, false);
}

}  // namespace ui::friends
