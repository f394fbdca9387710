/*
 * Declares the guild wars window, which acts as data source and delegate for its own table and
 * reports a constant row count instead of reading guild data.
 */
#pragma once

#include <array>

#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "ui/BigWindow.h"

namespace engine {
class TableView;
}

namespace ui {
class Button;
class ScrollBar;
}  // namespace ui

namespace ui::guild {

// An unfinished guild wars window: ten empty rows and buttons that are never shown. Nothing
// opens it yet.
class WarsWindow : public BigWindow, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    // Ten rows of 56 make 560, more than the 385 high view, so the table scrolls.
    static constexpr unsigned kRows = 10;

    static WarsWindow* open();
    static WarsWindow* create();
    bool init() override;
    void onEnter() override;
    void closeWindow(bool playSound) override;

    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;

    engine::TableView* getTableView() const { return tableView; }
    const std::array<Button*, 6>& getButtons() const { return buttons; }

private:
    // Filled in init; the size must match the list of frame names there.
    std::array<Button*, 6> buttons{};
    // Null until the first onEnter, so getTableView can return null on a window that was created
    // but not yet shown.
    engine::TableView* tableView = nullptr;
    ScrollBar* scrollBar = nullptr;
};

}  // namespace ui::guild
