#pragma once

#include "engine/Types.h"

namespace engine {

class TableCell;
class TableView;

// What a table shows: how many cells, their sizes, and each cell (new or dequeued and refilled).
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual unsigned cellCount(TableView* table) = 0;
    virtual Size tableCellSize(TableView* table) { (void)table; return Size(0, 0); }
    // Wins over the table-wide size for layout.
    virtual Size cellSizeAt(TableView* table, unsigned index) { (void)index; return tableCellSize(table); }
    virtual TableCell* cellAt(TableView* table, unsigned index) = 0;
};

}  // namespace engine
