/*
 * Shows the update checker's news in a window with a vertical scroll view and a matching scroll
 * bar. init builds the frame and then calls uiUpdate, which replaces the whole content of the
 * scroll view; if the update check is still running, uiUpdate runs again when it ends. The window
 * is the scroll view's delegate, and this is how the bar follows the list.
 */
#include "scene/welcome/NoticeWindow.h"

#include "SpriteFrameMgr.h"
#include "dal/UpdateChecker.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "shared/Observer.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/OpenWindow.h"
#include "ui/ScrollBar.h"

namespace scene::welcome {

namespace {

constexpr float kViewWidth = 500;
constexpr float kViewHeight = 320;
constexpr float kGap = 12;

// Returns null when the button cannot be created, so a caller must check the result before
// adjusting the button further.
ui::Button* addButton(engine::Node* parent, const char* normal, const char* pressed, const ui::Button::Handler& handler,
                      float x, float y) {
    ui::Button* button = ui::Button::create(normal, pressed, handler);
    if (!button) return nullptr;
    button->setPosition(x, y);
    parent->addChild(button);
    return button;
}

}  // namespace

void NoticeWindow::open() {
    ui::openWindow<NoticeWindow>();
}

NoticeWindow* NoticeWindow::create() { return engine::createAutoreleased<NoticeWindow>(); }

// The type set here is what WelcomeScene asks Monitor for, so that it does not open a second
// notice window by itself.
NoticeWindow::NoticeWindow() : observer(new shared::Observer()) { windowsType = ui::WINDOW_NOTICE; }

NoticeWindow::~NoticeWindow() {
    // The flag must be cleared before release(), since the observer may be gone afterwards.
    // Callbacks bound to it may remain in the checker's event, which outlives this window.
    observer->alive = false;
    observer->release();
}

bool NoticeWindow::init() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_WELCOME);
    if (!initWithBackground("scene/welcome/notice_bg.png", false, 22, 46)) return false;
    if (engine::Sprite* title = engine::Sprite::create("scene/welcome/notice_title.png")) {
        title->setPosition(0, getBackground()->getContentSize().height / 2 - 125);
        addChild(title);
    }
    scroll = engine::ScrollView::create({kViewWidth, kViewHeight}, engine::Node::create());
    scroll->setDirection(engine::ScrollDirection::Vertical);
    scroll->setDelegate(this);
    scroll->setTouchPriority(-128);
    scroll->setPosition(-250, -217);
    addChild(scroll);
    scrollBar = ui::ScrollBar::createAssociative(scroll);
    if (scrollBar) {
        scrollBar->setPosition(243, -210);
        addChild(scrollBar);
    }
    if (ui::Button* close = addButton(this, "scene/welcome/notice_close_n.png", "scene/welcome/notice_close_p.png",
                                      shared::bind_observer(&NoticeWindow::onCloseClick, this, observer), 360, 205)) {
        close->setClickRegionFactor(1.5f, DIRECTION_CENTER);
    }
    addButton(this, "scene/welcome/notice_refresh_n.png", "scene/welcome/notice_refresh_p.png",
              shared::bind_observer(&NoticeWindow::onRefreshClick, this, observer), 390, 0);
    dal::UpdateChecker* checker = dal::UpdateChecker::getInstance();
    // A finished check already has its news, so the direct call below is enough and no listener is
    // needed.
    if (!checker->isDone()) checker->checkDoneEvent.attach(shared::bind_observer(&NoticeWindow::uiUpdate, this, observer));
    uiUpdate();
    return true;
}

// Bottom-up, so that the first notice ends on top.
void NoticeWindow::uiUpdate() {
    engine::Node* content = engine::Node::create();
    const std::vector<dal::News>& news = dal::UpdateChecker::getInstance()->getNewsList();
    float y = 0;
    // y is the lower edge of the next free space and grows upwards. With a text 60 high and a bar
    // 30 high, the text sits at 0, the bar at 60 + 12 = 72, the title is centred at 87, and the
    // next notice starts at 72 + 30 + 12 = 114.
    for (auto notice = news.rbegin(); notice != news.rend(); ++notice) {
        engine::Label* text = engine::Label::create(notice->text, "HelveticaNeue", 20, {485, 0}, engine::TextHAlignment::Left,
                                                    engine::TextVAlignment::Top);
        text->setColor(engine::Rgb{68, 39, 7});
        text->setAnchorPoint({0, 0});
        text->setPosition(10, y);
        content->addChild(text);
        y += text->getContentSize().height + kGap;
        engine::Sprite* bar = engine::Sprite::create("scene/welcome/notice_title_bg.png");
        // Without the bar picture the height counts as 0, so the title is still placed and the
        // layout goes on.
        const float barHeight = bar ? bar->getContentSize().height : 0;
        if (bar) {
            bar->setAnchorPoint({0, 0});
            bar->setPosition(0, y);
            content->addChild(bar);
        }
        engine::Label* title = engine::Label::create(notice->title, "HelveticaNeue", 22);
        title->setColor(engine::Rgb{201, 21, 6});
        title->setAnchorPoint({0, 0.5f});
        title->setPosition(10, y + barHeight / 2);
        content->addChild(title);
        y += barHeight + kGap;
    }
    // Takes off the gap added after the topmost notice; an empty list leaves y at 0 and gives a
    // height of 0.
    content->setContentSize({kViewWidth, y > kGap ? y - kGap : 0});
    scroll->setContainer(content);
    scroll->setContentSize(content->getContentSize());
    // Aligns the top of the content with the top of the view: a height of 500 gives 320 - 500 =
    // -180, and a short list of 100 is lifted by 220.
    scroll->setContentOffset({0, kViewHeight - content->getContentSize().height});
    if (scrollBar) scrollBar->refresh();
}

void NoticeWindow::scrollViewDidScroll(engine::ScrollView*) {
    if (scrollBar && scrollBar->isVisible()) scrollBar->updataPos();
}

void NoticeWindow::onCloseClick(engine::Object*) { closeWindow(true); }

void NoticeWindow::onRefreshClick(engine::Object*) { ui::playClickSound(); }

}  // namespace scene::welcome
