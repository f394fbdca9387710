/*
 * Shows a recommended player as a row of labels with a button that applies for friendship. init
 * builds the columns and setData fills them, so init has to come first. The row keeps just the
 * player's uid, and a tap looks the player up again in the shared recommendation list before
 * applying.
 */
#include "ui/friends/AddFriendItem.h"

#include <algorithm>
#include <string>

#include "GameUtils.h"
#include "dal/Friends.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/Enums.h"
#include "entities/PlayerPublicInfo.h"
#include "ui/Button.h"
#include "ui/FrameSprite.h"
#include "ui/TipText.h"

namespace ui::friends {

namespace {

const engine::Rgb kText{196, 154, 69};

// A positive width centres the text in a column of that width, as for the name at 160. The other
// columns pass 0 and are left-aligned from x.
engine::Label* columnLabel(engine::Node* parent, float x, float width) {
    engine::Label* label = engine::Label::create("", "HelveticaNeue-Bold", 18, engine::Size(width, 0),
                                                 width > 0 ? engine::TextHAlignment::Center : engine::TextHAlignment::Left);
    label->setColor(kText);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPositionX(x);
    parent->addChild(label);
    return label;
}

// The returned pointer belongs to the shared list, so callers use it at once and do not store it.
// A uid of 0 counts as no player.
entities::PlayerPublicInfo* recommended(std::uint32_t uid) {
    if (!dal::gFriends || uid == 0) return nullptr;
    for (entities::PlayerPublicInfo* one : dal::gFriends->recommends) {
        if (one->uid == uid) return one;
    }
    return nullptr;
}

}  // namespace

AddFriendItem* AddFriendItem::create() { return engine::createAutoreleased<AddFriendItem>(); }

bool AddFriendItem::init() {
    if (!engine::Node::init()) return false;
    nameLabel = columnLabel(this, 0, 160);
    genderLabel = columnLabel(this, 180, 0);
    levelLabel = columnLabel(this, 247, 0);
    professionLabel = columnLabel(this, 322, 0);
    vipMark = FrameSprite::create("ui/common/vip_icon_list.png");
    vipMark->setPosition(322 + 80, 0);
    vipMark->setScale(0.8f);
    addChild(vipMark);
    addButton = Button::create(FrameSprite::create("ui/friend/add/add_btn1_n.png"),
                               FrameSprite::create("ui/friend/add/add_btn1_p.png"),
                               FrameSprite::createGray("ui/friend/add/add_btn1_n.png"),
                               shared::bind(&AddFriendItem::onAddClick, this));
    addButton->setPositionX(732);
    addChild(addButton);
    return true;
}

void AddFriendItem::setData(const entities::PlayerPublicInfo& player) {
    uid = player.uid;
    nameLabel->setText(player.nickname);
    // Values other than 1 and 0 leave the column blank.
    genderLabel->setText(player.gender == 1   ? GameUtils::getLocalizedString("GENDER_MALE")
                         : player.gender == 0 ? GameUtils::getLocalizedString("GENDER_FEMALE")
                                              : "");
    levelLabel->setText("Lvl: " + std::to_string(player.level));
    professionLabel->setText(entities::getNameFromEnum(static_cast<entities::ProfessionType>(player.profession)));
    vipMark->setVisible(player.vipActive);
    // The conditional yields a temporary vector, which the const reference keeps alive until the
    // method ends.
    const auto& applied = dal::gFriends ? dal::gFriends->appliedIds : std::vector<std::uint32_t>{};
    addButton->setEnabled(std::find(applied.begin(), applied.end(), uid) == applied.end());
}

// A player who has left the recommendations gives false with the button still enabled. Otherwise
// the button is disabled before the friend check, so a second tap stops at the first test.
bool AddFriendItem::add() {
    const entities::PlayerPublicInfo* player = recommended(uid);
    if (!addButton->isEnabled() || !player || !dal::gFriends) return false;
    addButton->setEnabled(false);
    if (dal::gFriends->findFriendByName(player->nickname)) {
        TipText::showStandard(player->nickname + GameUtils::getLocalizedString("friend_already_friend"));
        return false;
    }
    dal::gFriends->applyAddFriend(player->nickname, uid);
    return true;
}

void AddFriendItem::onAddClick(engine::Object*) { add(); }

}  // namespace ui::friends
