/*
 * Declares a layer that is both data source and delegate of its own table, which calls back into
 * it for row count, size, content and scrolling.
 */
#pragma once

#include "engine/Layer.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "shared/AutoObserver.h"

namespace engine {
class TableView;
}
namespace ui {
class ScrollBar;
}

namespace ui::sign {

// The seven day rows, redrawn from the sign-in service's state.
class SignRecordList : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    // Fixes the number of rows whatever the service holds; cellAt relies on it to stay within days
    // 1 to 7.
    static constexpr unsigned kDays = 7;

    static SignRecordList* create();
    ~SignRecordList() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    unsigned cellCount(engine::TableView* table) override;

    // Needs the table, so init must have succeeded first.
    void refreshStatus();
    engine::TableView* getTable() const { return table; }

private:
    engine::TableView* table = nullptr;
    // Stays null when the bar cannot be created, so it is tested before use.
    ScrollBar* scrollBar = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::sign
