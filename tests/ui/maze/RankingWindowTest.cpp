/*
 * Checks the maze ranking list: what the request carries, how places turn into table rows, and
 * when the table reloads. Opening the window asks the server with the stamp already held for that
 * maze, and the answer replaces stamp and ranks in the data layer, from which the table is filled.
 * Rows go by place, not by position in the answer, so a missing place leaves an empty row.
 */
#include "ui/maze/RankingWindow.h"

#include <string>

#include "dal/Maze.h"
#include "engine/Label.h"
#include "engine/TableView.h"
#include "entities/MazeInfo.h"
#include "support/GoldenRequests.h"
#include "ui/CityWindowFixture.h"
#include "ui/maze/RankingListPanel.h"
#include "ui/maze/TableCell.h"

namespace {

using ui::maze::RankingWindow;

class RankingWindowTest : public support::CityWindowFixture {
protected:
    // A ranking with a gap at place 3.
    std::string startState() const override {
        return R"({"maze_ranks": [{"place": 1, "name": "Aki", "floor": 120}, {"place": 2, "name": "Bo", "floor": 98},
            {"place": 4, "name": "Cy", "floor": 60}]})";
    }
    static ui::maze::TableCell* row(RankingWindow* window, unsigned index) {
        // The cast is unchecked and relies on the table holding cells of this type; a null cell
        // stays null.
        return static_cast<ui::maze::TableCell*>(window->getListPanel()->getTableView()->visibleCellAt(index));
    }
};

TEST_F(RankingWindowTest, OpeningAsksWithTheHeldStampAndListsEveryPlace) {
    // Puts stamp 7 in place before the opening, so the request must carry it: 0700 is 7 with the
    // low byte first. The server's answer then sets it to 1.
    deliver(R"({"message": "maze_rank", "stamp": 7, "type": 1, "ranks": []})");
    RankingWindow* window = nullptr;
    support::expectGoldenRequests(server, {
        {"ranking of maze 1 (u16 held stamp, u8 kind)", [&window] { window = RankingWindow::open(entities::MAZE_TYPE_1); },
         1635, "0700 01"},
    });
    engine::testing::TestClock::runFrames(1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(dal::gMaze->maze1->rankStamp, 1);
    // Mend: places 1, 2 and 4 give four rows, the third empty, rather than three rows losing place 4.
    ASSERT_EQ(ui::maze::RankingListPanel::rowCount(entities::MAZE_TYPE_1), 4);
    struct Case {
        unsigned index;
        const char* rank;
        const char* name;
        const char* step;
        // Places 1 and 3 are green and place 4 is not; the empty row at 3 is coloured by its
        // place, without a player in it.
        bool green;
    } cases[] = {
        {0, "1", "Aki", "120", true},
        {2, "3", "", "0", true},
        {3, "4", "Cy", "60", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        ui::maze::TableCell* cell = row(window, c.index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getRankLabel()->getText(), c.rank);
        EXPECT_EQ(cell->getNameLabel()->getText(), c.name);
        EXPECT_EQ(cell->getStepLabel()->getText(), c.step);
        const engine::Rgb colour = cell->getRankLabel()->getColor();
        EXPECT_EQ(colour.r == 0 && colour.g == 255 && colour.b == 0, c.green);
    }
}

TEST_F(RankingWindowTest, OnlyItsOwnKindsRankingReloads) {
    RankingWindow* window = RankingWindow::open(entities::MAZE_TYPE_1);
    engine::testing::TestClock::runFrames(1);
    sentOpcodes();
    engine::TableView* table = window->getListPanel()->getTableView();
    // Taken after the opening's own reloads, so the second maze's ranking must add nothing and the
    // first's exactly one.
    const int reloads = table->reloadCount();
    deliver(R"({"message": "maze_rank", "stamp": 2, "type": 2, "ranks": [{"place": 1, "name": "Dee"}]})");
    EXPECT_EQ(table->reloadCount(), reloads);
    deliver(R"({"message": "maze_rank", "stamp": 2, "type": 1, "ranks": [{"place": 1, "name": "Dee"}]})");
    EXPECT_EQ(table->reloadCount(), reloads + 1);
    EXPECT_EQ(row(window, 0)->getNameLabel()->getText(), "Dee");
}

}  // namespace
