/*
 * Checks how arena log records from the server become text, first cell by cell and then through
 * the open panel. The tests push arena_log messages in with deliver; the cell is given just an
 * index and the panel nothing, so both read what the last message left behind. A third test leaves
 * the log aside and measures the label that sets runs of different size and colour side by side.
 * Its expected positions are computed from the measured runs, so they hold for whatever widths the
 * font gives.
 */
#include "ui/arena/ChallengeLogPanel.h"

#include "dal/Arena.h"
#include "engine/Label.h"
#include "engine/TableView.h"
#include "testing/WidgetHooks.h"
#include "ui/CityWindowFixture.h"
#include "ui/arena/FxRichSingleLabelTTf.h"
#include "ui/arena/LogCell.h"
#include "ui/arena/LogListPanel.h"
#include "ui/arena/RichLabelData.h"

namespace {

using ui::arena::ChallengeLogPanel;
using ui::arena::LogCell;

class ChallengeLogPanelTest : public support::CityWindowFixture {};

TEST_F(ChallengeLogPanelTest, RowsTellWhoStartedAndHowItEnded) {
    // The records leave out flags that are false: without "attacked" the player was the
    // challenger, without "won" the player lost. The ranking shows up only where the place could
    // change, so the won defence with 4 and the lost challenge with 3 don't mention it. 65535
    // means out of the ranking after a lost defence, but after a won challenge it is printed like
    // any other place.
    struct Case {
        const char* log;
        const char* line;
    } cases[] = {
        {R"({"name": "Ivo", "attacked": true, "won": true, "ranking": 4})", "You were challenged by [Ivo] and won."},
        {R"({"name": "Ivo", "attacked": true, "ranking": 0})", "You were challenged by [Ivo] and lost; your place is kept."},
        {R"({"name": "Ivo", "attacked": true, "ranking": 65535})",
         "You were challenged by [Ivo] and lost; you left the ranking."},
        {R"({"name": "Ivo", "attacked": true, "ranking": 12})",
         "You were challenged by [Ivo] and lost; you fell to place 12."},
        {R"({"name": "Ivo", "ranking": 3})", "You challenged [Ivo] and lost."},
        {R"({"name": "Ivo", "won": true, "ranking": 0})", "You challenged [Ivo] and won; your place is kept."},
        {R"({"name": "Ivo", "won": true, "ranking": 65535})", "You challenged [Ivo] and won; you rose to place 65535."},
        {R"({"name": "Ivo", "won": true, "ranking": 7})", "You challenged [Ivo] and won; you rose to place 7."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        deliver(std::string(R"({"message": "arena_log", "logs": [)") + c.log + "]}");
        LogCell* cell = LogCell::create();
        // The log delivered above holds a single record, so 0 is the one valid index.
        cell->initWithDataIndex(0);
        EXPECT_EQ(cell->getTextLabel()->getText(), c.line);
    }
}

TEST_F(ChallengeLogPanelTest, ThePanelAsksForTheLogAndListsIt) {
    ChallengeLogPanel* panel = ChallengeLogPanel::open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(sentOpcodes(), std::vector<int>{803});
    engine::testing::TestClock::runFrames(1);
    engine::TableView* table = panel->getList()->getTableView();
    ASSERT_EQ(panel->getList()->cellCount(table), 2u);  // the devserver's two lines
    auto* first = static_cast<LogCell*>(engine::testing::cellAt(table, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTextLabel()->getText(), "You challenged [rival2001] and won; you rose to place 4.");
    // The panel is still open, so this answer has to replace its two rows, not add to them.
    deliver(R"({"message": "arena_log", "logs": []})");
    EXPECT_EQ(panel->getList()->cellCount(table), 0u);
}

TEST_F(ChallengeLogPanelTest, RichLabelRunsSitThreeApart) {
    using ui::arena::RichLabelData;
    auto* label = ui::arena::FxRichSingleLabelTTf::createWithRichLabelData(
        {RichLabelData::create("ab", "HelveticaNeue", 18, engine::Rgb{255, 0, 0}),
         RichLabelData::create("cdef", "HelveticaNeue", 24, engine::Rgb{0, 255, 0})});
    ASSERT_NE(label, nullptr);
    const std::vector<engine::Label*>& runs = label->getLabels();
    ASSERT_EQ(runs.size(), 2u);
    const float first = runs[0]->getContentSize().width;
    const float second = runs[1]->getContentSize().width;
    const float height = std::max(runs[0]->getContentSize().height, runs[1]->getContentSize().height);
    // Runs are placed by their centres. With widths 20 and 40 these lie at 10 and at 20 + 3 + 20 =
    // 43.
    EXPECT_FLOAT_EQ(runs[0]->getPositionX(), first / 2);
    EXPECT_FLOAT_EQ(runs[1]->getPositionX(), first + 3 + second / 2);
    EXPECT_FLOAT_EQ(runs[1]->getPositionY(), height / 2);
    EXPECT_EQ(runs[1]->getColor(), (engine::Rgb{0, 255, 0}));
    // The gap of 3 is counted after the last run as well: widths 20 and 40 give 66, not 63. The
    // cast drops any fraction.
    EXPECT_EQ(label->getTotalWidth(), std::uint16_t(first + 3 + second + 3));
    EXPECT_EQ(label->getTotalHeight(), std::uint16_t(height));
    label->clearAllLabel();
    EXPECT_TRUE(label->getLabels().empty());
    EXPECT_EQ(label->getTotalWidth(), 0);
}

}  // namespace
