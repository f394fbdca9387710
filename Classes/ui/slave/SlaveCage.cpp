/*
 * Fills the slave window's main panel from the state held in dal::gSlave and turns clicks into
 * page codes for the owner. Entering the scene attaches to the service events and draws
 * everything; later events call onRefresh, which rebuilds the cage row or captive panel, or
 * updateLog, which rebuilds the log. Clicks in the child items arrive as report codes in
 * onCallBack, which sends a page code through pageHandler and then opens the next window where one
 * is needed. As the page request may close the owner, the methods that send one hold a reference
 * to this object.
 */
#include "ui/slave/SlaveCage.h"

#include "dal/Character.h"
#include "dal/CombatReport.h"
#include "dal/Slave.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "shared/Retainer.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollBar.h"
#include "ui/slave/CageItem.h"
#include "ui/slave/CaptureWindow.h"
#include "ui/slave/HelpWindow.h"
#include "ui/slave/InteractiveWindow.h"
#include "ui/slave/SlaveInfo.h"
#include "ui/slave/SlaveUtils.h"
#include "ui/slave/SlaveWindow.h"

namespace ui::slave {

namespace {

// Codes coming in from the child items. SlaveInfo declares its own enum with the same value 5 for
// REPORT_WORK, so the two must be changed together.
enum Report : unsigned char { REPORT_EMPTY = 1, REPORT_OCCUPIED = 2, REPORT_WORK = 5, REPORT_SERVITUDE_END = 8 };
// Codes going out to pageHandler. They are numbered apart from the reports: occupied comes in as 2
// and leaves as 5, while 2 going out means capture.
enum Page : unsigned char { PAGE_CAPTURE = 2, PAGE_RESCUE = 3, PAGE_INTERACT = 5, PAGE_WORK = 6, PAGE_REOPEN = 7 };

const engine::Size kLogSize(890, 200);
constexpr float kLineWidth = 740;
constexpr float kLineGap = 5;
constexpr int kTouchPriority = -128;
constexpr const char* kFont = "HelveticaNeue";

bool isSlave() { return dal::gSlave->ownState.identity == entities::SlaveItem::Captive; }

}  // namespace

SlaveCage* SlaveCage::create(PageHandler handler) { return engine::createAutoreleased<SlaveCage>(std::move(handler)); }

// Builds the parts that stay for the panel's lifetime. The identity label starts empty and gets
// its text from the first onRefresh, which onEnter calls.
bool SlaveCage::init(PageHandler handler) {
    if (!engine::Node::init()) return false;
    pageHandler = std::move(handler);
    engine::Sprite* caption = FrameSprite::create("ui/slave/slave_identity_txt.png");
    caption->setPosition(-390, 213);
    addChild(caption);
    identityLabel = SlaveUtils::label("", "HelveticaNeue-Bold", 20);
    SlaveUtils::placeBeside(identityLabel, caption, 50);
    addChild(identityLabel);
    // Caption, width and enabled state of the rescue button are fixed by the identity at this
    // moment; onRefresh does not touch them.
    const bool slave = isSlave();
    rescueButton = Scale9Button::create(SlaveUtils::text(slave ? "slave_btn_txt_help" : "slave_btn_txt_rescue"),
                                        slave ? 130 : 70, shared::bind(&SlaveCage::onMenuClick, this),
                                        SCALE9_BUTTON_NORMAL);
    rescueButton->setEnabled(!slave);
    rescueButton->setPosition(slave ? 215 : 225, caption->getPositionY());
    addChild(rescueButton);
    buildLog();
    return true;
}

void SlaveCage::buildLog() {
    engine::Sprite* background = FrameSprite::create("ui/slave/log_bg.png");
    background->setPositionY(-179);
    addChild(background);
    logView = engine::ScrollView::create(kLogSize);
    logView->setDirection(engine::ScrollDirection::Vertical);
    // Its own touch handling is off because onEnter registers the view with the dispatcher by
    // hand, at kTouchPriority.
    logView->setTouchEnabled(false);
    // From here on the view may call scrollViewDidScroll although scrollBar is still null, which
    // is why that method tests the pointer.
    logView->setDelegate(this);
    logView->setPosition(-430, -280);
    addChild(logView);
    scrollBar = ScrollBar::createAssociative(logView);
    const engine::Rect box = background->getBoundingBox();
    scrollBar->setPosition(box.maxX() - 30, background->getPositionY() - 100);
    scrollBar->setScaleX(0.8f);
    addChild(scrollBar);
}

void SlaveCage::onEnter() {
    engine::Node::onEnter();
    // Pairs with onExit, which removes the handler and clears the flag, so a panel that leaves and
    // enters again is registered exactly once.
    if (!touchRegistered) {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(logView, kTouchPriority, true);
        touchRegistered = true;
    }
    // Unlike the touch handler, the events are attached once per object and the flag is never
    // cleared. Without it, a second entry would attach them again and each event would run its
    // method twice.
    if (!eventsAttached) {
        dal::Slave* service = dal::gSlave;
        service->resistEvent.attach(shared::bind_observer(&SlaveCage::onResist, this, observer));
        service->cageUpdateEvent.attach(shared::bind_observer(&SlaveCage::onRefresh, this, observer));
        service->cageEvent.attach(shared::bind_observer(&SlaveCage::onOpenCage, this, observer));
        service->slaveInfoEvent.attach(shared::bind_observer(&SlaveCage::onRefresh, this, observer));
        service->ransomEvent.attach(shared::bind_observer(&SlaveCage::onRansom, this, observer));
        service->recordListEvent.attach(shared::bind_observer(&SlaveCage::onSlaveLog, this, observer));
        service->buyResistEvent.attach(shared::bind_observer(&SlaveCage::onBuyResist, this, observer));
        eventsAttached = true;
    }
    // Resets the view before updateLog, which reads the view height and may move the offset again
    // for a short log.
    logView->setViewSize(kLogSize);
    logView->setContentOffset(engine::Point(0, 0));
    onRefresh();
    updateLog();
}

void SlaveCage::onExit() {
    if (touchRegistered) {
        engine::Director::getInstance()->getTouchDispatcher()->removeHandler(logView);
        touchRegistered = false;
    }
    engine::Node::onExit();
}

void SlaveCage::scrollViewDidScroll(engine::ScrollView*) {
    if (scrollBar && scrollBar->isVisible()) scrollBar->updataPos();
}

// Throws away the old cage row or captive panel and builds a new one, so no update logic is needed
// when the identity changes. Afterwards exactly one of cageRow and slavePanel is set, and other
// methods can test slavePanel to see which is shown.
void SlaveCage::onRefresh() {
    if (cageRow) {
        cageRow->removeFromParent();
        cageRow = nullptr;
    }
    if (slavePanel) {
        slavePanel->removeFromParent();
        slavePanel = nullptr;
    }
    const std::uint32_t identity = dal::gSlave->ownState.identity;
    identityLabel->setText(SlaveUtils::text(SlaveUtils::identityKey(identity)));
    if (identity == entities::SlaveItem::Captive) {
        slavePanel = SlaveInfo::create();
        // The order matters: the handlers go in before initWithItem starts the countdown that may
        // use them, and updateItem comes last because it writes to labels that initWithItem
        // creates.
        slavePanel->setReportHandler(shared::bind(&SlaveCage::onCallBack, this));
        slavePanel->setEndHandler(shared::bind_observer(&SlaveCage::onServitudeEndClosed, this, observer));
        slavePanel->initWithItem();
        slavePanel->updateItem();
        addChild(slavePanel);
        return;
    }
    cageRow = LayoutBox::create();
    for (const auto& entry : dal::gSlave->cages) {
        CageItem* item = CageItem::create();
        item->setReportHandler(shared::bind(&SlaveCage::onCallBack, this));
        item->initWithItem(entry.get());
        cageRow->addChild(item);
    }
    // Runs after the loop, since the row can only be spaced once all its items have been added.
    cageRow->layoutHorizontally(55);
    cageRow->setPositionY(70);
    addChild(cageRow);
}

void SlaveCage::onSlaveLog() { updateLog(); }

// Builds a new container each time and stacks the records upwards from y 0, so later records stand
// higher. With text heights 22 and 44 the lines start at 0 and 27, and the total is 27 + 44 + 5 =
// 76.
void SlaveCage::updateLog() {
    logContainer = engine::Node::create();
    logContainer->setPositionX(-10);
    const std::uint32_t own = dal::gCharacter->selfInfo.uid;
    float height = 0;
    for (const auto& record : dal::gSlave->records)
        height = addLogLine(dal::CombatReport::slaveLine(*record, own), height);
    logContainer->setContentSize(engine::Size(840, height));
    logView->setContainer(logContainer);
    const float viewHeight = logView->getViewSize().height;
    // A log shorter than the view is lifted so that it starts at the top edge: a height of 76 in a
    // view of 200 gives an offset of 124. A log that fills the view needs no lift.
    if (height < viewHeight) logView->setContentOffset(engine::Point(0, viewHeight - height));
    // The bar has to be refreshed because the content height it reflects has just changed; a
    // hidden bar is skipped.
    if (scrollBar->isVisible()) {
        scrollBar->refresh();
        scrollBar->updataPos();
    }
}

// One record's prefix and text at the running height; the height after it.
float SlaveCage::addLogLine(const std::string& line, float height) {
    engine::Label* prefix = engine::Label::create(SlaveUtils::text("slave_log_txt"), kFont, 18);
    prefix->setAnchorPoint(engine::Point(0, 0));
    prefix->setPosition(10, height);
    logContainer->addChild(prefix);
    // Only the width is fixed, so a long record wraps and grows in height. That is why the height
    // is read back from the finished label instead of being assumed.
    engine::Label* text =
        engine::Label::create(line, kFont, 18, engine::Size(kLineWidth, 0), engine::TextHAlignment::Left);
    text->setAnchorPoint(engine::Point(0, 0));
    text->setPosition(prefix->getBoundingBox().maxX() + 10, height);
    logContainer->addChild(text);
    const float textHeight = text->getContentSize().height;
    // Lifts the prefix to the first line of a wrapped text by matching the top edges. For a text
    // at 27 that is 44 high and a prefix 22 high, the prefix moves to 27 + 44 - 22 = 49, and both
    // end at 71.
    prefix->setPositionY(text->getPositionY() + textHeight - prefix->getContentSize().height);
    return height + textHeight + kLineGap;
}

void SlaveCage::sendPage(unsigned char code) {
    // An empty handler is allowed; the code is then dropped and the caller carries on with its own
    // window.
    if (pageHandler) pageHandler(code);
}

void SlaveCage::onCallBack(unsigned char code, unsigned int uid) {
    // The page request closes the window that holds this panel.
    shared::Retainer keep(this);
    // The page code is sent before the new window opens, so the owner can react first. The resist
    // and ransom codes 6 and 7 from SlaveInfo end in the default branch, as that panel handles
    // them itself.
    switch (code) {
    case REPORT_EMPTY:
        sendPage(PAGE_CAPTURE);
        CaptureWindow::open();
        break;
    case REPORT_OCCUPIED:
        sendPage(PAGE_INTERACT);
        InteractiveWindow::open(uid);
        break;
    case REPORT_WORK:
        sendPage(PAGE_WORK);
        InteractiveWindow::open(uid);
        break;
    // Opens nothing here; the reaction is left entirely to the page handler, and uid is not used.
    case REPORT_SERVITUDE_END: sendPage(PAGE_REOPEN); break;
    default: break;
    }
}

void SlaveCage::onMenuClick(engine::Object*) {
    // Tests the current identity, because the button's enabled state dates from init and the
    // player may have become a captive since.
    if (isSlave()) return;
    shared::Retainer keep(this);
    sendPage(PAGE_RESCUE);
    // This is the window from ui/slave/HelpWindow.h, not the help::HelpWindow that
    // InteractiveWindow opens for its help button.
    HelpWindow::open();
}

void SlaveCage::onOpenCage(std::uint8_t result) {
    // Only result 0 rebuilds the panel; the other results leave the cages as drawn. The first text
    // is null, so there is none for result 0.
    if (result == 0) onRefresh();
    SlaveUtils::toastFor(result, {nullptr, "level_not_enough", "gold_not_enough", "slave_enable_yes"});
}

void SlaveCage::onRansom(std::uint8_t result) {
    SlaveUtils::showRansomResult(result, [this] { showFreed(); });
}

void SlaveCage::onResist(std::uint8_t result) {
    // Needed because the first callback sends a page code, which may release this panel before
    // showResistResult has returned.
    shared::Retainer keep(this);
    SlaveUtils::showResistResult(result, [this] { sendPage(PAGE_WORK); }, [this] { showFreed(); });
}

void SlaveCage::onBuyResist(std::uint8_t result) {
    // A purchase changes only the counter, so the panel is updated in place and its countdown
    // keeps running. The pointer is null whenever the cage row is shown instead.
    if (result == 0 && slavePanel) slavePanel->updateItem();
    if (result == 1) SlaveUtils::toast("gold_not_enough");
}

void SlaveCage::showFreed() {
    SlaveUtils::alertFreed(shared::bind_observer(&SlaveCage::onFreedClosed, this, observer));
}

// Confirming the end reopens the slave window, whichever panel showed the alert.
void SlaveCage::onServitudeEndClosed(TipBoxState state) {
    // Takes the same route as a report from a child item, including its hold on this object; any
    // state other than confirm does nothing.
    if (state == TIPBOX_STATE_CONFIRM) onCallBack(REPORT_SERVITUDE_END, dal::gCharacter->selfInfo.uid);
}

// The state is ignored, so closing the alert in any way leads on. Here the new window opens before
// the page code goes out, the reverse of onCallBack, and the hold keeps pageHandler usable for
// that last call.
void SlaveCage::onFreedClosed(TipBoxState) {
    shared::Retainer keep(this);
    SlaveWindow::open();
    sendPage(PAGE_WORK);
}

}  // namespace ui::slave
