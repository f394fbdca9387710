/*
 * Builds one mercenary cell as a fixed tree of sprites, labels and a head button, then switches it
 * between a player and an empty look by changing visibility and pictures. initWidthFormat must run
 * first, since the display methods use the parts without null checks. The shared state is uid:
 * displayItem sets it, displayEmpty clears it, and onClick uses it to find the player's record
 * again before opening the menu.
 */
#include "ui/army/mercenary/ItemSlot.h"

#include <cstdio>

#include "SpriteFrameMgr.h"
#include "dal/Army.h"
#include "dal/Character.h"
#include "dal/Friends.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/FriendInfo.h"
#include "ui/Button.h"
#include "ui/SpriteLoad.h"
#include "ui/TipInfo.h"
#include "ui/army/mercenary/ItemTip.h"

namespace ui::army::mercenary {

namespace {

// A format with one conversion may leave b unused, since printf ignores surplus arguments;
// profession 2 and gender 1 give ui/common/head_2_1.png. Text beyond 63 characters is cut.
std::string formatted(const char* format, unsigned a, unsigned b = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

}  // namespace

ItemSlot* ItemSlot::create(bool placeSlot) { return engine::createAutoreleased<ItemSlot>(placeSlot); }

bool ItemSlot::init(bool isPlace) { return initWidthFormat(isPlace); }

bool ItemSlot::initWidthFormat(bool isPlace) {
    if (!engine::Node::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_ARMY);
    placeSlot = isPlace;
    background = fixedSprite(backgroundFrame);
    hostMarker = fixedSprite("ui/army/mercenary_my_pos.png");
    const engine::Size bg = background->getContentSize();
    const engine::Size marker = hostMarker->getContentSize();
    // The height adds the marker and 14 more to the background: 80 and 20 give 114.
    const engine::Size size(marker.width, bg.height + marker.height + 14);
    setContentSize(size);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Point centre(size.width / 2, size.height / 2);
    background->setPosition(centre + engine::Point(0, 4));
    addChild(background, -1);
    hostMarker->setPosition(centre + engine::Point(0, -bg.height / 2 - 7));
    addChild(hostMarker);
    nickname = engine::Label::create("", "HelveticaNeue", 18);
    // The name sits exactly where the host marker does, so displayItem shows one of the two and
    // hides the other.
    nickname->setPosition(hostMarker->getPosition());
    nickname->setVisible(false);
    addChild(nickname);
    headButton = Button::create(fixedSprite("ui/common/head_1_0.png"), nullptr, shared::bind(&ItemSlot::onClick, this));
    headButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Not swallowing lets the same touch reach further listeners as well as this button.
    headButton->setSwallowsTouches(false);
    headButton->setPosition(background->getPosition() + engine::Point(0, -1));
    addChild(headButton);
    professionFrame = fixedSprite("ui/army/icon_bg.png");
    professionFrame->setPosition(7, bg.height - 9);
    background->addChild(professionFrame);
    professionIcon = fixedSprite("ui/army/icon_profession_1.png");
    professionIcon->setScale(0.45f);
    professionIcon->setPosition(professionFrame->getContentSize().width / 2, professionFrame->getContentSize().height / 2);
    professionFrame->addChild(professionIcon);
    levelBadge = fixedSprite("ui/army/mercenary_lv_bg.png");
    levelBadge->setAnchorPoint(engine::Point(0, 0));
    levelBadge->setPosition(2, 2);
    background->addChild(levelBadge);
    levelLabel = leftLabel("Lv.20", "HelveticaNeue", 14, engine::colours::white);
    levelLabel->setPosition(10, levelBadge->getContentSize().height / 2);
    levelBadge->addChild(levelLabel);
    engagedMark = fixedSprite("ui/army/mercenary_engaged.png");
    engagedMark->setPosition(52, 51);
    engagedMark->setVisible(false);
    background->addChild(engagedMark);
    // Needs the parts above, since it hides them through their pointers.
    displayEmpty();
    return true;
}

void ItemSlot::displayEmpty() {
    setVisible(true);
    background->setVisible(true);
    // With uid at 0, hasPlayer is false and onClick opens no menu.
    uid = 0;
    for (engine::Node* part : std::initializer_list<engine::Node*>{headButton, professionIcon, levelBadge, hostMarker,
                                                                    nickname, engagedMark}) {
        part->setVisible(false);
    }
}

// Hides the whole cell, while displayEmpty leaves its background in view; a later displayItem or
// displayEmpty shows it again.
void ItemSlot::displayNull() {
    displayEmpty();
    setVisible(false);
}

void ItemSlot::displayItem(const entities::PlayerPublicInfo& player) {
    setVisible(true);
    uid = player.uid;
    const bool own = uid == dal::gCharacter->selfInfo.uid;
    // The mark is for list cells: a place cell or the character's own cell stays unmarked even if
    // isHired would find the uid.
    setEngaged(!placeSlot && !own && isHired(uid));
    levelBadge->setVisible(true);
    levelLabel->setText(formatted("Lv.%u", player.level));
    hostMarker->setVisible(own);
    nickname->setVisible(!own);
    nickname->setText(player.nickname);
    headButton->setVisible(true);
    const auto profession = static_cast<unsigned>(player.profession);
    if (engine::Sprite* head = findSprite(formatted("ui/common/head_%u_%u.png", profession,
                                                    static_cast<unsigned>(player.gender)))) {
        headButton->setNormalImage(head);
    }
    if (engine::Sprite* icon = findSprite(formatted("ui/army/icon_profession_%u.png", profession))) {
        icon->setScale(0.45f);
        // The position is copied before the old icon is removed, because the removal can free that
        // icon.
        icon->setPosition(professionIcon->getPosition());
        professionIcon->removeFromParent();
        professionFrame->addChild(icon);
        professionIcon = icon;
    }
    professionIcon->setVisible(true);
}

void ItemSlot::setEngaged(bool engaged) { engagedMark->setVisible(engaged); }

// An unknown frame name changes nothing, so backgroundFrame stays the name of the frame in use.
// Call it after init, as background is null before.
void ItemSlot::setBg(const std::string& frameName) {
    engine::Sprite* replacement = findSprite(frameName);
    if (!replacement) return;
    backgroundFrame = frameName;
    background->setFrame(replacement->getFrame());
}

void ItemSlot::setTouchPriority(int priority) { headButton->setTouchPriority(priority); }

// The handler runs first and hears of clicks on the character's own cell too. uid is read after
// it, so a handler that empties the cell also stops the menu.
void ItemSlot::onClick(engine::Object*) {
    if (clickHandler) clickHandler(this);
    if (!uid || uid == dal::gCharacter->selfInfo.uid) return;
    // The record may have left the friend list since displayItem, in which case no menu opens.
    const entities::PlayerPublicInfo* player = findPlayer(uid);
    if (!player) return;
    if (ItemTip* menu = ItemTip::create(*player)) TipInfo::show(background, menu, false, true);
}

// The result points into the character or friend data, so use it at once and keep the uid instead.
// Null entries in the friend list are skipped.
const entities::PlayerPublicInfo* ItemSlot::findPlayer(std::uint32_t playerUid) {
    if (playerUid == dal::gCharacter->selfInfo.uid) return &dal::gCharacter->selfInfo;
    for (const entities::FriendInfo* friendInfo : dal::gFriends->friends) {
        if (friendInfo && friendInfo->publicInfo.uid == playerUid) return &friendInfo->publicInfo;
    }
    return nullptr;
}

// The character's own uid is not filtered out here, so callers test for it themselves.
bool ItemSlot::isHired(std::uint32_t playerUid) {
    for (const entities::MercenaryInfo& entry : dal::gArmy->mercenaries) {
        if (entry.uid == playerUid) return true;
    }
    return false;
}

}  // namespace ui::army::mercenary
