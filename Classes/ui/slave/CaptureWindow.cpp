/*
 * Runs the window for choosing a player to catch. Selecting a tab requests its list from
 * dal::gSlave the first time and redraws from the stored list afterwards; the list events end in
 * onRefresh, which rebuilds the grid of CaptureItem rows for the current tab. The rows send the
 * catch, and its answer comes back here as an event that leads to a toast or to a question whose
 * confirmation sends a seize request. onEnter and onExit pair the touch registration, while the
 * event bindings are made once and outlive an exit.
 */
#include "ui/slave/CaptureWindow.h"

#include <cmath>

#include "SpriteFrameMgr.h"
#include "dal/Slave.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "shared/function.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/ScrollBar.h"
#include "ui/TipBox.h"
#include "ui/help/HelpWindow.h"
#include "ui/slave/CaptureItem.h"
#include "ui/slave/SlaveUtils.h"
#include "ui/slave/SlaveWindow.h"

namespace ui::slave {

namespace {

// The tab numbers also index the requested array, so they must stay 0 and 1.
constexpr std::uint8_t kLoserTab = 0;
constexpr std::uint8_t kEnemyTab = 1;
const engine::Size kViewSize(885, 445);
const engine::Size kBoxSize(330, 50);
constexpr const char* kBold = "HelveticaNeue-Bold";

// The catch results that ask before seizing; the others toast.
constexpr std::uint8_t CATCH_OWNED = 4;
constexpr std::uint8_t CATCH_MASTER = 6;

// Returns the service's own list, not a copy, so the content changes when the service reloads it.
const std::vector<std::unique_ptr<entities::UserInfo>>& listOf(std::uint8_t tab) {
    return tab == kLoserTab ? dal::gSlave->losers : dal::gSlave->enemies;
}

engine::Label* boxLine(engine::Node* box, const std::string& text, float size, float x, float y) {
    engine::Label* label = SlaveUtils::label(text, kBold, size);
    label->setPosition(x, y);
    box->addChild(label);
    return label;
}

}  // namespace

CaptureWindow* CaptureWindow::open() { return openWindow<CaptureWindow>(); }

CaptureWindow* CaptureWindow::create() { return engine::createAutoreleased<CaptureWindow>(); }

unsigned CaptureWindow::addPrice(unsigned bought) {
    switch (bought) {
    case 0: return 2;
    case 1: return 4;
    case 2: return 8;
    default: return 10;
    }
}

bool CaptureWindow::init() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    // The base window must exist before children are added; on failure the label and button
    // pointers stay null.
    if (!initWithTitle(FrameSprite::create("ui/slave/capture_title.png"), SlaveUtils::text("capture_tabs"), 0,
                       nullptr))
        return false;
    emptyLabel = engine::Label::create("", kBold, 30, engine::Size(600, 100), engine::TextHAlignment::Left);
    emptyLabel->setColor(engine::Rgb{166, 166, 166});
    emptyLabel->setVisible(false);
    addChild(emptyLabel);
    buildCounter();
    buildList();
    helpButton = SlaveUtils::addHelpButton(this, shared::bind(&CaptureWindow::onMenuClick, this));
    return true;
}

void CaptureWindow::buildCounter() {
    engine::Sprite* caption = FrameSprite::create("ui/slave/capture_count_txt.png");
    caption->setPosition(0, 215);
    addChild(caption);
    // The placeholder text fixes the width by which the add button is placed. onRefresh changes
    // the text later without moving the button.
    counterLabel = SlaveUtils::label("0 / 0", "HelveticaNeue", 20);
    SlaveUtils::placeBeside(counterLabel, caption, 25);
    addChild(counterLabel);
    addButton = Button::create("ui/common/btn_add_n.png", "ui/common/btn_add_p.png",
                               shared::bind(&CaptureWindow::onMenuClick, this));
    addButton->setAnchorPoint(engine::Point(0, 0.5f));
    SlaveUtils::placeBeside(addButton, counterLabel, 25);
    addChild(addButton);
}

void CaptureWindow::buildList() {
    listView = engine::ScrollView::create(kViewSize);
    listView->setDirection(engine::ScrollDirection::Vertical);
    // The view's own touch handling is off because onEnter registers it with the dispatcher at the
    // window's priority, and onExit removes it again.
    listView->setTouchEnabled(false);
    listView->setDelegate(this);
    listView->setPosition(-460, -280);
    listView->setContentSize(kViewSize);
    addChild(listView);
    // Bound to the list view, so it can be created only after it.
    scrollBar = ScrollBar::createAssociative(listView);
    scrollBar->setPosition(428, -270);
    scrollBar->setScaleX(0.8f);
    addChild(scrollBar);
}

