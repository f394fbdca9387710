/*
 * Stacks the bulletins held by dal::gSubject into one tall node and shows it in a vertical scroll
 * view. The page grows from its bottom edge upward: uiUpdate walks the bulletins from last to
 * first, and placeBulletin returns the height reached, where the next one starts. uiUpdate runs
 * once during setup and again on bulletinEvent, replacing the whole page. The message handed in
 * stays retained until destruction and is finished when the window leaves the scene.
 */
#include "ui/bulletin/BulletinWindow.h"

#include <algorithm>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Subject.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "entities/BulletinInfo.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollBar.h"
#include "ui/bulletin/BulletinMessage.h"

namespace ui::bulletin {

namespace {

constexpr float kViewHeight = 360;
constexpr float kAfterBlock = 12;
constexpr float kBetweenSegments = 5;
constexpr float kTextWidth = 693;

// Clamps before narrowing: 300 becomes 255 and -5 becomes 0, where a bare cast would wrap 300 to
// 44.
unsigned char channel(int value) { return static_cast<unsigned char>(std::clamp(value, 0, 255)); }

}  // namespace

BulletinWindow* BulletinWindow::open(BulletinMessage* message) {
    return openWindow<BulletinWindow>(message);
}

BulletinWindow* BulletinWindow::create(BulletinMessage* message) {
    auto* window = new BulletinWindow();
    if (!window->initWithMessage(message)) {
        // The window is not in the autorelease pool yet, so a failed one is deleted directly.
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

BulletinWindow::~BulletinWindow() {
    if (message) message->release();
}

bool BulletinWindow::initWithMessage(BulletinMessage* shown) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_BULLETIN);
    if (!initWithBackground(FrameSprite::create("ui/common/window_4.png"), true, 22, 46)) return false;
    message = shown;
    // Retained because onExit still calls it; the destructor releases it. Taken only after the
    // background succeeded, so an earlier failure leaves the member null and nothing to release.
    if (message) message->retain();
    const engine::Size& size = background->getContentSize();
    engine::Sprite* title = FrameSprite::create("ui/bulletin/title.png");
    title->setPositionY(size.height / 2 - 37);
    addChild(title);
    scrollView = engine::ScrollView::create(engine::Size(kWidth, kViewHeight));
    scrollView->setDirection(engine::ScrollDirection::Vertical);
    scrollView->setDelegate(this);
    scrollView->setPosition(-372, -180);
    scrollView->setTouchEnabled(false);
    addChild(scrollView);
    scrollBar = ScrollBar::createAssociative(scrollView);
    if (scrollBar) {
        scrollBar->setPosition(340, -182);
        addChild(scrollBar);
    }
    knownButton = Scale9Button::create(GameUtils::getLocalizedString("btn.known"),
                                       shared::bind(&BulletinWindow::onKnownClick, this), SCALE9_BUTTON_NORMAL);
    if (knownButton) {
        knownButton->setPositionY(-225);
        addChild(knownButton);
    }
    if (dal::gSubject) dal::gSubject->bulletinEvent.attach(shared::bind_observer(&BulletinWindow::uiUpdate, this, observer));
    // Fills the page at once instead of waiting for the next event; the scroll view and bar must
    // already be set up.
    uiUpdate();
    return true;
}

void BulletinWindow::onEnter() {
    BaseWindow::onEnter();
    // The scroll view's own touch handling is switched off in initWithMessage; it is registered
    // here at the window's priority instead, and onExit must remove it again.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(scrollView, kTouchPriority, false);
}

void BulletinWindow::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(scrollView);
    BaseWindow::onExit();
    if (message) message->finish();
}

void BulletinWindow::scrollViewDidScroll(engine::ScrollView*) {
    if (scrollBar && scrollBar->isVisible()) scrollBar->updataPos();
}

void BulletinWindow::scrollViewDidZoom(engine::ScrollView*) {}

float BulletinWindow::placeBulletin(engine::Node* content, const entities::BulletinInfo& bulletin, float y) {
    // Segments are laid from last to first since y points up, which leaves the first one on top,
    // right under the title bar.
    for (auto segment = bulletin.segments.rbegin(); segment != bulletin.segments.rend(); ++segment) {
        const float fontSize = static_cast<float>(std::clamp(segment->size, kMinFontSize, kMaxFontSize));
        // A fixed width with height 0 lets the text wrap and the label grow as tall as it needs;
        // that height then moves y.
        engine::Label* label = engine::Label::create(segment->content, "HelveticaNeue", fontSize,
                                                     engine::Size(kTextWidth, 0), engine::TextHAlignment::Left,
                                                     engine::TextVAlignment::Top);
        label->setColor(engine::Rgb{channel(segment->red), channel(segment->green), channel(segment->blue)});
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(10, y);
        content->addChild(label);
        // The first segment is placed last and gets the wider gap to the bar. With segments 40 and
        // 30 high, the lower one takes y from 0 to 35 and the upper one to 87, where the bar goes.
        const bool first = segment + 1 == bulletin.segments.rend();
        y += label->getContentSize().height + (first ? kAfterBlock : kBetweenSegments);
    }
    engine::Sprite* bar = FrameSprite::create(static_cast<int>(bulletin.bulletinType) == 1 ? "ui/bulletin/title_bg_1.png"
                                                                                         : "ui/bulletin/title_bg_2.png");
    bar->setAnchorPoint(engine::Point(0, 0));
    bar->setPosition(0, y);
    content->addChild(bar);
    engine::Label* title = engine::Label::create(bulletin.firstText, "HelveticaNeue", 24);
    title->setColor(engine::Rgb{255, 255, 3});
    title->setAnchorPoint(engine::Point(0, 0.5f));
    title->setPosition(20, bar->getContentSize().height / 2);
    bar->addChild(title);
    return y + bar->getContentSize().height + kAfterBlock;
}

void BulletinWindow::uiUpdate() {
    engine::Node* content = engine::Node::create();
    float y = 0;
    if (dal::gSubject) {
        const auto& bulletins = dal::gSubject->bulletins;
        for (auto bulletin = bulletins.rbegin(); bulletin != bulletins.rend(); ++bulletin) {
            y = placeBulletin(content, *bulletin, y);
        }
    }
    // The last block's spacing is not content; an empty page is 0 high.
    const float height = std::max(0.0f, y - kAfterBlock);
    content->setContentSize(engine::Size(kWidth, height));
    // A new container each time, so labels of an earlier page are not left among the new ones.
    scrollView->setContainer(content);
    scrollView->setContentSize(engine::Size(kWidth, height));
    // Lines up the top of the page with the top of the view. A 500 high page gets offset -140; a
    // 200 high one gets 160 and so hangs from the top instead of resting at the bottom.
    scrollView->setContentOffset(engine::Point(0, kViewHeight - height), false);
    // Comes after the new size and offset, which the bar is to reflect.
    if (scrollBar) scrollBar->refresh();
}

void BulletinWindow::onKnownClick(engine::Object*) {
    playClickSound();
    closeWindow(false);
}

}  // namespace ui::bulletin
