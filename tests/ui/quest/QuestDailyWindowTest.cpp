/*
 * Feeds daily progress and drawn tiers in as server messages and checks the daily tab of the quest
 * window: the score against the next tier, the rewards, the draw and the rows with their Go
 * buttons. day replaces the whole state and lets a frame pass, while openLadder opens the window
 * and selects the tab. They work in either order, since an open ladder follows the messages. The
 * expected numbers come from the small table below, written before the base fixture sets up.
 */
#include "ui/quest/QuestDailyWindow.h"

#include <string>
#include <vector>

#include "dal/Daily.h"
#include "engine/Label.h"
#include "engine/TableView.h"
#include "ui/CityWindowFixture.h"
#include "ui/LayoutBox.h"
#include "ui/Tabs.h"
#include "ui/activeext/ItemSlot.h"
#include "ui/quest/ContentPanel.h"
#include "ui/quest/DailyCell.h"
#include "ui/quest/QuestDailyList.h"
#include "ui/quest/QuestWindow.h"

namespace {

using ui::quest::DailyCell;
using ui::quest::QuestDailyWindow;
using ui::quest::QuestWindow;

// Four activities worth 60 and the tiers 50 and 60.
constexpr const char* DailyTable = R"(<?xml version="1.0" encoding="utf-8"?>
<daily>
  <quests>
    <quest quest_id="1" quest_type="10" total="2" score="20" explain="Arena"/>
    <quest quest_id="2" quest_type="6" total="1" score="20" explain="Login"/>
    <quest quest_id="3" quest_type="15" total="1" score="10" explain="Fifteen"/>
    <quest quest_id="4" quest_type="11" total="1" score="10" explain="Bounty"/>
  </quests>
  <rewards>
    <drops score="50"><item tplid="1" count="2" need_profession="7"/><item tplid="2" count="3" need_profession="1"/></drops>
    <drops score="60"><item tplid="4" count="1" need_profession="7"/></drops>
  </rewards>
</daily>)";

constexpr engine::Rgb kWhite{255, 255, 255};
// Marks what has been reached: a score that can be drawn, or a finished row.
constexpr engine::Rgb kGreen{0, 255, 0};
constexpr engine::Rgb kGrey{166, 166, 166};

class QuestDailyWindowTest : public support::CityWindowFixture {
protected:
    void SetUp() override {
        tables.write("tpl/daily_active_quest.xml", DailyTable);
        support::CityWindowFixture::SetUp();
    }
    // A new day, then the given progress ([type, count], ...) and drawn tiers.
    void day(const std::string& entries, const std::string& scores) {
        // The reset comes first, so progress and draws of an earlier case do not carry over. Both
        // arguments are the inside of a JSON array and may be empty.
        deliver(R"({"message": "daily_reset"})");
        deliver(R"({"message": "daily_progress", "entries": [)" + entries + "]}");
        deliver(R"({"message": "daily_drawn", "scores": [)" + scores + "]}");
        engine::testing::TestClock::runFrames(1);
    }
    QuestDailyWindow* openLadder() {
        QuestWindow::open();
        log = static_cast<QuestWindow*>(window(ui::WINDOW_QUEST));
        if (!log) return nullptr;
        log->getTabs()->setSelectTab(QuestWindow::kDailyTab);
        engine::testing::TestClock::runFrames(1);
        return log->getDaily();
    }
    static std::vector<std::uint32_t> rewardItems(QuestDailyWindow* ladder) {
        std::vector<std::uint32_t> items;
        // The cast holds as long as the reward box contains nothing but item slots.
        for (engine::Node* child : ladder->getRewardBox()->getChildren())
            items.push_back(static_cast<ui::activeext::ItemSlot*>(child)->getTplId());
        return items;
    }
    static DailyCell* rowOf(QuestDailyWindow* ladder, std::uint32_t type) {
        engine::TableView* table = ladder->getList()->getTableView();
        // visibleCellAt can give null for a row that is out of view, so null from here means that
        // no visible row has the type, not that the activity is missing.
        for (unsigned i = 0; i < dal::gDaily->entries.size(); ++i) {
            auto* cell = static_cast<DailyCell*>(table->visibleCellAt(i));
            if (cell && cell->getQuestType() == type) return cell;
        }
        return nullptr;
    }

    QuestWindow* log = nullptr;
};

TEST_F(QuestDailyWindowTest, ScoreAgainstTheNextTier) {
    // The score adds up the finished activities: types 10 and 6 give 20 + 20 = 40, type 15 makes
    // it 50 and type 11 makes it 60. Once both tiers are drawn, 60 remains the target, and its
    // rewards stay visible until the day is done.
    struct Case {
        const char* name;
        const char* entries;
        const char* scores;
        std::string current;
        std::string target;
        bool drawable;
        bool dayDone;
        std::vector<std::uint32_t> items;
    } cases[] = {
        {"40 of 50", "[10, 2], [6, 1]", "", "40", "50", false, false, {1, 2}},
        {"50 of 50", "[10, 2], [6, 1], [15, 1]", "", "50", "50", true, false, {1, 2}},
        {"all drawn, everything done", "[10, 2], [6, 1], [15, 1], [11, 1]", "50, 60", "60", "60", false, true, {}},
        {"all drawn, one left", "[10, 2], [6, 1], [15, 1]", "50, 60", "50", "60", false, false, {4}},
    };
    // One ladder serves all the cases, so each also checks the change from the case before.
    QuestDailyWindow* ladder = openLadder();
    ASSERT_NE(ladder, nullptr);
    EXPECT_TRUE(ladder->isVisible());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        day(c.entries, c.scores);
        EXPECT_EQ(ladder->getCurrentValue()->getText(), c.current);
        EXPECT_EQ(ladder->getTargetValue()->getText(), c.target);
        // Colour and button go together: 50 against 50 can be drawn, but 60 against 60 cannot once
        // both tiers are drawn.
        EXPECT_EQ(ladder->getCurrentValue()->getColor(), (c.drawable ? kGreen : kWhite));
        EXPECT_EQ(ladder->getDrawButton()->isEnabled(), c.drawable);
        EXPECT_EQ(ladder->getRewardBox()->isVisible(), !c.dayDone);
        EXPECT_EQ(ladder->getEndLabel(0)->isVisible(), c.dayDone);
        EXPECT_EQ(ladder->getEndLabel(1)->isVisible(), c.dayDone);
        if (!c.dayDone) {
            EXPECT_EQ(rewardItems(ladder), c.items);
        }
    }
}

