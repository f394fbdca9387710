/*
 * Checks how a table view places cells of differing sizes, keeps just the visible ones as
 * children, reuses cells while scrolling and reports taps. Rows is both data source and delegate:
 * the table asks it for sizes and cells, and it writes each delegate call into events as text, so
 * tests can compare the order of calls. makeTable() connects the two and loads the table once.
 * Vertical positions grow upwards, so a table showing its top row has a negative offset when the
 * content is higher than the view.
 */
#include <string>
#include <vector>

#include "engine/TableCell.h"
#include "engine/TableView.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "WidgetSceneFixture.h"
#include "testing/WidgetHooks.h"

using namespace engine;
namespace hooks = engine::testing;

namespace {

// Rows of given heights (widths for horizontal tables); the table-wide size is deliberately wrong.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    // Inside the initializer std::move(extents) means the parameter, which hides the member of the
    // same name.
    explicit Rows(std::vector<float> extents) : extents(std::move(extents)) {}
    unsigned cellCount(TableView*) override { return static_cast<unsigned>(extents.size()); }
    // A layout that used this size instead of cellSizeAt() would miss every expected position.
    Size tableCellSize(TableView*) override { return Size(999, 999); }
    // The extent is a width in a horizontal table and a height in a vertical one; the other side
    // is fixed.
    Size cellSizeAt(TableView* table, unsigned i) override {
        const bool horizontal = table->getDirection() == ScrollDirection::Horizontal;
        return horizontal ? Size(extents[i], 50) : Size(200, extents[i]);
    }
    // dequeueCell() gives null while no cell is free, and then a new one is made. The index is not
    // set here, so the table has to assign it before the events can report it.
    TableCell* cellAt(TableView* table, unsigned) override {
        TableCell* cell = table->dequeueCell();
        return cell ? cell : TableCell::create();
    }
    void cellTouched(TableView*, TableCell* c) override { events.push_back("touched " + std::to_string(c->getIndex())); }
    void cellHighlight(TableView*, TableCell* c) override { events.push_back("highlight " + std::to_string(c->getIndex())); }
    void cellUnhighlight(TableView*, TableCell* c) override { events.push_back("unhighlight " + std::to_string(c->getIndex())); }
    void cellWillRecycle(TableView*, TableCell* c) override { events.push_back("recycle " + std::to_string(c->getIndex())); }

    std::vector<float> extents;
    std::vector<std::string> events;
};

class TableViewTest : public WidgetSceneFixture {
protected:
    TableView* makeTable(Rows& rows, ScrollDirection direction, TableFillOrder order, Size view = Size(200, 100)) {
        TableView* table = TableView::create(&rows, view);
        table->setDirection(direction);
        table->setVerticalFillOrder(order);
        table->setDelegate(&rows);
        table->setPosition(Point(0, 0));
        scene->addChild(table);
        // Comes after direction, fill order and delegate are set, so the first layout already uses
        // them. It counts as the first reload in reloadCount().
        table->reloadData();
        return table;
    }
};

TEST_F(TableViewTest, PerIndexSizesPlaceTheCells) {
    // The heights 10, 30 and 20 add up to 60. From the top down, cell 0 starts at 60 - 10 = 50,
    // cell 1 at 20 and cell 2 at 0; from the bottom up they start at 0, 10 and 40. Across the
    // direction the content takes the view's 500.
    const struct {
        ScrollDirection direction;
        TableFillOrder order;
        Size content;
        std::vector<Point> origins;  // of cells 0 to 2, all visible through a large view
    } cases[] = {
        {ScrollDirection::Vertical, TableFillOrder::TopDown, {500, 60}, {{0, 50}, {0, 20}, {0, 0}}},
        {ScrollDirection::Vertical, TableFillOrder::BottomUp, {500, 60}, {{0, 0}, {0, 10}, {0, 40}}},
        {ScrollDirection::Horizontal, TableFillOrder::TopDown, {60, 500}, {{0, 0}, {10, 0}, {40, 0}}},
    };
    for (const auto& c : cases) {
        Rows rows({10, 30, 20});
        TableView* table = makeTable(rows, c.direction, c.order, Size(500, 500));
        EXPECT_EQ(table->getContentSize(), c.content);
        ASSERT_EQ(hooks::visibleIndices(table), (std::vector<unsigned>{0, 1, 2}));
        for (unsigned i = 0; i < 3; ++i) {
            EXPECT_EQ(hooks::cellAt(table, i)->getPosition(), c.origins[i]) << "cell " << i;
            EXPECT_EQ(hooks::cellAt(table, i)->getContentSize(), rows.cellSizeAt(table, i));
        }
        // Each case builds its own table, so the previous one leaves the scene first.
        scene->removeChild(table);
    }
}

