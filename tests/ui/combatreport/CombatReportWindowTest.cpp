/*
 * Feeds one slave notice and one arena notice to the client before each test, then checks the
 * window that lists them. Rows are built from the stored notices, one per report type, so a test
 * opens the window, runs a frame and reads the rows back from the list container. Pressing a row's
 * more button opens the window for that type, drops its notices and rebuilds the list. Row
 * pointers taken before such a press are therefore stale afterwards.
 */
#include "ui/combatreport/CombatReportWindow.h"

#include <cmath>

#include "dal/CombatReport.h"
#include "engine/Label.h"
#include "ui/CityWindowFixture.h"
#include "ui/Scale9Button.h"
#include "ui/arena/ArenaWindow.h"
#include "ui/arena/ChallengeLogPanel.h"
#include "ui/combatreport/ReportItem.h"
#include "ui/combatreport/ReportList.h"
#include "ui/slave/SlaveWindow.h"

namespace {

using ui::combatreport::CombatReportWindow;
using ui::combatreport::ReportItem;

class CombatReportWindowTest : public support::CityWindowFixture {
protected:
    // The base set-up has to run first, since the notices go through the fixture's delivery.
    void SetUp() override {
        CityWindowFixture::SetUp();
        deliver(R"({"message": "slave_report", "event": 2, "uid1": 1001, "name1": "a", "uid2": 7, "name2": "b",
                    "uid3": 8, "name3": "c"})");
        deliver(R"({"message": "arena_report", "name": "Ivo", "passive": true, "win": true})");
    }
    CombatReportWindow* openReports() {
        CombatReportWindow* window = CombatReportWindow::open();
        EXPECT_NE(window, nullptr);
        engine::testing::TestClock::runFrames(1);
        return window;
    }
    // The cast is unchecked, so the list container may hold nothing but report rows.
    static std::vector<ReportItem*> rows(CombatReportWindow* window) {
        std::vector<ReportItem*> items;
        for (engine::Node* child : engine::testing::childrenInOrder(window->getList()->getContainer()))
            items.push_back(static_cast<ReportItem*>(child));
        return items;
    }
};

TEST_F(CombatReportWindowTest, RowsFollowTheTypeOrderTheLastHighest) {
    CombatReportWindow* window = openReports();
    const std::vector<ReportItem*> items = rows(window);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->getType(), ui::combatreport::REPORT_SLAVE);
    EXPECT_EQ(items[0]->getTypeLabel()->getText(), "[Slaves]");
    EXPECT_EQ(items[1]->getType(), ui::combatreport::REPORT_ARENA);
    EXPECT_EQ(items[1]->getTextLabel()->getText(), "You were challenged by [Ivo] and won.");
    EXPECT_GT(items[1]->getPositionY(), items[0]->getPositionY());
    const float height = items[1]->getPositionY();
    // The container ends 10 above the position of the highest row, so its height follows from the
    // rows and is not fixed.
    EXPECT_FLOAT_EQ(window->getList()->getContainer()->getContentSize().height, height + 10);
}

// A row is as high as the larger of its text and its button plus 8, rounded down. The short text
// leaves the button in charge; 400 letters wrap far enough for the text to take over.
TEST_F(CombatReportWindowTest, LongTextsMakeTallerRows) {
    ReportItem* shortRow = ReportItem::create();
    shortRow->setData(ui::combatreport::REPORT_GUILD, "short");
    ReportItem* longRow = ReportItem::create();
    longRow->setData(ui::combatreport::REPORT_GUILD, std::string(400, 'w'));
    const float buttonRow = std::floor(shortRow->getMoreButton()->getContentSize().height + 8);
    EXPECT_FLOAT_EQ(shortRow->getContentSize().height, buttonRow);
    EXPECT_GT(longRow->getContentSize().height, buttonRow);
    EXPECT_FLOAT_EQ(longRow->getContentSize().height, std::floor(longRow->getTextLabel()->getContentSize().height));
    EXPECT_EQ(longRow->getTypeLabel()->getText(), "[Guild]");
}

TEST_F(CombatReportWindowTest, MoreLeadsOnAndClearsThatType) {
    CombatReportWindow* reports = openReports();
    click(rows(reports)[0]->getMoreButton());  // the row is freed by the rebuild
    EXPECT_NE(window(ui::WINDOW_SLAVE), nullptr);
    EXPECT_EQ(dal::gCombatReport->reports.count(1), 0u);
    // The rows are fetched again because the press rebuilt the list. Only the arena notice is
    // left, and using it up closes the report window too.
    const std::vector<ReportItem*> left = rows(reports);
    ASSERT_EQ(left.size(), 1u);
    click(left[0]->getMoreButton());
    EXPECT_NE(window(ui::WINDOW_ARENA), nullptr);
    EXPECT_NE(engine::testing::findByType<ui::arena::ChallengeLogPanel>(scene), nullptr);
    EXPECT_EQ(engine::testing::findByType<CombatReportWindow>(scene), nullptr);  // closed with the last notice
    deliver("");  // the arena's entry replies
}

}  // namespace
