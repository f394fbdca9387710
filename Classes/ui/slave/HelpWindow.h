/*
 * Declares a window that is its own table's data source and delegate, so the table calls back into
 * it for counts, sizes, cells and scrolling. Touches reach the window first and are handed on to
 * the table. The table asks for cells by index, and the rows come from the shared slave data
 * rather than from a copy held here.
 */
#pragma once

#include <cstdint>

#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "shared/AutoObserver.h"
#include "ui/BigWindow.h"

namespace engine {
class TableView;
}

namespace ui {
class Button;
class ScrollBar;
}  // namespace ui

namespace ui::slave {

// The rescue requests: captured friends and guild mates with the masters who hold them. Leaving
// it while the scene stays brings a new slave window.
class HelpWindow : public BigWindow, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static HelpWindow* open();
    static HelpWindow* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    // Called when the list arrives, which can be well after the window has opened.
    void onSlaveRescueList();
    void onSlaveRescue(std::uint8_t result);
    void onMenuClick(engine::Object* sender);

    engine::TableView* getTable() const { return table; }
    Button* getHelpButton() const { return helpButton; }

private:
    // Null until init has run; the touch overrides use it without a check, so they need a finished
    // init.
    engine::TableView* table = nullptr;
    ScrollBar* scrollBar = nullptr;
    Button* helpButton = nullptr;
    // Passed to bind_observer along with this for both rescue events.
    shared::AutoObserver observer;
};

}  // namespace ui::slave
