/*
 * Shows the gift five levels above the last claimed one and drives its claim. Whether that gift is
 * due decides if the take or the next button is visible; both report to one handler, which tells
 * them apart by tag. Taking a gift that is not the last waits for levelGiftEvent, whose reply
 * opens a new window on the same message and closes this one. Next, the last gift and removal from
 * outside all lead to endChain, which finishes the message and releases the tutorial hold.
 */
#include "ui/upgrade/GiftWindow.h"

#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "dal/Subject.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/CharMapLabel.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "entities/QuestTpl.h"
#include "shared/Retainer.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/DigitLabel.h"
#include "ui/OpenWindow.h"
#include "ui/LayoutBox.h"
#include "ui/upgrade/GiftItem.h"
#include "ui/upgrade/GiftMessage.h"
#include "ui/upgrade/TutorialHold.h"

namespace ui::upgrade {

namespace {

constexpr std::uint16_t kGiftStep = 5;
constexpr int kTakeTag = 1;
constexpr int kNextTag = 2;

}  // namespace

GiftWindow* GiftWindow::open(GiftMessage* message) {
    return openWindow<GiftWindow>(&GiftWindow::initWithMessage, message);
}

GiftWindow::~GiftWindow() {
    if (message) message->release();
}

bool GiftWindow::initWithMessage(GiftMessage* giftMessage) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_UPGRADE);
    if (!initWithBackground("ui/upgrade/gift/window.png", false, 22, 46)) return false;
    // Set only after the background has loaded, so a window that fails earlier holds no message
    // and its destructor releases nothing. The retain here is paired with that release.
    message = giftMessage;
    if (message) message->retain();
    const std::uint16_t claimed = dal::gSubject->levelGift;
    const std::uint16_t level = dal::gCharacter->selfInfo.level;
    // With 25 claimed the window shows the level 30 gift. From level 30 on, taking it ends the
    // chain at once instead of waiting for a reply.
    lastGift = claimed == 25 && level > 29 ? 1 : 0;
    // With 10 claimed the gift is due from level 15; at level 14 the same gift is shown with the
    // next button. Once 30 is claimed nothing is due, whatever the level.
    const bool due = claimed <= 29 && level >= claimed + kGiftStep;
    if (engine::Sprite* title = engine::Sprite::create("ui/upgrade/gift/title.png")) {
        title->setPositionY(223);
        addChild(title);
    }
    if (engine::Sprite* panel = engine::Sprite::create("ui/upgrade/gift/bg.png")) {
        panel->setPositionY(-28);
        addChild(panel);
    }
    const auto giftLevel = static_cast<std::uint16_t>(claimed + kGiftStep);
    addCaption(due, giftLevel);
    addGrid(giftLevel);
    addButtons(due);
    return true;
}

void GiftWindow::addCaption(bool due, std::uint16_t giftLevel) {
    caption = engine::Sprite::create(due ? "ui/upgrade/gift/txt_leveled.png" : "ui/upgrade/gift/txt_leveling.png");
    if (!caption) return;
    caption->setPositionY(152);
    addChild(caption);
    engine::CharMapLabel* number =
        DigitLabel::create(std::to_string(giftLevel), "ui/chars/gift_level_num.png", 16, 24, '0');
    number->setAnchorPoint(engine::Point(0.5f, 0.5f));
    number->setPosition(engine::Point(due ? 280 : 142, caption->getContentSize().height / 2 + 3));
    caption->addChild(number);
}

void GiftWindow::addGrid(std::uint16_t giftLevel) {
    grid = LayoutBox::create();
    addChild(grid);
    const entities::LevelGiftInfo* gift = dal::gSubject->getLevelGift(giftLevel);
    if (!gift) return;
    const std::uint32_t profession = dal::gCharacter->selfInfo.profession;
    int items = 0;
    for (const entities::DropItem& reward : gift->rewards) {
        // Professions are single bits and needProfession is a mask of them: a need of 6 admits
        // professions 2 and 4 but not 1, and a need of 0 admits none.
        if (!reward.tpl || (static_cast<std::uint32_t>(reward.needProfession) & profession) == 0) continue;
        if (GiftItem* item = GiftItem::create(*reward.tpl, reward.count)) {
            grid->addChild(item);
            ++items;
        }
    }
    if (items == 0) return;
    // Half the count rounded up, so 3 items ask for 2 by 2 and 5 items for 3 by 2. From five items
    // on the grid also sits lower.
    grid->layoutWithGrid((items + 1) / 2, 2, 15, 3);
    grid->setPosition(engine::Point(1, items < 5 ? 25 : -23));
}

