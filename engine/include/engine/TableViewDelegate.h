#pragma once

#include "engine/ScrollViewDelegate.h"

namespace engine {

class TableCell;
class TableView;

// Taps on cells and cell recycling; also the table's scroll-view delegate.
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void cellTouched(TableView* table, TableCell* cell) { (void)table; (void)cell; }
    virtual void cellHighlight(TableView* table, TableCell* cell) { (void)table; (void)cell; }
    virtual void cellUnhighlight(TableView* table, TableCell* cell) { (void)table; (void)cell; }
    virtual void cellWillRecycle(TableView* table, TableCell* cell) { (void)table; (void)cell; }
};

}  // namespace engine
