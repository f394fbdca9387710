/*
 * Checks the list of cooldowns: what each of its four rows shows, where the go buttons lead, and
 * what speeding up or opening the second build queue costs. The rows 0 to 3 stand for the entry
 * kinds 1, 3, 4 and 5. Tests feed entries in with cooldowns and the character with setCharacter,
 * then click and read the toasts, the question box and the packets sent. The list also follows
 * changes while it is open, so some tests open it first and deliver later.
 */
#include "ui/cdlist/CDListWindow.h"

#include "ui/CityWindowFixture.h"
#include "engine/CharMapLabel.h"
#include "dal/CDList.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"

namespace {

using ui::cdlist::CDListWindow;

class CDListWindowTest : public support::CityWindowFixture {
protected:
    CDListWindow* openList() {
        CDListWindow::open();
        // The window comes from the registry by its type. The expectation only records a failure,
        // so a null list is still returned to the caller.
        auto* list = static_cast<CDListWindow*>(window(ui::WINDOW_CDLIST));
        EXPECT_NE(list, nullptr);
        return list;
    }
    // A part that was never created counts as hidden, just like one that is invisible.
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
};

TEST_F(CDListWindowTest, RowsFollowTheEntries) {
    struct Case {
        const char* name;
        const char* entries;
        int row;
        const char* status;  // null: the status is hidden
        bool go;
        bool speedUp;
        const char* counter;
    } cases[] = {
        {"no research entry reads ready", "", 0, "Research: ready", true, false, nullptr},
        {"research running", R"({"kind": 1, "seconds": 30})", 0, "Research: running", false, true, "00:00:30"},
        {"no tax entry leaves the row empty", "", 1, nullptr, false, false, nullptr},
        {"tax ready", R"({"kind": 3, "count": 2, "limit": 5})", 1, "Tax: 2 of 5 left", true, false, nullptr},
        {"tax waiting", R"({"kind": 3, "seconds": 90, "count": 2, "limit": 5})", 1, "Tax: waiting", false, true,
         "00:01:30"},
        {"none left", R"({"kind": 3, "seconds": 90, "count": 0, "limit": 5})", 1, "No collections left today", false,
         false, nullptr},
        {"first queue ready", R"({"kind": 4})", 2, "Build queue 1: ready", true, false, nullptr},
        {"second queue busy", R"({"kind": 5, "seconds": 600})", 3, "Build queue 2: busy", false, true, "00:10:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entries outlive a case, so they are cleared; otherwise the "no entry" cases would see
        // those of the case before.
        dal::gCDList->cdLists.clear();
        cooldowns(c.entries);
        // The counters show the time left, so the clock is reset to get the full time, such as
        // 00:01:30 for 90 seconds.
        resetClock();
        CDListWindow* list = openList();
        const CDListWindow::Row& row = list->getRow(c.row);
        // The four parts are independent. With no collections left, for instance, only the status
        // is shown: neither button nor counter, even though 90 seconds are still running.
        EXPECT_EQ(shown(row.status), c.status != nullptr);
        if (c.status) {
            EXPECT_EQ(row.status->getText(), c.status);
        }
        EXPECT_EQ(shown(row.go), c.go);
        EXPECT_EQ(shown(row.speedUp), c.speedUp);
        EXPECT_EQ(shown(row.counter), c.counter != nullptr);
        if (c.counter) {
            EXPECT_EQ(row.counter->getText(), c.counter);
        }
        list->closeWindow(false);
    }
}

TEST_F(CDListWindowTest, WithoutTheSecondQueueItOffersToOpenIt) {
    cooldowns(R"({"kind": 4})");
    CDListWindow* list = openList();
    EXPECT_TRUE(shown(list->getOpenLabel()));
    EXPECT_TRUE(shown(list->getOpenButton()));
    EXPECT_EQ(list->getOpenButton()->getLabel()->getText(), "Open");
    EXPECT_FALSE(shown(list->getRow(3).status));
    // The queue arrives while the window is open: the offer has to vanish and row 3 take its place
    // without reopening.
    cooldowns(R"({"kind": 5, "seconds": 0})");
    EXPECT_FALSE(shown(list->getOpenButton()));
    EXPECT_EQ(list->getRow(3).status->getText(), "Build queue 2: ready");
}

TEST_F(CDListWindowTest, OpeningTheSecondQueueNeeds395Diamonds) {
    CDListWindow* list = openList();
    // 390 + 4 = 394 is one short of the price, so there is a toast and no question. With 5 bound
    // diamonds the sum is exactly 395, which is enough.
    setCharacter(20, R"("diamonds": 390, "bound_diamonds": 4)");
    click(list->getOpenButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough diamonds."});
    EXPECT_EQ(tipBox(), nullptr);
    setCharacter(20, R"("diamonds": 390, "bound_diamonds": 5)");
    click(list->getOpenButton());
    answerTipBox(true);
    EXPECT_EQ(sentOpcodes(), std::vector<int>{112});
}

// Mend: the two diamond amounts are summed in 64 bits; in 32 they would wrap to nothing.
TEST_F(CDListWindowTest, DiamondsAndBoundDiamondsDoNotWrap) {
    CDListWindow* list = openList();
    // The sum is 2 to the 32nd, which in 32 bits would be 0 and read as too few.
    setCharacter(20, R"("diamonds": 4294967295, "bound_diamonds": 1)");
    click(list->getOpenButton());
    EXPECT_TRUE(toasts().empty());
    answerTipBox(true);
    EXPECT_EQ(sentOpcodes(), std::vector<int>{112});
}

TEST_F(CDListWindowTest, GoButtonsLeadOnFromTheirLevel) {
    struct Case {
        int row;
        int levelNeeded;
        ui::WindowsType target;
    } cases[] = {{0, 18, ui::WINDOW_TECH}, {1, 14, ui::WINDOW_IMPOSE}, {2, 5, ui::WINDOW_UPGRADE},
                 {3, 5, ui::WINDOW_UPGRADE}};
    buildings(R"({"type": 0, "level": 1})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        cooldowns(R"({"kind": 1}, {"kind": 3, "count": 2, "limit": 5}, {"kind": 4}, {"kind": 5})");
        // One level short gives the toast and leaves the list open; at the level itself the list
        // closes and the target window opens.
        setCharacter(c.levelNeeded - 1, R"("gold": 0)");
        CDListWindow* list = openList();
        click(list->getRow(c.row).go);
        EXPECT_EQ(toasts(), std::vector<std::string>{"Opens at level " + std::to_string(c.levelNeeded) + "."});
        EXPECT_EQ(window(ui::WINDOW_CDLIST), list);
        setCharacter(c.levelNeeded, R"("gold": 0)");
        click(list->getRow(c.row).go);  // the window is gone after this
        EXPECT_EQ(window(ui::WINDOW_CDLIST), nullptr);
        ASSERT_NE(window(c.target), nullptr);
        window(c.target)->closeWindow(false);
        // Lets the closed target go before the next case opens the list.
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(CDListWindowTest, SpeedUpFinishesTheRowsKindAtItsPrice) {
    cooldowns(R"({"kind": 1, "seconds": 30}, {"kind": 5, "seconds": 3600})");
    resetClock();
    CDListWindow* list = openList();
    // Finishing 30 seconds costs 7 diamonds, so 6 fail and 7 are just enough.
    setCharacter(20, R"("diamonds": 6)");
    click(list->getRow(0).speedUp);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough diamonds."});
    setCharacter(20, R"("diamonds": 7)");
    // The price depends on the seconds left, so the clock is reset before the click to keep it at
    // that of the full time.
    resetClock();
    click(list->getRow(0).speedUp);
    answerTipBox(true);
    // The body is a single byte with the entry's kind, not the row: row 0 sends 01 and row 3 sends
    // 05.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"01"});
    // 3600 seconds cost 305, again the exact price.
    setCharacter(20, R"("diamonds": 305)");
    resetClock();
    click(list->getRow(3).speedUp);
    answerTipBox(true);
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"05"});
}

TEST_F(CDListWindowTest, VipPicturesFollowTheVipTime) {
    CDListWindow* list = openList();
    EXPECT_TRUE(shown(list->getVipNo()));
    EXPECT_TRUE(shown(list->getVipButton()));
    EXPECT_FALSE(shown(list->getVipYes()));
    // The flag is written directly and no message announces it, so the window has to notice it by
    // itself within the second waited.
    dal::gCharacter->selfInfo.vipActive = true;
    wait(1.0f);
    EXPECT_FALSE(shown(list->getVipButton()));
    EXPECT_TRUE(shown(list->getVipYes()));
}

}  // namespace
