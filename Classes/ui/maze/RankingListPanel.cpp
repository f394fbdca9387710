/*
 * Fills a scrolling table with the ranking of one maze, reading the ranks from dal::gMaze each
 * time and keeping no copy. A ranking event or entering the scene leads to refreshList, which
 * reloads the table; the table then asks cellCount and cellAt for its rows. Rows stand for places
 * and not for list entries, so the ranks need not be sorted or complete.
 */
#include "ui/maze/RankingListPanel.h"

#include <algorithm>

#include "dal/Maze.h"
#include "engine/Director.h"
#include "engine/TableView.h"
#include "engine/TouchDispatcher.h"
#include "entities/MazeInfo.h"
#include "ui/BaseWindow.h"
#include "ui/ScrollBar.h"
#include "ui/maze/TableCell.h"

namespace ui::maze {

namespace {

const engine::Size kViewSize(530, 290);
const engine::Size kRowSize(530, 60);

const entities::MazeInfo& recordOf(entities::MazeType type) {
    return type == entities::MAZE_TYPE_1 ? *dal::gMaze->maze1 : *dal::gMaze->maze2;
}

}  // namespace

RankingListPanel* RankingListPanel::createWithMazeType(entities::MazeType type) {
    auto* panel = new RankingListPanel();
    if (!panel->initWithMazeType(type)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

// Places 1, 2 and 5 give 5 rows, with 3 and 4 empty; no ranks give 0 rows.
std::uint16_t RankingListPanel::rowCount(entities::MazeType type) {
    std::uint16_t highest = 0;
    for (const entities::MazeRankPlayerInfo& rank : recordOf(type).ranks) highest = std::max(highest, rank.place);
    return highest;
}

bool RankingListPanel::initWithMazeType(entities::MazeType type) {
    if (!engine::Layer::init()) return false;
    mazeType = type;
    tableView = engine::TableView::create(this, kViewSize);
    tableView->setDirection(engine::ScrollDirection::Vertical);
    tableView->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    tableView->setDelegate(this);
    // The table's own touch handling is off because onEnter registers it with the window's touch
    // priority.
    tableView->setTouchEnabled(false);
    addChild(tableView);
    scrollBar = ScrollBar::createAssociative(tableView);
    scrollBar->setPosition(525, 0);
    addChild(scrollBar);
    dal::gMaze->mazeRankEvent.attach(shared::bind_observer(&RankingListPanel::refreshList, this, observer));
    return true;
}

void RankingListPanel::onEnter() {
    engine::Layer::onEnter();
    // Catches up with ranks that changed while the panel was off the scene.
    refreshList(mazeType);
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(tableView, BaseWindow::kTouchPriority,
                                                                             true);
}

void RankingListPanel::onExit() {
    // Pairs with the registration in onEnter; without it the dispatcher would keep a handler for a
    // table no longer on the scene.
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(tableView);
    engine::Layer::onExit();
}

void RankingListPanel::refreshList(entities::MazeType type) {
    // The event is raised for either maze, and the other one's ranks do not concern this table.
    if (type != mazeType) return;
    tableView->reloadData();
    scrollBar->refresh();
}

void RankingListPanel::scrollViewDidScroll(engine::ScrollView*) {
    // The table gets its delegate before the bar is created, so a scroll reported in between finds
    // it null.
    if (scrollBar && scrollBar->isVisible()) scrollBar->updataPos();
}

void RankingListPanel::scrollViewDidZoom(engine::ScrollView*) {}

unsigned RankingListPanel::cellCount(engine::TableView*) { return rowCount(mazeType); }

engine::Size RankingListPanel::tableCellSize(engine::TableView*) { return kRowSize; }

engine::TableCell* RankingListPanel::cellAt(engine::TableView* table, unsigned index) {
    // Rows count from 0 and places from 1, so row 0 looks for place 1.
    const auto place = std::uint16_t(index + 1);
    const auto& ranks = recordOf(mazeType).ranks;
    auto row = std::find_if(ranks.begin(), ranks.end(), [place](const auto& rank) { return rank.place == place; });
    const std::string name = row == ranks.end() ? std::string() : row->name;
    const std::uint16_t step = row == ranks.end() ? 0 : row->floor;
    // A reused cell still holds its former row, so place, name and step are all set again, even
    // for an empty row.
    auto* cell = static_cast<TableCell*>(table->dequeueCell());
    if (cell)
        cell->setCellData(place, name, step);
    else
        cell = TableCell::creatWithContent(place, name, step);
    return cell;
}

}  // namespace ui::maze
