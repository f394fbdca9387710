/*
 * Shows a long run of cells while keeping just those that overlap the viewport in the container.
 * Sizes come from the data source when the layout is rebuilt; after that a scroll change reaches
 * didScroll, and updateCells recycles the cells that left and fills the indices that came into
 * view. A cell's reference passes from the used map to the free list on recycling, and from there
 * to the autorelease pool on dequeuing. The cell under a touch is held by a separate reference, so
 * it outlives a recycle during the touch.
 */
#include "engine/TableView.h"

#include <algorithm>

#include "TableLayout.h"
#include "engine/Log.h"
#include "engine/TableCell.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "engine/Touch.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    auto* table = new TableView();
    // The data source goes in before init, because init builds the layout and asks it for the cell
    // count and sizes.
    table->setDataSource(dataSource);
    if (!table->initWithViewSize(viewSize, container)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    return table;
}

TableView::TableView() : layout_(std::make_unique<TableLayout>()) {}

TableView::~TableView() {
    setTouchedCell(nullptr);
    for (auto& [index, cell] : cellsUsed_) cell->release();
    for (TableCell* cell : cellsFree_) cell->release();
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    rebuildLayout();
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

// With no cells in use the new order is just stored, and the next rebuildLayout reads it.
void TableView::setVerticalFillOrder(TableFillOrder order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    if (!cellsUsed_.empty()) reloadData();
}

bool TableView::isVertical() const { return getDirection() != ScrollDirection::Horizontal; }

// Without a data source the count is 0 and the content is empty along the scrolling axis. The
// sizes are kept beside the layout because fillCell, placeCell and cellUnder index them later. A
// vertical table 200 wide whose layout totals 120 gets a content size of 200 by 120.
void TableView::rebuildLayout() {
    cellSizes_.clear();
    std::vector<float> extents;
    const unsigned count = dataSource_ ? dataSource_->cellCount(this) : 0;
    for (unsigned i = 0; i < count; ++i) {
        const Size size = dataSource_->cellSizeAt(this, i);
        cellSizes_.push_back(size);
        extents.push_back(isVertical() ? size.height : size.width);
    }
    const bool reversed = isVertical() && fillOrder_ == TableFillOrder::TopDown;
    layout_->build(std::move(extents), reversed);
    const Size& view = getViewSize();
    setContentSize(isVertical() ? Size(view.width, layout_->total()) : Size(layout_->total(), view.height));
}

// The old cells go before the layout is rebuilt: updateCells skips indices that are still in use,
// so cells left there would keep their old content and place.
void TableView::reloadData() {
    ++reloadCount_;
    setTouchedCell(nullptr);
    recycleAll();
    rebuildLayout();
    const bool fromTop = isVertical() && fillOrder_ == TableFillOrder::TopDown;
    // Setting the offset raises did-scroll, which fills the visible cells.
    setContentOffset(fromTop ? Point(0, minOffset().y) : Point(0, 0));
}

// The cells are brought up to date first, so that whatever the base class sets off sees the new
// visible set.
void TableView::didScroll() {
    updateCells();
    ScrollView::didScroll();
}

std::vector<unsigned> TableView::visibleIndices() const {
    std::vector<unsigned> indices;
    for (const auto& [index, cell] : cellsUsed_) indices.push_back(index);
    return indices;
}

TableCell* TableView::visibleCellAt(unsigned index) const {
    auto found = cellsUsed_.find(index);
    return found == cellsUsed_.end() ? nullptr : found->second;
}

// Returns null when nothing is free, and the data source then has to make a cell. The cell
// recycled longest ago is handed out first.
TableCell* TableView::dequeueCell() {
    if (cellsFree_.empty()) return nullptr;
    TableCell* cell = cellsFree_.front();
    cellsFree_.erase(cellsFree_.begin());
    // The free list's reference goes to the pool; the container takes its own when the cell is used.
    cell->autorelease();
    lastDequeued_ = cell;
    return cell;
}

// An index out of view needs nothing here, since it is filled afresh when it scrolls in.
void TableView::refreshCellAt(unsigned index) {
    TableCell* cell = visibleCellAt(index);
    if (!cell) return;
    recycle(cell);
    fillCell(index);
}

void TableView::updateCells() {
    // Recycling and filling call out to the delegate and the data source. If those scroll the
    // table, the nested call returns here instead of changing the used map under the loops below.
    if (updating_) return;
    updating_ = true;
    const Point offset = getContentOffset();
    Node* container = getContainer();
    const bool vertical = isVertical();
    const float scale = vertical ? container->getScaleY() : container->getScaleX();
    const float viewExtent = vertical ? getViewSize().height : getViewSize().width;
    const float shift = vertical ? offset.y : offset.x;
    std::vector<size_t> wanted;
    // Undoes the container's offset and scale to get the visible span in cell coordinates. With an
    // offset of -100, a scale of 2 and a view of 300, the span is 50 to 200. A zero scale cannot
    // be undone, so no cell is wanted and those in use are recycled.
    if (scale != 0) wanted = layout_->cellsMeeting(-shift / scale, (viewExtent - shift) / scale);

    // Leaving cells are collected first because recycle erases from the map being walked. The
    // binary search relies on cellsMeeting returning indices in ascending order.
    std::vector<TableCell*> leaving;
    for (const auto& [index, cell] : cellsUsed_) {
        if (!std::binary_search(wanted.begin(), wanted.end(), static_cast<size_t>(index))) leaving.push_back(cell);
    }
    // Recycling comes before filling, so that the data source can dequeue the cells that have just
    // left.
    for (TableCell* cell : leaving) recycle(cell);
    for (size_t index : wanted) {
        if (!cellsUsed_.count(static_cast<unsigned>(index))) fillCell(static_cast<unsigned>(index));
    }
    updating_ = false;
}

void TableView::recycle(TableCell* cell) {
    // The index is read before reset, as it is the key in the used map. The delegate is told
    // before anything changes, while the cell can still be looked up by its index.
    const unsigned index = cell->getIndex();
    if (tableDelegate_) tableDelegate_->cellWillRecycle(this, cell);
    cellsUsed_.erase(index);
    cellsFree_.push_back(cell);  // takes over the reference the used map held
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
    cell->reset();
}

void TableView::recycleAll() {
    std::vector<TableCell*> cells;
    for (const auto& [index, cell] : cellsUsed_) cells.push_back(cell);
    for (TableCell* cell : cells) recycle(cell);
}

void TableView::fillCell(unsigned index) {
    // The sizes bound the index, since placeCell reads them unchecked.
    if (!dataSource_ || index >= cellSizes_.size()) return;
    // Cleared so that a dequeue made before this request is not counted as reuse for it.
    lastDequeued_ = nullptr;
    TableCell* cell = dataSource_->cellAt(this, index);
    if (!cell) {
        // The index stays out of the used map, so the next updateCells asks for it again if it is
        // still in view.
        log("table view: no cell for index %u", index);
        return;
    }
    if (cell->getParent() && cell->getParent() != getContainer()) {
        log("table view: cell for index %u already has a parent", index);
        return;
    }
    if (cell == lastDequeued_) {
        ++cellsDequeued_;
    } else {
        ++cellsCreated_;
    }
    takeOffFreeList(cell);
    // This is the used map's reference, which recycle later passes on to the free list.
    cell->retain();
    cellsUsed_[index] = cell;
    cell->setIndex(index);
    placeCell(cell, index);
    if (!cell->getParent()) getContainer()->addChild(cell);
}

void TableView::takeOffFreeList(TableCell* cell) {
    // A data source that kept a recycled cell and hands it back without dequeuing it.
    auto found = std::find(cellsFree_.begin(), cellsFree_.end(), cell);
    if (found == cellsFree_.end()) return;
    cellsFree_.erase(found);
    // Autorelease rather than release: the list's reference may be the last one, and fillCell has
    // yet to retain the cell.
    cell->autorelease();
}

void TableView::placeCell(TableCell* cell, unsigned index) {
    const float start = layout_->cellStart(index);
    // With the anchor at zero the position is the cell's low corner, which is what cellStart gives
    // and what cellUnder takes as the rectangle's origin.
    cell->setAnchorPoint(Point(0, 0));
    cell->setContentSize(cellSizes_[index]);
    cell->setPosition(isVertical() ? Point(0, start) : Point(start, 0));
}

// Works in container space, so scrolling and scaling are already accounted for. Rect edges are
// inclusive, so a point on the border of two cells goes to the one met first.
TableCell* TableView::cellUnder(Touch* touch) const {
    const Point local = getContainer()->convertToNodeSpace(touch->getLocation());
    for (const auto& [index, cell] : cellsUsed_) {
        const Size& size = cellSizes_[index];
        const Point origin = cell->getPosition();
        if (Rect(origin.x, origin.y, size.width, size.height).containsPoint(local)) return cell;
    }
    return nullptr;
}

void TableView::setTouchedCell(TableCell* cell) {
    // The new cell is retained before the old one is released, so setting the same cell again
    // cannot destroy it.
    if (cell) cell->retain();
    if (touchedCell_) touchedCell_->release();
    touchedCell_ = cell;
}

void TableView::unhighlightTouchedCell() {
    if (!touchedCell_) return;
    TableCell* cell = touchedCell_;
    // Holds the cell through the delegate call once the field's own reference is dropped. The
    // field is cleared first, so a call back into the table finds no touched cell and does not
    // unhighlight twice.
    cell->retain();
    setTouchedCell(nullptr);
    if (tableDelegate_) tableDelegate_->cellUnhighlight(this, cell);
    cell->release();
}

bool TableView::onTouchBegan(Touch* touch, TouchEvent* event) {
    if (!ScrollView::onTouchBegan(touch, event)) return false;
    setTouchedCell(cellUnder(touch));
    if (touchedCell_ && tableDelegate_) tableDelegate_->cellHighlight(this, touchedCell_);
    return true;
}

void TableView::onTouchMoved(Touch* touch, TouchEvent* event) {
    ScrollView::onTouchMoved(touch, event);
    // Once the touch has become a drag the cell is forgotten, so the end of the touch does not
    // count as a tap.
    if (isTouchMoved()) unhighlightTouchedCell();
}

void TableView::onTouchEnded(Touch* touch, TouchEvent* event) {
    if (touchedCell_ && !isTouchMoved()) {
        TableCell* cell = touchedCell_;
        // Unhighlighting drops the table's touch reference and runs delegate code that may reload
        // the table, so the cell is held until cellTouched has returned. The drag state is tested
        // before the base class handles the end of the touch.
        cell->retain();
        const bool inside = viewRectInWorld().containsPoint(touch->getLocation());
        unhighlightTouchedCell();
        if (inside && tableDelegate_) tableDelegate_->cellTouched(this, cell);
        cell->release();
    }
    ScrollView::onTouchEnded(touch, event);
}

void TableView::onTouchCancelled(Touch* touch, TouchEvent* event) {
    unhighlightTouchedCell();
    ScrollView::onTouchCancelled(touch, event);
}

void TableView::onExit() {
    setTouchedCell(nullptr);
    ScrollView::onExit();
}

}  // namespace engine
