#pragma once

#include <memory>

#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class TableView;
}

namespace ui::guild::story {

// The player's own fights in the guild battle, won or lost, newest as the server lists them.
class HistoryWindow : public BaseWindow, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static HistoryWindow* open();
    static HistoryWindow* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    unsigned cellCount(engine::TableView* table) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;

    void onStory();
    engine::TableView* getTableView() const { return tableView; }

private:
    engine::TableView* tableView = nullptr;
    bool touchRegistered = false;
    // Made on entry and ended on exit, so a re-entry attaches its handler once.
    std::unique_ptr<shared::AutoObserver> observer;
};

}  // namespace ui::guild::story
