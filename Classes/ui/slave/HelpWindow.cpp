/*
 * Shows the open rescue requests in a scrolling table and reports how a rescue went. init builds
 * the window and attaches to the two rescue events, onEnter asks for the list, and its arrival
 * reloads the table, which then pulls row count and cells from dal::gSlave->rescues. A successful
 * rescue closes the window, while other results only show a toast.
 */
#include "ui/slave/HelpWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Slave.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "shared/Retainer.h"
#include "shared/function.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/ScrollBar.h"
#include "ui/help/HelpWindow.h"
#include "ui/slave/HelpItemCell.h"
#include "ui/slave/SlaveUtils.h"
#include "ui/slave/SlaveWindow.h"

namespace ui::slave {

namespace {

// At 390 high against cells of 136, a little under three rows are visible at once.
const engine::Size kTableSize(860, 390);
const engine::Size kCellSize(860, 136);

}  // namespace

HelpWindow* HelpWindow::open() { return openWindow<HelpWindow>(); }

HelpWindow* HelpWindow::create() { return engine::createAutoreleased<HelpWindow>(); }

bool HelpWindow::init() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    if (!initWithTitle(FrameSprite::create("ui/slave/slave_help_title.png"), SlaveUtils::text("slave_help_tabs"), 0,
                       nullptr))
        return false;
    // A failed base initialisation has already returned by now, so nothing was attached to the
    // events in that case.
    engine::Sprite* header = FrameSprite::create("ui/slave/help_title_bg.png");
    header->setPositionY(150);
    addChild(header);
    const char* captions[] = {"slave_help_friend_txt", "slave_help_master_txt"};
    const float xs[] = {-300, -80};
    for (int i = 0; i < 2; ++i) {
        engine::Label* caption = engine::Label::create(SlaveUtils::text(captions[i]), "HelveticaNeue", 20);
        caption->setPosition(xs[i], 150);
        addChild(caption);
    }
    helpButton = SlaveUtils::addHelpButton(this, shared::bind(&HelpWindow::onMenuClick, this));
    table = engine::TableView::create(this, kTableSize);
    table->setDirection(engine::ScrollDirection::Vertical);
    table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    // The table does not listen for touches itself; the window's touch handlers pass them on to
    // it.
    table->setTouchEnabled(false);
    table->setDelegate(this);
    table->setPosition(-440, -265);
    addChild(table);
    scrollBar = ScrollBar::createAssociative(table);
    // The table spans -440 to 420, so the bar stands 10 to its right, and its y is the table's
    // middle: -265 + 195 = -70.
    scrollBar->setPosition(430, table->getPositionY() + kTableSize.height / 2);
    addChild(scrollBar);
    dal::gSlave->rescueEvent.attach(shared::bind_observer(&HelpWindow::onSlaveRescue, this, observer));
    dal::gSlave->rescueListEvent.attach(shared::bind_observer(&HelpWindow::onSlaveRescueList, this, observer));
    return true;
}

void HelpWindow::onEnter() {
    BigWindow::onEnter();
    dal::gSlave->slaveRescueList();
}

void HelpWindow::onExit() {
    BigWindow::onExit();
    // Skipped when the scene itself is going away, as a new window would then have no place to
    // open in.
    if (SlaveUtils::sceneStays()) SlaveWindow::open();
}

bool HelpWindow::onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    table->onTouchBegan(touch, event);
    // Claims the touch whatever the table answers, so that the later move, end and cancel calls
    // arrive here and can be forwarded.
    return true;
}

void HelpWindow::onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) { table->onTouchMoved(touch, event); }

void HelpWindow::onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) { table->onTouchEnded(touch, event); }

void HelpWindow::onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) {
    table->onTouchCancelled(touch, event);
}

unsigned HelpWindow::cellCount(engine::TableView*) { return static_cast<unsigned>(dal::gSlave->rescues.size()); }

engine::Size HelpWindow::tableCellSize(engine::TableView*) { return kCellSize; }

engine::TableCell* HelpWindow::cellAt(engine::TableView* view, unsigned index) {
    // The cast also yields null when no cell is waiting for reuse, and then a new one is made
    // below.
    if (auto* reused = dynamic_cast<HelpItemCell*>(view->dequeueCell())) {
        reused->updateCell(index);
        return reused;
    }
    return HelpItemCell::create(index);
}

void HelpWindow::cellTouched(engine::TableView*, engine::TableCell* cell) {
    engine::log("cell touched at index: %i", static_cast<int>(cell->getIndex()));
}

void HelpWindow::scrollViewDidScroll(engine::ScrollView*) {
    // The table gets its delegate before init creates the bar, so a scroll callback in between can
    // find the pointer still null.
    if (scrollBar && scrollBar->isVisible()) {
        scrollBar->refresh();
        scrollBar->updataPos();
    }
}

void HelpWindow::onSlaveRescueList() { GameUtils::scrollPanelReloadDataWithPrePos(table, true); }

void HelpWindow::onSlaveRescue(std::uint8_t result) {
    if (result == 0) {
        // Closing can release the window, so it is kept alive until this method has returned.
        shared::Retainer keep(this);
        closeWindow(true);
        return;
    }
    // Messages are placed by result code, 1 to 5; place 0 is null because success has been handled
    // above.
    SlaveUtils::toastFor(result, {nullptr, "slave_friend_free", "slave_help_level_max7", "slave_friend_help_cdTime",
                                  "slave_friend_fight", "slave_help_not_guild"});
}

void HelpWindow::onMenuClick(engine::Object*) {
    // The help:: prefix is needed: plain HelpWindow means this class here.
    help::HelpWindow::open(help::HELP_SLAVE_RESCUE);
    playClickSound();
}

}  // namespace ui::slave