TEST_F(QuestDailyWindowTest, OtherTabsHideTheLadder) {
    QuestDailyWindow* ladder = openLadder();
    ASSERT_NE(ladder, nullptr);
    log->getTabs()->setSelectTab(0);
    EXPECT_FALSE(ladder->isVisible());
    EXPECT_TRUE(log->getContent()->isVisible());
}

TEST_F(QuestDailyWindowTest, DrawSendsTheNextTierAndShowsTheAnswer) {
    day("[10, 2], [6, 1], [15, 1]", "");
    QuestDailyWindow* ladder = openLadder();
    ASSERT_NE(ladder, nullptr);
    // Empties the record of requests, so the bodies below come from the click.
    sentOpcodes();
    click(ladder->getDrawButton());
    // The tier is named by its score: 50 is 0x32, sent little-endian as 3200. The answer makes 60
    // the next tier, which a score of 50 does not reach, so the button goes off.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"3200"});
    engine::testing::TestClock::runFrames(2);
    EXPECT_EQ(ladder->getTargetValue()->getText(), "60");
    EXPECT_FALSE(ladder->getDrawButton()->isEnabled());
    EXPECT_EQ(rewardItems(ladder), std::vector<std::uint32_t>{4});
}

TEST_F(QuestDailyWindowTest, RowsShowProgressAndHideGoWhenFinished) {
    // Type 10 has 1 of 2 and type 6 has 1 of 1, which gives one open and one finished row.
    day("[10, 1], [6, 1]", "");
    QuestDailyWindow* ladder = openLadder();
    ASSERT_NE(ladder, nullptr);
    DailyCell* open = rowOf(ladder, 10);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getExplainLabel()->getText(), "Arena");
    EXPECT_EQ(open->getProgressLabel()->getText(), "1 / 2");
    EXPECT_EQ(open->getScoreLabel()->getText(), "+20");
    EXPECT_EQ(open->getScoreLabel()->getColor(), kGrey);
    EXPECT_EQ(open->getExplainLabel()->getColor(), kWhite);
    EXPECT_TRUE(open->getGoButton()->isVisible());
    DailyCell* done = rowOf(ladder, 6);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->getProgressLabel()->getText(), "1 / 1");
    EXPECT_EQ(done->getScoreLabel()->getColor(), kGreen);
    EXPECT_EQ(done->getProgressLabel()->getColor(), kGreen);
    EXPECT_FALSE(done->getGoButton()->isVisible());
}

// Go closes the quest window (destroying the row whose button was pressed) before it opens.
TEST_F(QuestDailyWindowTest, GoGatesByLevelThenLeavesForTheActivity) {
    // opened equal to WINDOW_QUEST means that no other window is expected, even where the quest
    // window closes. Limits are tested on both sides: 20 and 21 for the arena, 17 and 18 for type
    // 15.
    struct Case {
        const char* name;
        std::uint32_t type;
        int level;
        std::vector<std::string> toasts;
        bool logStays;
        ui::WindowsType opened;
    } cases[] = {
        {"arena below its level", 10, 20, {"Opens at level 21"}, true, ui::WINDOW_QUEST},
        {"arena at its level", 10, 21, {}, false, ui::WINDOW_ARENA},
        {"bounty hall", 11, 24, {}, false, ui::WINDOW_REWARD_QUEST},
        {"type 6 opens nothing", 6, 1, {}, false, ui::WINDOW_QUEST},
        {"type 15 below its level", 15, 17, {"Opens at level 18"}, true, ui::WINDOW_QUEST},
        {"type 15 opens nothing", 15, 18, {}, false, ui::WINDOW_QUEST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCharacter(c.level, R"("gold": 0)");
        // An empty day leaves the activities unfinished, so the rows keep their Go buttons.
        day("", "");
        QuestDailyWindow* ladder = openLadder();
        ASSERT_NE(ladder, nullptr);
        DailyCell* row = rowOf(ladder, c.type);
        ASSERT_NE(row, nullptr);
        toasts();
        // When the click leaves for an activity, row and ladder are no longer valid, so the checks
        // below look the windows up again.
        click(row->getGoButton());
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(window(ui::WINDOW_QUEST) != nullptr, c.logStays);
        if (c.opened != ui::WINDOW_QUEST) {
            ui::BaseWindow* opened = window(c.opened);
            EXPECT_NE(opened, nullptr);
            if (opened) opened->closeWindow(false);
        }
        // A window left open would spoil the next case, which opens its own at another level.
        if (ui::BaseWindow* stayed = window(ui::WINDOW_QUEST)) stayed->closeWindow(false);
        EXPECT_EQ(window(ui::WINDOW_ARENA), nullptr);
        EXPECT_EQ(window(ui::WINDOW_REWARD_QUEST), nullptr);
    }
}

}  // namespace
