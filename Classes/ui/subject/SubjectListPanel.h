/*
 * Declares a scrolling list layer that acts as both data source and delegate of its own table, so
 * the table asks this object for row counts, sizes and cells and hands scrolls, highlights and
 * touches back to it. A choice leaves the panel through a single handler, which receives the event
 * record itself. The owner installs that handler after create().
 */
#pragma once

#include "engine/Layer.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"

namespace entities {
struct SubjectTpl;
}
namespace engine {
class TableView;
}
namespace ui {
class ScrollBar;
}

namespace ui::subject {

class SubjectNameCell;

// The list of the server's events; a touched opened event goes to the select handler.
class SubjectListPanel : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    using SelectHandler = shared::function<void(entities::SubjectTpl*)>;

    static SubjectListPanel* create();
    ~SubjectListPanel() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    engine::Size cellSizeAt(engine::TableView* table, unsigned index) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    void cellHighlight(engine::TableView* table, engine::TableCell* cell) override;
    void cellUnhighlight(engine::TableView* table, engine::TableCell* cell) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;

    void setSelectHandler(const SelectHandler& handler);
    void uiUpdate();
    void onClick(SubjectNameCell* cell);

    engine::TableView* getTable() const { return table; }
    int getSelectedIndex() const { return selectedIndex; }

private:
    engine::TableView* table = nullptr;
    ScrollBar* scrollBar = nullptr;
    SubjectNameCell* selectedCell = nullptr;
    // Starts at -1, which no row can have because the table numbers its rows with unsigned
    // indexes; check for it before using the value as an index.
    int selectedIndex = -1;
    SelectHandler selectHandler;
    shared::AutoObserver observer;
};

}  // namespace ui::subject
