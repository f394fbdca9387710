/*
 * Shows the arena's fight log as a vertical table with the panel itself as data source and
 * delegate. init builds the table and asks for the log; the log event then calls refreshList, and
 * the table gets its rows from dal::gArena through cellCount and cellAt. Touch handling is
 * registered by hand, in onEnter and onExit.
 */
#include "ui/arena/LogListPanel.h"

#include "GameUtils.h"
#include "dal/Arena.h"
#include "engine/Director.h"
#include "engine/TableView.h"
#include "engine/TouchDispatcher.h"
#include "ui/arena/LogCell.h"

namespace ui::arena {

namespace {

const engine::Size kViewSize(520, 230);
const engine::Size kRowSize(520, 60);
constexpr int kTouchPriority = -128;

}  // namespace

LogListPanel* LogListPanel::create() { return engine::createAutoreleased<LogListPanel>(); }

bool LogListPanel::init() {
    if (!engine::Layer::init()) return false;
    tableView = engine::TableView::create(this, kViewSize);
    tableView->setDirection(engine::ScrollDirection::Vertical);
    tableView->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    tableView->setTouchMode(engine::TouchMode::OneByOne);
    tableView->setDelegate(this);
    tableView->setPosition(-255, -130);
    // Off here because onEnter registers the table with the dispatcher itself, at kTouchPriority.
    tableView->setTouchEnabled(false);
    addChild(tableView);
    // Attached before the request below, so an answer that comes at once is not missed.
    dal::gArena->fightLogEvent.attach(shared::bind_observer(&LogListPanel::refreshList, this, observer));
    dal::gArena->csGetFightLogList();
    return true;
}

void LogListPanel::onEnter() {
    engine::Layer::onEnter();
    tableView->reloadData();
    if (!touchRegistered) {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(tableView, kTouchPriority, true);
        touchRegistered = true;
    }
}

void LogListPanel::onExit() {
    // The flag pairs each registration with one removal, so the dispatcher keeps no handler for a
    // table that has left the screen.
    if (touchRegistered) {
        engine::Director::getInstance()->getTouchDispatcher()->removeHandler(tableView);
        touchRegistered = false;
    }
    engine::Layer::onExit();
}

void LogListPanel::refreshList() { GameUtils::scrollPanelReloadDataWithPrePos(tableView, true); }

unsigned LogListPanel::cellCount(engine::TableView*) { return static_cast<unsigned>(dal::gArena->fightLogs.size()); }

engine::Size LogListPanel::tableCellSize(engine::TableView*) { return kRowSize; }

engine::TableCell* LogListPanel::cellAt(engine::TableView* table, unsigned index) {
    // The cast holds because this method hands out only LogCell objects.
    auto* cell = static_cast<LogCell*>(table->dequeueCell());
    if (!cell) cell = LogCell::create();
    if (index < dal::gArena->fightLogs.size()) cell->initWithDataIndex(static_cast<unsigned short>(index));
    return cell;
}

}  // namespace ui::arena