void GiftWindow::addButtons(bool due) {
    engine::Sprite* greyed = engine::Sprite::create("ui/upgrade/gift/btn_take_n.png");
    takeButton = Button::create(engine::Sprite::create("ui/upgrade/gift/btn_take_n.png"),
                                engine::Sprite::create("ui/upgrade/gift/btn_take_p.png"),
                                greyed ? GameUtils::spriteBecomeGray(greyed) : nullptr,
                                shared::bind(&GiftWindow::onMenuClick, this));
    takeButton->setTag(kTakeTag);
    takeButton->setPositionY(-202);
    takeButton->setVisible(due);
    addChild(takeButton);
    nextButton = Button::create("ui/upgrade/gift/btn_take_next_n.png", "ui/upgrade/gift/btn_take_next_p.png",
                                shared::bind(&GiftWindow::onMenuClick, this));
    nextButton->setTag(kNextTag);
    nextButton->setPositionY(-202);
    nextButton->setVisible(!due);
    addChild(nextButton);
    // The looping ring marks a gift that can be taken, at the take button's position, so a window
    // showing next stops here.
    if (!due) return;
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationFile("effect/guide/around2.animate.plist");
    if (engine::Animation* ring = cache->animationByName("effect/guide/around2")) {
        engine::Sprite* effect = engine::Sprite::create();
        effect->setPositionY(-202);
        effect->setScale(0.85f);
        addChild(effect);
        effect->runAction(engine::RepeatForever::create(engine::Animate::create(ring)));
    }
}

void GiftWindow::onMenuClick(engine::Object* sender) {
    // Closing can drop the last reference to this window, so the guard keeps it alive until the
    // handler returns.
    const shared::Retainer keep(this);
    playClickSound();
    if (static_cast<engine::Node*>(sender)->getTag() == kNextTag) {
        endChain();
        return closeWindow(false);
    }
    // Blocks a second claim while the first is pending; onClaimTimeout enables the button again if
    // no reply replaces the window.
    takeButton->setEnabled(false);
    if (lastGift) {
        endChain();
        closeWindow(false);
    } else {
        // After a timeout take can be pressed again. Attaching a second time would run
        // showNextLevelGift twice for one reply.
        if (!replyHandlerAttached) {
            dal::gSubject->levelGiftEvent.attach(shared::bind_observer(&GiftWindow::showNextLevelGift, this, observer));
            replyHandlerAttached = true;
        }
        scheduleOnce(&GiftWindow::onClaimTimeout, kClaimReplySeconds);
    }
    // Sent after the observer is attached, so that even an immediate reply is heard.
    dal::gSubject->drawLevelGift();
}

void GiftWindow::onClaimTimeout(float) { takeButton->setEnabled(true); }

void GiftWindow::showNextLevelGift() {
    const shared::Retainer keep(this);
    // Set before the window closes, because onExit would otherwise finish the message and release
    // the tutorial hold while the next gift is taking over.
    handedOn = true;
    open(message);
    closeWindow(false);
}

// Removed by anything else (a battle, a guide closing everything), the chain ends as next would.
void GiftWindow::onExit() {
    if (!handedOn) endChain();
    BaseWindow::onExit();
}

void GiftWindow::endChain() {
    // The button handler ends the chain before closing, and onExit then calls this again; the flag
    // makes that second call do nothing.
    if (ended) return;
    ended = true;
    if (message) message->finish();
    releaseTutorialHold();
}

}  // namespace ui::upgrade
