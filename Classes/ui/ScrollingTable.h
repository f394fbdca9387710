#pragma once

#include "engine/Types.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"

namespace engine {
class ScrollView;
class TableView;
class Touch;
class TouchEvent;
}  // namespace engine

namespace ui {

class ScrollBar;

// A layer or window showing one top-down table with its scroll bar: the node takes the touches
// and hands them to the table, and the bar, where there is one, follows the scrolling. Made for
// engine::Layer, ui::BaseWindow and ui::BigWindow.
template <class Base>
class ScrollingTable : public Base, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    engine::TableView* getTableView() const { return tableView; }

protected:
    // The table of that size with its lower left corner at origin, its bar at barX.
    void addTable(const engine::Size& size, const engine::Point& origin, float barX);

    engine::TableView* tableView = nullptr;
    ScrollBar* scrollBar = nullptr;
};

}  // namespace ui
