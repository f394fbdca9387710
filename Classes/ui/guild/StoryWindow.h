/*
 * Declares the chronicle window, which is at once the table's data source and its delegate. The
 * table calls back into it for rows and scrolling, while onEnter and onExit bound the time in
 * which it listens for guild events and touches.
 */
#pragma once

#include <memory>

#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class TableView;
}
namespace ui {
class ScrollBar;
}

namespace ui::guild {

// The guild's chronicle, newest first; it redraws on every chronicle event.
class StoryWindow : public BaseWindow, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static StoryWindow* open();
    static StoryWindow* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    engine::TableView* getTableView() const { return tableView; }

private:
    void onStory();

    // Created in init, so it exists before onEnter registers and reloads it.
    engine::TableView* tableView = nullptr;
    ScrollBar* scrollBar = nullptr;
    // True while the dispatcher holds the table as a handler.
    bool touchRegistered = false;
    // Null outside the span from onEnter to onExit.
    std::unique_ptr<shared::AutoObserver> enterObserver;
};

}  // namespace ui::guild
