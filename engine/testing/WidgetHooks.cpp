/*
 * Gives tests direct handles on menus, edit boxes, scroll views and tables. Most hooks forward to
 * the widget itself, while tapCell goes through the touch dispatcher and so meets whatever else
 * handles touches there.
 */
#include "testing/WidgetHooks.h"

#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/TableCell.h"
#include "engine/TableView.h"
#include "engine/TouchDispatcher.h"

namespace engine::testing {

namespace {

// Well away from the ids tests give their own fingers.
constexpr int kTapTouchId = 9001;

}  // namespace

void activate(MenuItem* item) { item->activate(); }

void typeText(EditBox* box, const std::string& text) { box->typeText(text); }

void finishEditing(EditBox* box, bool withReturn) { box->finishEditing(withReturn); }

void scrollTo(ScrollView* view, const Point& offset) { view->setContentOffset(offset); }

std::vector<unsigned> visibleIndices(TableView* table) { return table->visibleIndices(); }

TableCell* cellAt(TableView* table, unsigned index) { return table->visibleCellAt(index); }

// True means only that the tap was sent; the dispatcher's reports are dropped, so it does not show
// that the cell reacted.
bool tapCell(TableView* table, unsigned index) {
    TableCell* cell = table->visibleCellAt(index);
    if (!cell) {
        log("tapCell: cell %u is not visible", index);
        return false;
    }
    const Size& size = cell->getContentSize();
    // The centre is taken in the cell's own space, (100, 40) for a 200 by 80 cell, and then
    // converted.
    const Point centre = cell->convertToWorldSpace(Point(size.width / 2, size.height / 2));
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    dispatcher->touchBegan(kTapTouchId, centre);
    dispatcher->touchEnded(kTapTouchId, centre);
    return true;
}

}  // namespace engine::testing
