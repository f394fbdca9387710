/*
 * Builds a vertical table with a scroll bar and links the two: touches on the node go to the
 * table, and the table's scroll callback moves the bar. addTable has to run before touches arrive,
 * as the touch methods use tableView directly.
 */
#include "ui/ScrollingTable.h"

#include "engine/Layer.h"
#include "engine/TableView.h"
#include "ui/BaseWindow.h"
#include "ui/BigWindow.h"
#include "ui/ScrollBar.h"
#include "ui/guild/GuildUtils.h"

namespace ui {

// Returns true whatever the table answers, so that the later events of the touch also come here to
// be forwarded.
template <class Base>
bool ScrollingTable<Base>::onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    tableView->onTouchBegan(touch, event);
    return true;
}

template <class Base>
void ScrollingTable<Base>::onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    tableView->onTouchMoved(touch, event);
}

template <class Base>
void ScrollingTable<Base>::onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    tableView->onTouchEnded(touch, event);
}

template <class Base>
void ScrollingTable<Base>::onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) {
    tableView->onTouchCancelled(touch, event);
}

template <class Base>
void ScrollingTable<Base>::scrollViewDidScroll(engine::ScrollView*) {
    guild::GuildUtils::followScroll(scrollBar);
}

template <class Base>
void ScrollingTable<Base>::addTable(const engine::Size& size, const engine::Point& origin, float barX) {
    tableView = engine::TableView::create(this, size);
    tableView->setDirection(engine::ScrollDirection::Vertical);
    tableView->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    tableView->setDelegate(this);
    // The table would otherwise receive a touch twice, directly and through this node.
    tableView->setTouchEnabled(false);
    tableView->setPosition(origin);
    this->addChild(tableView);
    // The bar reads the table's direction and sizes while it is created, so the table is set up
    // first.
    scrollBar = ScrollBar::createAssociative(tableView);
    scrollBar->setPositionX(barX);
    this->addChild(scrollBar);
}

// The method bodies are in this source file, so a further base class needs its own line here to
// link.
template class ScrollingTable<engine::Layer>;
template class ScrollingTable<BaseWindow>;
template class ScrollingTable<BigWindow>;

}  // namespace ui
