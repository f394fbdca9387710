#include "ui/friends/FriendInfoLayer.h"

#include <string>

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Friends.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/Enums.h"
#include "entities/FriendInfo.h"
#include "entities/GuildMember.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"
#include "ui/bag/player/PlayerWindow.h"
#include "ui/friends/FriendLookup.h"
#include "ui/friends/HeadImage.h"

namespace ui::friends {

namespace {

constexpr int kTouchPriority = -128;
constexpr std::uint8_t kLastDaysShown = 2;

void toast(const std::string& text) { TipText::showStandard(text); }

engine::Label* fieldLabel(engine::Node* parent, float x, float y) {
    engine::Label* label = engine::Label::create("", "HelveticaNeue", 18);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

}  // namespace

FriendInfoLayer* FriendInfoLayer::create() { return engine::createAutoreleased<FriendInfoLayer>(); }

bool FriendInfoLayer::init() {
    if (!engine::Layer::init()) return false;
    engine::Sprite* background = FrameSprite::create("ui/friend/info/bg.png");
    background->setAnchorPoint(engine::Point(0, 0));
    addChild(background);
    setContentSize(background->getContentSize());
    engine::Sprite* panel = FrameSprite::create("ui/friend/info/player_info.png");
    panel->setPosition(330, 300);
    addChild(panel);
    const char* fields[] = {"ui/friend/info/name_bg.png", "ui/friend/info/level_bg.png", "ui/friend/info/profession_bg.png"};
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* field = FrameSprite::create(fields[i]);
        field->setPosition(330, 380 - 45.0f * static_cast<float>(i));
        addChild(field);
    }
    nameLabel = fieldLabel(this, 250, 380);
    levelLabel = fieldLabel(this, 250, 335);
    professionLabel = fieldLabel(this, 250, 290);
    addFriendButton = makeButton("ui/friend/info/addfriend_btn", true, 110, 200);
    messageButton = makeButton("ui/friend/info/send_msg_btn", true, 250, 200);
    deleteButton = makeButton("ui/friend/info/delete_btn", true, 390, 200);
    equipButton = makeButton("ui/friend/info/equip_btn", false, 530, 200);
    giveButton = makeButton("ui/friend/info/give_btn", true, 190, 110);
    acceptButton = makeButton("ui/friend/info/accept_btn", true, 465, 110);
    addFriendButton->setClickHandler(shared::bind(&FriendInfoLayer::onAddFriend, this));
    messageButton->setClickHandler(shared::bind(&FriendInfoLayer::onSendMessage, this));
    deleteButton->setClickHandler(shared::bind(&FriendInfoLayer::onDelete, this));
    equipButton->setClickHandler(shared::bind(&FriendInfoLayer::onEquipment, this));
    giveButton->setClickHandler(shared::bind(&FriendInfoLayer::onGiveEnergy, this));
    acceptButton->setClickHandler(shared::bind(&FriendInfoLayer::onAcceptEnergy, this));
    acceptedMark = FrameSprite::create("ui/friend/info/today_has_accept.png");
    acceptedMark->setPosition(465, 77);
    acceptedMark->setVisible(false);
    addChild(acceptedMark);
    sentMark = FrameSprite::create("ui/friend/info/today_has_send.png");
    sentMark->setPosition(190, 77);
    sentMark->setVisible(false);
    addChild(sentMark);
    giftText = engine::Label::create("", "HelveticaNeue-Bold", 20, engine::Size(600, 0), engine::TextHAlignment::Center);
    giftText->setColor(engine::Rgb{255, 0, 0});
    giftText->setPosition(330, 30);
    addChild(giftText);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

Button* FriendInfoLayer::makeButton(const std::string& stem, bool withDisabled, float x, float y) {
    Button* button = Button::create(FrameSprite::create(stem + "_n.png"), FrameSprite::create(stem + "_p.png"),
                                    withDisabled ? FrameSprite::create(stem + "_d.png") : nullptr);
    button->setPosition(x, y);
    addChild(button);
    return button;
}

// Claims touches on its own area while shown, so that rows under the card do not take them.
bool FriendInfoLayer::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    return isVisible() && GameUtils::containsTouchLocation(this, touch);
}

void FriendInfoLayer::show(std::uint32_t playerUid, const std::string& nickname, unsigned level,
                           std::uint32_t profession, std::uint32_t gender, bool online) {
    uid = playerUid;
    nameLabel->setText(nickname);
    levelLabel->setText(std::to_string(level));
    professionLabel->setText(entities::getNameFromEnum(static_cast<entities::ProfessionType>(profession)));
    const bool isFriend = FriendLookup::findFriend(uid) != nullptr;
    addFriendButton->setEnabled(!isFriend);
    deleteButton->setEnabled(isFriend);
    if (head) head->removeFromParent();
    head = HeadImage::create(profession, gender, false);
    head->setPosition(105, 339);
    addChild(head);
    messageButton->setEnabled(online);
    setEnergyTip();
}

void FriendInfoLayer::setData(const entities::FriendInfo& player) {
    memberShown = false;
    const entities::PlayerPublicInfo& info = player.publicInfo;
    show(info.uid, info.nickname, info.level, static_cast<std::uint32_t>(info.profession),
         static_cast<std::uint32_t>(info.gender), player.state == 1);
}

void FriendInfoLayer::setGuildData(const entities::GuildMember& member) {
    memberShown = true;
    show(member.uid, member.nickname, member.level, member.profession, member.gender, member.online);
}

void FriendInfoLayer::setEnergyTip() {
    acceptedMark->setVisible(false);
    sentMark->setVisible(false);
    giveButton->setVisible(true);
    acceptButton->setVisible(true);
    const entities::FriendInfo* mate = FriendLookup::findFriend(uid);
    if (!mate) {
        giveButton->setEnabled(false);
        acceptButton->setEnabled(false);
        giftText->setText(GameUtils::getLocalizedString("friend_last_send_energy_3"));
        return;
    }
    const std::uint8_t days = mate->energyThird;
    giftText->setText(days <= kLastDaysShown ? GameUtils::formatLocalized("friend_last_send_energy", "d", days + 1) : "");
    if (mate->energyGiftState == 0) {
        acceptedMark->setVisible(true);
        acceptButton->setVisible(false);
    }
    if (mate->energySent) {
        sentMark->setVisible(true);
        giveButton->setVisible(false);
    }
    acceptButton->setEnabled(mate->energyGiftState == 1);
    giveButton->setEnabled(!mate->energySent);
}

void FriendInfoLayer::onAddFriend(engine::Object*) {
    playClickSound();
    const entities::FriendInfo* player = FriendLookup::findAnywhere(uid);
    const entities::GuildMember* member = memberShown ? FriendLookup::findMember(uid) : nullptr;
    if (!dal::gFriends || (!player && !member)) return;
    dal::gFriends->applyAddFriend(member ? member->nickname : player->publicInfo.nickname, uid);
}

void FriendInfoLayer::onSendMessage(engine::Object*) {
    playClickSound();
    sendMessageEvent.trigger(uid);
}

void FriendInfoLayer::onDelete(engine::Object*) {
    playClickSound();
    const entities::FriendInfo* mate = FriendLookup::findFriend(uid);
    if (!mate) return;
    const std::string text = GameUtils::formatLocalized("friend_delete_alert", "s", mate->publicInfo.nickname.c_str());
    TipBox::confirm(text.c_str(), shared::bind_observer(&FriendInfoLayer::onDeleteConfirm, this, observer), true, 0, false);
}

// The friend may be gone by the time the box is answered: the uid is looked up again.
void FriendInfoLayer::onDeleteConfirm(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM && dal::gFriends && FriendLookup::findFriend(uid)) dal::gFriends->deleteFriend(uid);
}

