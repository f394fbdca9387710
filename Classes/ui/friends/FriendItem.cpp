#include "ui/friends/FriendItem.h"

#include <string>

#include "GameUtils.h"
#include "dal/Friends.h"
#include "engine/Action.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/Enums.h"
#include "entities/FriendInfo.h"
#include "entities/GuildMember.h"
#include "scene/main/NoticeTip.h"
#include "ui/FrameSprite.h"
#include "ui/friends/FriendLookup.h"
#include "ui/friends/HeadImage.h"

namespace ui::friends {

namespace {

constexpr const char* kFont = "HelveticaNeue-Bold";
constexpr float kNameX = 75;
constexpr int kBlinkTag = 7301;
constexpr std::uint8_t kGiftWaiting = 1;
constexpr std::uint8_t kNoDutyShown = 3;

engine::Label* rowLabel(engine::Node* parent, float fontSize, float x, float y) {
    engine::Label* label = engine::Label::create("", kFont, fontSize);
    label->setAnchorPoint(engine::Point(0, 1));
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

std::string levelText(unsigned level) { return "Lvl " + std::to_string(level); }

}  // namespace

FriendItem* FriendItem::create() { return engine::createAutoreleased<FriendItem>(); }

bool FriendItem::init() {
    if (!engine::TableCell::init()) return false;
    engine::Sprite* background = FrameSprite::create("ui/friend/item_bg_n.png");
    background->setAnchorPoint(engine::Point(0, 0));
    addChild(background);
    setContentSize(background->getContentSize());
    selectedLook = FrameSprite::create("ui/friend/item_bg_s.png");
    selectedLook->setAnchorPoint(engine::Point(0, 0));
    selectedLook->setVisible(false);
    addChild(selectedLook);
    nameLabel = rowLabel(this, 20, kNameX, 75);
    levelLabel = rowLabel(this, 20, kNameX, 30);
    levelLabel->setAnchorPoint(engine::Point(0, 0));
    dutyLabel = rowLabel(this, 20, kNameX, 8);
    dutyLabel->setAnchorPoint(engine::Point(0, 0));
    energyHint = engine::Label::create(GameUtils::getLocalizedString("friend_accept_tip"), kFont, 18);
    energyHint->setColor(engine::Rgb{0, 255, 0});
    energyHint->setAnchorPoint(engine::Point(0, 0));
    energyHint->setPosition(70, 10);
    energyHint->setVisible(false);
    addChild(energyHint);
    vipMark = FrameSprite::create("ui/friend/vip_icon.png");
    vipMark->setPosition(58, 29);
    addChild(vipMark, 2);
    bannedMark = FrameSprite::create("ui/friend/main/screen_icon.png");
    bannedMark->setPosition(56, 44);
    addChild(bannedMark, 1);
    badge = scene::main::NoticeTip::create();
    const engine::Size& size = getContentSize();
    badge->setPosition(size.width - 20, size.height - 15);
    addChild(badge, 3);
    if (dal::gFriends) {
        const auto news = [this] { return shared::bind_observer(&FriendItem::onResetNews, this, observer); };
        dal::gFriends->chatEvent.attach(shared::bind_observer(&FriendItem::onChatReceived, this, observer));
        dal::gFriends->msgCountEvent.attach(news());
        dal::gFriends->applyUpdateEvent.attach(news());
    }
    return true;
}

void FriendItem::onChatReceived(entities::ChatType) { onResetNews(); }

void FriendItem::onExit() {
    runTipAction(false);
    engine::TableCell::onExit();
}

void FriendItem::setHead(std::uint32_t profession, std::uint32_t gender, bool grey) {
    head = HeadImage::create(profession, gender, grey);
    head->setPosition(41, 44);
    addChild(head);
}

void FriendItem::clearRow() {
    setSelectBgVisible(false);
    if (head) {
        head->removeFromParent();
        head = nullptr;
    }
    nameLabel->setDimensions(engine::Size(0, 0));
    dutyLabel->setText("");
    levelLabel->setText("");
}

void FriendItem::setData(const entities::FriendInfo* mate, bool mode) {
    clearRow();
    friendsMode = mode;
    memberRow = false;
    applicationsRow = mate == nullptr;
    bannedMark->setVisible(mate && mate->banned);
    if (mate) {
        uid = mate->publicInfo.uid;
        nameLabel->setText(mate->publicInfo.nickname);
        levelLabel->setText(levelText(mate->publicInfo.level));
        setHead(static_cast<std::uint32_t>(mate->publicInfo.profession), static_cast<std::uint32_t>(mate->publicInfo.gender),
                mate->state == 0);
    } else {
        uid = 0;
        nameLabel->setDimensions(engine::Size(125, 0));
        nameLabel->setText(GameUtils::getLocalizedString("friend_apply2"));
        if (dal::gFriends && !dal::gFriends->applies.empty()) {
            const entities::PlayerPublicInfo* first = dal::gFriends->applies.front();
            setHead(static_cast<std::uint32_t>(first->profession), static_cast<std::uint32_t>(first->gender), false);
        }
    }
    vipMark->setVisible(mate && mate->publicInfo.vipActive);
    onResetNews();
    runTipAction(friendsMode);
}

void FriendItem::setGuildMember(const entities::GuildMember& member) {
    clearRow();
    friendsMode = false;
    applicationsRow = false;
    memberRow = true;
    bannedMark->setVisible(false);
    uid = member.uid;
    nameLabel->setText(member.nickname);
    levelLabel->setText(levelText(member.level));
    if (member.duty != kNoDutyShown) dutyLabel->setText(entities::getNameFromEnum(static_cast<entities::GuildDuty>(member.duty)));
    setHead(member.profession, member.gender, !member.online);
    vipMark->setVisible(member.vip);
    onResetNews();
    runTipAction(false);
}

void FriendItem::setSelectBgVisible(bool visible) { selectedLook->setVisible(visible); }

bool FriendItem::isSelectedLook() const { return selectedLook->isVisible(); }

void FriendItem::onResetNews() {
    if (!dal::gFriends) return;
    if (applicationsRow) {
        badge->setNumber(static_cast<std::uint32_t>(dal::gFriends->applies.size()));
    } else {
        badge->setNumber(uid != 0 ? dal::gFriends->getChatMsgCount(uid) : 0);
    }
}

void FriendItem::runTipAction(bool on) {
    const entities::FriendInfo* mate = on && !applicationsRow ? FriendLookup::findFriend(uid) : nullptr;
    if (mate && mate->energyGiftState == kGiftWaiting) {
        energyHint->setVisible(true);
        if (!blinking) {
            blinking = true;
            engine::Action* blink = engine::RepeatForever::create(
                engine::Sequence::create(engine::FadeOut::create(0.8f), engine::FadeIn::create(0.8f)));
            blink->setTag(kBlinkTag);
            energyHint->runAction(blink);
        }
        return;
    }
    energyHint->setVisible(false);
    if (blinking) {
        blinking = false;
        energyHint->stopActionByTag(kBlinkTag);
        energyHint->setOpacity(255);
    }
}

}  // namespace ui::friends
