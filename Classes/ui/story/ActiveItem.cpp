/*
 * Draws one activity group as a tile and decides what a tap on it does. Init copies the group,
 * then derives the background, the status text and its colour from the group's minutes and the
 * character's level. The sign of the minutes carries the state: negative counts down to the
 * opening, positive to the closing. A tap goes from tryClick, which tests the hit, to onClick,
 * which checks resources, then level, then time.
 */
#include "ui/story/ActiveItem.h"

#include "GameUtils.h"
#include "dal/Character.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "entities/QuestTpl.h"
#include "ui/FrameSprite.h"
#include "ui/OpenOnLevel.h"
#include "ui/TipText.h"
#include "ui/story/ActiveDetailWindow.h"
#include "ui/updateresource/UpdateResourceWindow.h"

namespace ui::story {

namespace {

constexpr int kMinutesPerHour = 60;

int characterLevel() { return dal::gCharacter->selfInfo.level; }

std::string minutesText(const char* key, std::int64_t value) {
    return GameUtils::formatLocalized(key, "d", static_cast<int>(value));
}

// The image of the first stage the group holds: normal, else hero, else hell.
std::string imageName(const entities::ActiveGroupInfo& group) {
    for (const entities::ActiveInfo& stage : group.modes) {
        if (stage.tpl) return stage.tpl->icon;
    }
    return std::string();
}

}  // namespace

ActiveItem* ActiveItem::createWithActiveInfo(const entities::ActiveGroupInfo& group) {
    auto* item = new ActiveItem();
    if (!item->initWithActiveInfo(group)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

// Level is tested before time, so a low character sees the level needed even for an open group.
// Whole hours are used beyond 60 minutes and are rounded down: -150 gives 2 hours to the opening,
// while -60 still reads as 60 minutes. On the closing side 61 gives 1 hour and 60 stays 60
// minutes.
std::string ActiveItem::statusText(std::int64_t minutes, int level) {
    // The locked level itself is still shut, so the text names the next one: 26 is locked and 27
    // is shown.
    if (level <= kLockedLevel) return GameUtils::formatLocalized("open_on_level", "d", kLockedLevel + 1);
    if (minutes < -kMinutesPerHour) return minutesText("story.active_open_hour", minutes / -kMinutesPerHour);
    if (minutes < 0) return minutesText("story.active_open_min", -minutes);
    if (minutes > kMinutesPerHour) return minutesText("story.active_close_hour", minutes / kMinutesPerHour);
    return minutesText("story.active_close_min", minutes);
}

bool ActiveItem::initWithActiveInfo(const entities::ActiveGroupInfo& info) {
    if (!engine::Node::init()) return false;
    group = info;
    const int level = characterLevel();
    // One flag drives both the grey background and the red status text, which keeps the two in
    // agreement.
    const bool shut = group.minutes() < 0 || level <= kLockedLevel;
    background = shut ? FrameSprite::createGray("ui/story/active_bg.png") : FrameSprite::create("ui/story/active_bg.png");
    setContentSize(background->getContentSize());
    addChild(background);
    nameLabel = engine::Label::create(group.name, "HelveticaNeue-Bold", 20);
    nameLabel->setAnchorPoint(engine::Point(0, 0.5f));
    nameLabel->setPosition(-30, 20);
    addChild(nameLabel);
    statusLabel = engine::Label::create(statusText(group.minutes(), level), "HelveticaNeue", 18);
    statusLabel->setAnchorPoint(engine::Point(0, 0.5f));
    statusLabel->setPosition(-30, -20);
    statusLabel->setColor(shut ? engine::Rgb{255, 0, 0} : engine::Rgb{0, 145, 0});
    addChild(statusLabel);
    addPicture();
    return true;
}

void ActiveItem::addPicture() {
    const std::string name = "ui/story/active/" + imageName(group) + ".png";
    picture = engine::Sprite::createWithFrameName(name);
    // A missing image leaves the tile without a picture but does not fail its init.
    if (!picture) return;
    picture->setPositionX(-120);
    addChild(picture);
}

bool ActiveItem::tryClick(engine::Touch* touch) {
    const engine::Point at = background->convertTouchToNodeSpace(touch);
    const engine::Size size = background->getContentSize();
    // The touch is converted to the background's own space, where it spans 0 to its size; points
    // on the edges count as hits.
    if (at.x < 0 || at.y < 0 || at.x > size.width || at.y > size.height) return false;
    onClick();
    // True means the tile was hit, even if onClick merely showed a tip, so the caller can stop
    // trying other tiles.
    return true;
}

void ActiveItem::onClick() {
    // When this call returns true the tap is spent, and neither the level nor the time is looked
    // at.
    if (updateresource::UpdateResourceWindow::checkModAndOpen("res20-24")) return;
    if (characterLevel() <= kLockedLevel) {
        showOpenOnLevel(kLockedLevel + 1);
    } else if (group.minutes() > 0) {
        ActiveDetailWindow::open(group);
    } else {
        TipText::show(GameUtils::getLocalizedString("story.active_not_open"), 30, 1.8f, 0.6f);
    }
}

}  // namespace ui::story
