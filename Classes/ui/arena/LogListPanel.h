/*
 * Declares a layer that feeds its own table: it is passed to TableView as data source and
 * delegate, so it must stay alive as long as the table asks it for rows.
 */
#pragma once

#include "engine/Layer.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "shared/AutoObserver.h"

namespace engine {
class TableView;
}

namespace ui::arena {

// The table of the arena's fight log, following the log event while open.
class LogListPanel : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static LogListPanel* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void refreshList();

    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;

    engine::TableView* getTableView() const { return tableView; }

private:
    shared::AutoObserver observer;
    engine::TableView* tableView = nullptr;
    // True between onEnter and onExit, while the table's touch handler is registered.
    bool touchRegistered = false;
};

}  // namespace ui::arena