void CaptureWindow::onEnter() {
    BigWindow::onEnter();
    // Forgets earlier requests, so both lists are fetched anew when first selected after the
    // window enters.
    requested = {};
    if (!touchRegistered) {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(listView, kTouchPriority, true);
        touchRegistered = true;
    }
    // onExit does not clear this flag, so entering again does not attach the handlers a second
    // time and have them answer twice.
    if (!eventsAttached) {
        dal::Slave* service = dal::gSlave;
        service->catchEvent.attach(shared::bind_observer(&CaptureWindow::onSlaveCatch, this, observer));
        service->buyCatchEvent.attach(shared::bind_observer(&CaptureWindow::onBuyCatchTime, this, observer));
        service->enemyListEvent.attach(shared::bind_observer(&CaptureWindow::onRefresh, this, observer));
        service->loserListEvent.attach(shared::bind_observer(&CaptureWindow::onRefresh, this, observer));
        service->seizeEvent.attach(shared::bind_observer(&CaptureWindow::onSlaveSeize, this, observer));
        eventsAttached = true;
    }
    // Must follow the attachment above, since it sends the loser list request whose answer arrives
    // through loserListEvent.
    onBeforeSelectTab(kLoserTab);
}

void CaptureWindow::onExit() {
    if (touchRegistered) {
        engine::Director::getInstance()->getTouchDispatcher()->removeHandler(listView);
        touchRegistered = false;
    }
    BigWindow::onExit();
    // Brings the slave window back when this one closes, but not when the whole scene is going
    // away.
    if (SlaveUtils::sceneStays()) SlaveWindow::open();
}

bool CaptureWindow::onBeforeSelectTab(int index) {
    // An index other than 1 falls back to the loser tab, which keeps currentTab within the
    // requested array.
    currentTab = index == kEnemyTab ? kEnemyTab : kLoserTab;
    if (requested[currentTab]) {
        onRefresh();
    } else {
        // Marked before the answer arrives, so switching back and forth meanwhile redraws what is
        // stored instead of sending the request again.
        requested[currentTab] = true;
        if (currentTab == kLoserTab) {
            dal::gSlave->slaveLoserList();
        } else {
            dal::gSlave->slaveEnemyList();
        }
    }
    return true;
}

void CaptureWindow::scrollViewDidScroll(engine::ScrollView*) {
    // The list view gets its delegate before the scroll bar is created, so a scroll callback
    // during building finds a null bar.
    if (scrollBar && scrollBar->isVisible()) scrollBar->updataPos();
}

// Serves both list events and a successful purchase. It draws the current tab whichever list has
// arrived, so an answer for the other tab merely redraws this one.
void CaptureWindow::onRefresh() {
    const entities::SlaveItem& own = dal::gSlave->ownState;
    counterLabel->setText(std::to_string(own.catchesLeft) + "/" + std::to_string(SlaveUtils::kCatchesPerDay));
    const auto& entries = listOf(currentTab);
    // The grid is built anew on each refresh, so row or grid pointers taken earlier must not be
    // kept across it.
    grid = LayoutBox::create();
    for (const auto& entry : entries) {
        CaptureItem* item = CaptureItem::create();
        item->initWithItem(entry.get());
        grid->addChild(item);
    }
    emptyLabel->setText(SlaveUtils::text(currentTab == kLoserTab ? "slave_catch_no_list" : "slave_catch_no_list2"));
    emptyLabel->setVisible(entries.empty());
    // Two columns, rounded up: 5 entries give (5 + 1) / 2 = 3 rows, and an empty list gives 0.
    const int rows = static_cast<int>((entries.size() + 1) / 2);
    grid->layoutWithGrid(rows, 2, 5, 15);
    const engine::Size gridSize = grid->getContentSize();
    // Half the size shifts the grid inside a holder of the same size: a grid of 800 by 300 sits at
    // (400, 150).
    grid->setPosition(gridSize.width / 2, gridSize.height / 2);
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(gridSize);
    holder->addChild(grid);
    listView->setContainer(holder);
    const float height = std::floor(gridSize.height);
    listView->setContentSize(engine::Size(kViewSize.width, height));
    const float viewHeight = listView->getViewSize().height;
    // Content shorter than the view is lifted to its top edge: with a view of 445 and a content
    // height of 300 the offset is 145.
    listView->setContentOffset(engine::Point(0, viewHeight > height ? viewHeight - height : -145));
    if (scrollBar->isVisible()) {
        scrollBar->refresh();
        scrollBar->updataPos();
    }
}

void CaptureWindow::onMenuClick(engine::Object* sender) {
    playClickSound();
    if (sender == helpButton) {
        help::HelpWindow::open(help::HELP_SLAVE_CAPTURE);
        return;
    }
    // A sender other than the help button is taken as the add button. The price shown follows the
    // purchases already made, so after 2 of them it is 8.
    engine::Node* content = engine::Node::create();
    content->setContentSize(engine::Size(280, 60));
    SlaveUtils::priceLine(addPrice(dal::gSlave->ownState.timesBought), content, 100, 40);
    TipBox::confirm(content, shared::bind_observer(&CaptureWindow::onBuyConfirmed, this, observer), true, 0, false);
}

