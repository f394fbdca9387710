#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ScrollView.h"

namespace engine {

class TableCell;
class TableLayout;
class TableViewDataSource;
class TableViewDelegate;

enum class TableFillOrder { TopDown, BottomUp };

// A scroll view in one direction whose container holds only the cells that can be seen,
// recycling those that leave the view.
class TableView : public ScrollView {
public:
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);
    TableView();
    ~TableView() override;
    bool initWithViewSize(const Size& viewSize, Node* container) override;

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return tableDelegate_; }
    void setVerticalFillOrder(TableFillOrder order);
    TableFillOrder getVerticalFillOrder() const { return fillOrder_; }

    void reloadData();
    TableCell* visibleCellAt(unsigned index) const;
    TableCell* dequeueCell();
    void refreshCellAt(unsigned index);

    // Test reads: visible indices in order, cells the data source made versus took from the free list.
    std::vector<unsigned> visibleIndices() const;
    int cellsCreated() const { return cellsCreated_; }
    int cellsDequeued() const { return cellsDequeued_; }
    int reloadCount() const { return reloadCount_; }

    bool onTouchBegan(Touch* touch, TouchEvent* event) override;
    void onTouchMoved(Touch* touch, TouchEvent* event) override;
    void onTouchEnded(Touch* touch, TouchEvent* event) override;
    void onTouchCancelled(Touch* touch, TouchEvent* event) override;
    void onExit() override;

protected:
    void didScroll() override;

private:
    bool isVertical() const;
    void rebuildLayout();
    void updateCells();
    void recycle(TableCell* cell);
    void recycleAll();
    void fillCell(unsigned index);
    void takeOffFreeList(TableCell* cell);
    void placeCell(TableCell* cell, unsigned index);
    TableCell* cellUnder(Touch* touch) const;
    void setTouchedCell(TableCell* cell);
    void unhighlightTouchedCell();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    TableFillOrder fillOrder_ = TableFillOrder::BottomUp;
    std::unique_ptr<TableLayout> layout_;
    std::vector<Size> cellSizes_;
    std::map<unsigned, TableCell*> cellsUsed_;  // retained
    std::vector<TableCell*> cellsFree_;         // retained, oldest first
    TableCell* lastDequeued_ = nullptr;
    TableCell* touchedCell_ = nullptr;          // retained while a tap may still land on it
    bool updating_ = false;
    int cellsCreated_ = 0;
    int cellsDequeued_ = 0;
    int reloadCount_ = 0;
};

}  // namespace engine
