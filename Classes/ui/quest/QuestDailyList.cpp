/*
 * Shows the entries of dal::gDaily as a vertical table with a scroll bar and column headers. The
 * list is its own data source and delegate: the table asks it for the count, the size and the
 * cells, and scrolling moves the bar. The table is registered for touches by hand in onEnter and
 * removed in onExit. A go click in a row comes back through callBackFun, which runs the leave
 * handler.
 */
#include "ui/quest/QuestDailyList.h"

#include <utility>

#include "GameUtils.h"
#include "dal/Daily.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/TableView.h"
#include "engine/TouchDispatcher.h"
#include "ui/ScrollBar.h"
#include "ui/quest/DailyCell.h"

namespace ui::quest {

namespace {

constexpr int kTouchPriority = -128;
constexpr float kTableWidth = 645;
constexpr float kHeaderY = 430;

}  // namespace

QuestDailyList* QuestDailyList::create(shared::function<void()> leaveHandler) {
    auto* list = new QuestDailyList();
    if (!list->init(std::move(leaveHandler))) {
        delete list;
        return nullptr;
    }
    return engine::autoreleased(list);
}

bool QuestDailyList::init(shared::function<void()> leaveHandler) {
    if (!engine::Layer::init()) return false;
    leave = std::move(leaveHandler);
    tableView = engine::TableView::create(this, engine::Size(kTableWidth, 408));
    tableView->setDelegate(this);
    tableView->setDirection(engine::ScrollDirection::Vertical);
    tableView->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    tableView->setTouchMode(engine::TouchMode::OneByOne);
    tableView->setAnchorPoint(engine::Point(0, 0.5f));
    // Left off because onEnter registers the table with the dispatcher itself, at kTouchPriority.
    tableView->setTouchEnabled(false);
    addChild(tableView);
    scrollBar = ScrollBar::createAssociative(tableView);
    scrollBar->setPositionX(tableView->getPositionX() + kTableWidth - 5);
    addChild(scrollBar);
    addHeader("quest.daily.event", 110);
    addHeader("quest.daily.progress", 110 + 225);
    addHeader("quest.daily.add", 110 + 225 + 110);
    // Comes after the table and the scroll bar are created, because it uses both without a check.
    onUpdate();
    return true;
}

void QuestDailyList::addHeader(const char* key, float x) {
    engine::Label* header = engine::Label::create(GameUtils::getLocalizedString(key), "HelveticaNeue-Bold", 20);
    header->setPosition(x, kHeaderY);
    addChild(header);
}

void QuestDailyList::onEnter() {
    engine::Layer::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(tableView, kTouchPriority, false);
}

void QuestDailyList::onExit() {
    // Undoes onEnter, so the dispatcher keeps no registration for a table that has left the stage.
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(tableView);
    engine::Layer::onExit();
}

void QuestDailyList::onUpdate() {
    // The row count is read live from dal::gDaily, so a change to the entries needs this reload;
    // the bar is refreshed after it.
    tableView->reloadData();
    scrollBar->refresh();
}

void QuestDailyList::callBackFun() {
    // Leaving closes the quest window and destroys this list: run a copy.
    const shared::function<void()> handler = std::move(leave);
    if (handler) handler();
}

void QuestDailyList::scrollViewDidScroll(engine::ScrollView*) {
    // The delegate is set before the bar exists, so a scroll callback during init can find it
    // null.
    if (scrollBar && scrollBar->isVisible()) scrollBar->updataPos();
}

unsigned QuestDailyList::cellCount(engine::TableView*) { return static_cast<unsigned>(dal::gDaily->entries.size()); }

engine::Size QuestDailyList::tableCellSize(engine::TableView*) { return engine::Size(kTableWidth, 66); }

engine::TableCell* QuestDailyList::cellAt(engine::TableView* table, unsigned index) {
    // cellAt hands out only DailyCell objects, so the cast holds. A reused cell takes new data and
    // keeps the handler bound when it was created.
    if (auto* cell = static_cast<DailyCell*>(table->dequeueCell())) {
        cell->updateCell(index);
        return cell;
    }
    DailyCell* cell = DailyCell::create(index);
    if (cell) cell->setBeforeOpenHandler(shared::bind(&QuestDailyList::callBackFun, this));
    return cell;
}

}  // namespace ui::quest