TEST_F(TableViewTest, TopDownReloadShowsTheTopAndScrollingRecyclesCells) {
    Rows rows(std::vector<float>(10, 40));  // 400 high in a 100-high view
    TableView* table = makeTable(rows, ScrollDirection::Vertical, TableFillOrder::TopDown);
    // The top is shown at view height minus content height: 100 - 400 = -300.
    EXPECT_EQ(table->getContentOffset(), Point(0, -300));
    EXPECT_EQ(hooks::visibleIndices(table), (std::vector<unsigned>{0, 1, 2}));
    EXPECT_EQ(table->cellsCreated(), 3);

    // An offset of -y shows content from y to y + 100, and row i spans 360 - 40i to 400 - 40i. At
    // -260 that is 260 to 360, so row 0, which starts at 360, only touches the edge and is left
    // out. At -190 the range 190 to 290 cuts rows 2 and 5, so four rows are visible at once.
    const struct { float offsetY; std::vector<unsigned> visible; } cases[] = {
        {-260, {1, 2, 3}},
        {-200, {2, 3, 4}},
        {-190, {2, 3, 4, 5}},
        {0, {7, 8, 9}},
    };
    for (const auto& c : cases) {
        hooks::scrollTo(table, Point(0, c.offsetY));
        EXPECT_EQ(hooks::visibleIndices(table), c.visible) << "offset " << c.offsetY;
    }
    // Only the first screenful and one extra row were ever made; the rest came off the free list.
    EXPECT_EQ(table->cellsCreated(), 4);
    EXPECT_GT(table->cellsDequeued(), 0);
    // Recycled cells leave the container, so its children are just the three visible rows.
    EXPECT_EQ(table->getContainer()->childCount(), 3u);

    rows.events.clear();
    table->reloadData();
    EXPECT_EQ(table->reloadCount(), 2);
    EXPECT_EQ(table->getContentOffset(), Point(0, -300));
    // A reload gives back the cells on screen, in index order, before it shows the top again.
    EXPECT_EQ(rows.events, (std::vector<std::string>{"recycle 7", "recycle 8", "recycle 9"}));
    EXPECT_EQ(hooks::visibleIndices(table), (std::vector<unsigned>{0, 1, 2}));
    // Row 5 exists in the data but has no cell while it is out of view.
    EXPECT_EQ(hooks::cellAt(table, 5), nullptr);
}

TEST_F(TableViewTest, ShortTopDownContentIsPinnedToTheTop) {
    Rows rows({30, 30});
    TableView* table = makeTable(rows, ScrollDirection::Vertical, TableFillOrder::TopDown);
    // Content of 60 in a view of 100 is lifted by 100 - 60 = 40, so the top edge of cell 0 lands
    // at 30 + 30 + 40 = 100.
    EXPECT_EQ(table->getContentOffset(), Point(0, 40));
    EXPECT_EQ(hooks::cellAt(table, 0)->convertToWorldSpace(Point(0, 30)), Point(0, 100));
}

TEST_F(TableViewTest, TapUnhighlightsBeforeTouchedAndADragTouchesNothing) {
    Rows rows(std::vector<float>(10, 40));
    TableView* table = makeTable(rows, ScrollDirection::Vertical, TableFillOrder::TopDown);
    ASSERT_TRUE(hooks::tapCell(table, 1));
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight 1", "unhighlight 1", "touched 1"}));

    rows.events.clear();
    // At offset -300 this point is at 370 in the content, inside row 0. The move of 15 is beyond
    // the 10 points that still pass for a tap.
    down({100, 70});
    move({100, 85});
    up({100, 85});
    EXPECT_EQ(rows.events.front(), "highlight 0");
    EXPECT_EQ(rows.events[1], "unhighlight 0");
    // Scrolling may add recycle entries after the first two, so the rest is searched instead of
    // compared as a whole.
    for (const std::string& e : rows.events) EXPECT_EQ(e.find("touched"), std::string::npos) << e;

    EXPECT_FALSE(hooks::tapCell(table, 9));  // not visible
}

}  // namespace
