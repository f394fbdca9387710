/*
 * Checks the weekly sign-in window and the popup message that opens it. Tests deliver a week state
 * as if from the server, open the window and turn its seven rows into a short string with one
 * letter per day, so a whole week compares at a glance. The state comes before the opening,
 * although an open window also redraws on a new state. The popup tests follow the link between
 * message and window: the message counts as done once its window has gone, whichever way it went.
 */
#include "ui/sign/SignWindow.h"

#include "engine/CharMapLabel.h"
#include "engine/TableView.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "shared/Retainer.h"
#include "testing/WidgetHooks.h"
#include "ui/CityWindowFixture.h"
#include "ui/bag/ItemSlot.h"
#include "ui/sign/SignCell.h"
#include "ui/sign/SignMessage.h"
#include "ui/sign/SignRecordList.h"

namespace {

using ui::sign::SignCell;
using ui::sign::SignMessage;
using ui::sign::SignWindow;

class SignWindowTest : public support::CityWindowFixture {
protected:
    // The server's own week, which its answer to a sign-in moves on.
    std::string startState() const override { return R"({"sign": {"days": 3}})"; }
    // Called just by the tests that expect a glow; without it the animation is missing and the
    // sign button must work plain.
    static void withGlow() {
        engine::testing::registerAnimation("effect/ui/qdtx", {"ui/sign/glow0.png", "ui/sign/glow1.png"}, {1, 1}, 0.1f);
    }
    // Days is the number already signed, and today tells whether today's sign-in is among them: 3
    // and false leave day 4 open, 3 and true leave nothing to press.
    void state(int days, bool today, bool second = false) {
        deliver(R"({"message": "sign_weekly", "days": )" + std::to_string(days) +
                R"(, "today": )" + (today ? "true" : "false") + R"(, "second": )" + (second ? "true" : "false") + "}");
    }
    static SignCell* cell(SignWindow* window, unsigned day) {
        // Scrolled so that the day's row is in view.
        engine::TableView* table = window->getRecordList()->getTable();
        // Rows are 90 high and the smallest offset shows the top, so day 4 scrolls to that offset
        // plus 270. The cap matters for the last days, which would otherwise scroll past the end
        // of the table.
        const float y = std::min(table->minOffset().y + float(day - 1) * 90, table->maxOffset().y);
        engine::testing::scrollTo(table, engine::Point(0, y));
        // Days count from 1 and table rows from 0. The result is null when the row is not in view.
        return dynamic_cast<SignCell*>(table->visibleCellAt(day - 1));
    }
    // Per day: 'T' taken, 'S' the button to sign (glowing), 'w' a disabled button.
    static std::string looks(SignWindow* window) {
        // Further letters mark what a test did not expect: 's' is an enabled button without its
        // glow, '!' is a glow on a row that should have none, and '?' ends the string at a day
        // whose row was not found.
        std::string out;
        for (unsigned day = 1; day <= 7; ++day) {
            SignCell* row = cell(window, day);
            if (!row) return out + "?";
            const bool glow = row->getGlow()->isVisible();
            if (row->getTakenMark()->isVisible() && !row->getSignButton()->isVisible()) out += glow ? '!' : 'T';
            else if (row->getSignButton()->isEnabled()) out += glow ? 'S' : 's';
            else out += glow ? '!' : 'w';
        }
        return out;
    }
    static std::vector<unsigned> slotCounts(SignCell* row) {
        std::vector<unsigned> counts;
        for (ui::bag::ItemSlot* slot : engine::testing::findAll<ui::bag::ItemSlot>(row)) {
            // The list holds the item template ids of the day's slots, with 0 for a slot that has
            // no template. The tag keeps out item slots that serve another purpose in the row.
            if (slot->getTag() == SignCell::kSlotTag) counts.push_back(slot->itemTpl ? slot->itemTpl->tplid : 0);
        }
        return counts;
    }
    SignWindow* openWindow() {
        SignWindow::open(nullptr);
        engine::testing::TestClock::runFrames(1);
        auto* window = static_cast<SignWindow*>(this->window(ui::WINDOW_SIGN));
        EXPECT_NE(window, nullptr);
        return window;
    }
};

TEST_F(SignWindowTest, DaysByTheWeeksState) {
    struct Case {
        const char* name;
        int days;
        bool today;
        const char* looks;
    } cases[] = {
        {"three signed, today open", 3, false, "TTTSwww"},
        {"three signed, today done", 3, true, "TTTwwww"},
        {"none signed", 0, false, "Swwwwww"},
        {"the whole week", 7, true, "TTTTTTT"},
    };
    withGlow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state(c.days, c.today);
        SignWindow* window = openWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(looks(window), c.looks);
        EXPECT_EQ(cell(window, 4)->getDayLabel()->getText(), "4");
        // The window is closed and a frame run so that the next case opens a new one instead of
        // meeting the old.
        window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(SignWindowTest, TheSecondWeekAndADayWithoutDropsPickTheSlots) {
    state(3, false);
    SignWindow* window = openWindow();
    EXPECT_EQ(slotCounts(cell(window, 2)), std::vector<unsigned>{2301});
    // The second week shifts the lookup by seven, so the first row takes its drops from day 8. The
    // window is open at this point and has to redraw its slots by itself.
    state(3, false, true);
    EXPECT_EQ(slotCounts(cell(window, 1)), std::vector<unsigned>{2301}) << "day 8 of the table";
    window->closeWindow(false);
    engine::testing::TestClock::runFrames(1);

    // The new table has two day lists, the second of them empty, so day 2 has a list without items
    // and day 5 has no list. Both must give a row without slots.
    tables.write("tpl/weekly_drops.xml", R"(<?xml version="1.0"?><weekly>
        <drops><item tplid="2001" count="1" need_profession="7"/><item tplid="2301" count="1" need_profession="7"/></drops>
        <drops/></weekly>)");
    ASSERT_TRUE(tables.parse());
    state(3, false);
    window = openWindow();
    EXPECT_EQ(slotCounts(cell(window, 1)), (std::vector<unsigned>{2001, 2301}));
    EXPECT_TRUE(slotCounts(cell(window, 2)).empty());
    EXPECT_TRUE(slotCounts(cell(window, 5)).empty()) << "no list for the day";
}

TEST_F(SignWindowTest, OnePressSignsOnceAndTheReplyRedraws) {
    withGlow();
    state(3, false);
    SignWindow* window = openWindow();
    // Reading the sent opcodes also empties the record, so what opening the window sent does not
    // count below.
    sentOpcodes();
    ui::Scale9Button* button = cell(window, 4)->getSignButton();
    click(button);
    // The first click has to disable the button at once, before any reply, or this second one
    // would send another request.
    click(button);
    EXPECT_FALSE(button->isEnabled());
    engine::testing::TestClock::runFrames(2);
    EXPECT_EQ(sentOpcodes(), std::vector<int>{1451});
    deliver("");
    // The server's own week also starts at three days, so its reply makes four taken, and today's
    // sign-in is used up: day 5 is not offered.
    EXPECT_EQ(looks(window), "TTTTwww");
}

TEST_F(SignWindowTest, AMissingGlowShowsNothingAndIsLoggedOnce) {
    engine::logcapture::clear();
    state(3, false);
    SignWindow* window = openWindow();
    EXPECT_EQ(looks(window), "TTTswww");
    window->closeWindow(false);
    openWindow();
    int logged = 0;
    for (const std::string& line : engine::logcapture::lines()) logged += line == "animation missing: effect/ui/qdtx";
    // Two openings may log the missing animation once at most. None is accepted too, which covers
    // a line already logged before the capture was cleared.
    EXPECT_LE(logged, 1);
}

class SignPopupTest : public SignWindowTest {};

TEST_F(SignPopupTest, ThePopupsWindowFinishesItOnceWhenItGoes) {
    // The test holds its own reference, so the message can still be asked whether it is done after
    // the window has let go of it.
    shared::Retainer held(SignMessage::create());
    auto* message = static_cast<SignMessage*>(held.get());
    EXPECT_EQ(message->getOrder(), -1);
    EXPECT_EQ(message->getContextMask(), 1);
    message->onExecute();
    auto* window = static_cast<SignWindow*>(this->window(ui::WINDOW_SIGN));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(message->isDone());
    // Cleared just before closing, so the finish lines counted below come from the closing alone.
    engine::logcapture::clear();
    window->closeWindow(false);
    engine::testing::TestClock::runFrames(1);
    EXPECT_TRUE(message->isDone());
    int finishes = 0;
    for (const std::string& line : engine::logcapture::lines()) finishes += line.find("finish") != std::string::npos;
    EXPECT_EQ(finishes, 1) << "the exit and the destructor finish it once";
}

TEST_F(SignPopupTest, AWindowDestroyedWithoutItsExitStillFinishesItsPopup) {
    shared::Retainer held(SignMessage::create());
    auto* message = static_cast<SignMessage*>(held.get());
    // This window is never added to a scene, so releasing it runs the destructor without an exit
    // before it. The destructor alone has to finish the message.
    auto* window = new SignWindow();
    ASSERT_TRUE(window->initWithMessage(message));
    window->release();
    EXPECT_TRUE(message->isDone());
}

}  // namespace