void FriendInfoLayer::onEquipment(engine::Object*) {
    playClickSound();
    ui::bag::player::PlayerWindow::open(uid);
}

void FriendInfoLayer::onGiveEnergy(engine::Object*) {
    playClickSound();
    if (!dal::gFriends) return;
    if (dal::gFriends->energySendCount >= kMaxGiftsSent) {
        toast(GameUtils::getLocalizedString("friend_send_energy_max"));
        return;
    }
    dal::gFriends->sendEnergy(uid);
}

void FriendInfoLayer::onAcceptEnergy(engine::Object*) {
    playClickSound();
    if (!dal::gFriends || !dal::gCharacter) return;
    if (dal::gFriends->energyAcceptCount >= kMaxGiftsAccepted) {
        toast(GameUtils::getLocalizedString("friend_accept_energy_max"));
        return;
    }
    const unsigned energy = dal::gCharacter->energy;
    if (energy >= kEnergyCap) {
        toast(GameUtils::getLocalizedString("main.energy_full"));
    } else if (energy + 1 == kEnergyCap) {
        const std::string text =
            GameUtils::formatLocalized("friend_energy_limit", "u", static_cast<unsigned>(dal::gFriends->energyAcceptCount));
        TipBox::confirm(text.c_str(), shared::bind_observer(&FriendInfoLayer::onAcceptConfirm, this, observer), true, 0,
                        false);
    } else {
        dal::gFriends->acceptEnergy(uid);
    }
}

void FriendInfoLayer::onAcceptConfirm(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM && dal::gFriends) dal::gFriends->acceptEnergy(uid);
}

}  // namespace ui::friends