void CaptureWindow::onBuyConfirmed(TipBoxState state) {
    // The counter is not touched here; onBuyCatchTime redraws it once the service reports success.
    if (state == TIPBOX_STATE_CONFIRM) dal::gSlave->slaveBuyCatchTime();
}

// Searches both lists, losers first, because the catch may have come from either tab. A uid found
// in neither gives an empty name.
std::string CaptureWindow::targetName(std::uint32_t uid) const {
    for (std::uint8_t tab : {kLoserTab, kEnemyTab}) {
        for (const auto& entry : listOf(tab))
            if (entry->uid == uid) return entry->nickname;
    }
    return "";
}

void CaptureWindow::onSlaveCatch() {
    const std::uint8_t result = dal::gSlave->catchResult;
    if (result == CATCH_OWNED) offerSeize();
    if (result == CATCH_MASTER) offerTakeOver();
    // The texts are listed by result number. Slots 4 and 6 are null because those results have
    // opened their question above.
    SlaveUtils::toastFor(result, {nullptr, "capture_not_list", "capture_not_level", "capture_not_count", nullptr,
                                  "slave_friend_fight", nullptr, "capture_cd_txt", "capture_yes_slave",
                                  "capture_owe_slave"});
}

// The target belongs to someone: seize it from the owner (owner first, then the target).
void CaptureWindow::offerSeize() {
    const dal::Slave* service = dal::gSlave;
    // Both uids are copied now, since the service's catch fields may describe another catch by the
    // time the question is answered.
    seizeFirst = service->catchOtherUid;
    seizeSecond = service->catchUid;
    engine::Node* box = engine::Node::create();
    box->setContentSize(kBoxSize);
    boxLine(box, SlaveUtils::withName("capture_not_free", targetName(service->catchUid)), 18, 0, 30);
    const engine::Rgb green{0, 255, 0};
    // Lays four pieces out in a row: x moves to the right edge of the piece just placed plus 5, so
    // a piece ending at 120 puts the next at 125. The order of pieces and colours must match, with
    // the level in yellow.
    float x = 0;
    const std::string pieces[] = {SlaveUtils::text("capture_yes_slave2"), service->catchOtherName,
                                  "lv" + std::to_string(service->catchOtherValue), SlaveUtils::text("capture_yes_slave3")};
    const engine::Rgb colours[] = {green, green, engine::Rgb{255, 255, 0}, green};
    for (int i = 0; i < 4; ++i) {
        engine::Label* piece = boxLine(box, pieces[i], 20, x, 0);
        piece->setColor(colours[i]);
        x = piece->getBoundingBox().maxX() + 5;
    }
    TipBox::confirm(box, shared::bind_observer(&CaptureWindow::onSeizeConfirmed, this, observer), true, 0, false);
}

// The target is a master: take it over (target, then 0).
void CaptureWindow::offerTakeOver() {
    seizeFirst = dal::gSlave->catchUid;
    seizeSecond = 0;
    engine::Node* box = engine::Node::create();
    box->setContentSize(kBoxSize);
    boxLine(box, SlaveUtils::withName("capture_yes_master", targetName(seizeFirst)), 18, 0, 30);
    boxLine(box, SlaveUtils::text("capture_yes_master2"), 18, 0, 0);
    TipBox::confirm(box, shared::bind_observer(&CaptureWindow::onSeizeConfirmed, this, observer), true, 0, false);
}

void CaptureWindow::onSeizeConfirmed(TipBoxState state) {
    // Serves both questions: the pair holds owner and target after offerSeize, or target and 0
    // after offerTakeOver. Declining sends nothing.
    if (state == TIPBOX_STATE_CONFIRM) dal::gSlave->slaveSeize(seizeFirst, seizeSecond);
}

void CaptureWindow::onSlaveSeize(std::uint8_t result) {
    if (result == 0) {
        // A successful seizure ends the window's task; other results leave it open so that another
        // player can be chosen.
        closeWindow(true);
        return;
    }
    SlaveUtils::toastFor(result, {nullptr, "capture_not_list", "capture_not_level", "capture_not_count",
                                  "slave_friend_fight", "slave_friend_help_cdTime", "capture_not_slave"});
}

void CaptureWindow::onBuyCatchTime(std::uint8_t result) {
    // Success redraws the whole list as well as the counter, since onRefresh does both. Results
    // other than 0 and 1 pass silently.
    if (result == 0) onRefresh();
    if (result == 1) SlaveUtils::toast("diamond_not_enough");
}

}  // namespace ui::slave
