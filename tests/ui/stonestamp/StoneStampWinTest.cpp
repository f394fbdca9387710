/*
 * Checks the window that spends stamp stones: what it shows for a level, which typed counts it
 * sends and how it reports the reply. State comes in as stamp and bag messages, joined with the |
 * operator and passed to open(). A test then types a count, presses the button and plays the reply
 * with deliver, whose result is the requests sent. Toasts pile up in a record that open() clears,
 * so a test sees only those shown after opening.
 */
#include "ui/stonestamp/StoneStampWin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dal/Character.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "support/GrowthWindowFixture.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/InputBox.h"
#include "ui/stonestamp/ProgressLine.h"

namespace {

using engine::testing::TouchInput;
using support::Texts;
using support::toasts;
using support::operator|;
using ui::stonestamp::StoneStampWin;

// Sample stamp rows: levels 0 to 4 needing 0, 10, 30, 60 and 100 stones, effects 0, 10, 25, 50, 80 %.
class StoneStampWinTest : public support::GrowthWindowFixture {
protected:
    StoneStampWin* open(const std::string& state) {
        deliver(state);
        StoneStampWin* window = StoneStampWin::open();
        engine::testing::TestClock::runFrames(1);
        ui::TipText::clearShownRecord();
        return window;
    }
    static std::string stamp(int level, int experience) {
        return R"({"message": "stamp", "stamp_level": )" + std::to_string(level) + R"(, "stamp_experience": )" +
               std::to_string(experience) + "}";
    }
    // No stones is told by clearing grid 1, not by an item with count 0. Other counts reuse the
    // same grid and uid, so a second message replaces the first stack instead of adding to it.
    static std::string stones(int count) {
        if (count == 0) return R"({"message": "bag_update", "items": [], "clears": [1]})";
        return R"({"message": "bag_update", "items": [{"tplid": 103, "grid": 1, "uid": 3, "count": )" +
               std::to_string(count) + "}]}";
    }
    static void type(StoneStampWin* window, const std::string& text) { window->getNumberBox()->editBox->setText(text); }
};

// Two rows, the second needing no stones.
class ShortStampTableTest : public StoneStampWinTest {
protected:
    // The short table is written before the base set-up runs, so that no table is read too early.
    // Stamp level 0 belongs to the first row, which makes level 1 the top.
    void SetUp() override {
        tables.write("tpl/stone_signet.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<signet>
  <level holy_stone_need="0" upgrade="0">1</level>
  <level holy_stone_need="0" upgrade="10">2</level>
</signet>)");
        StoneStampWinTest::SetUp();
    }
};

}  // namespace

// The stones needed are those of the next level's row: at level 1 the text is 4 / 30, with 30 from
// level 2.
TEST_F(StoneStampWinTest, NoStonesDisableTheButtonAndFillTheBoxWithZero) {
    StoneStampWin* window = open(stamp(1, 4) | stones(0));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getWindowsType(), ui::WINDOW_NONE);
    EXPECT_FALSE(window->getStampButton()->isEnabled());
    EXPECT_EQ(window->getNumberBox()->editBox->getText(), "0");
    EXPECT_EQ(window->getLevelLabel()->getText(), "Lv. 1");
    EXPECT_EQ(window->getCurrentEffect()->getText(), "+ 10%");
    EXPECT_EQ(window->getNextEffect()->getText(), "+ 25%");
    EXPECT_EQ(window->getProgressText()->getText(), "4 / 30");
}

// The bag holds 8 stones, so 9 is a valid number but too many. A leading space is accepted,
// trailing letters and a minus are not. 42949672960 is ten times 2 to the 32nd, so cut to 32 bits
// it would turn into 0 instead of being refused.
TEST_F(StoneStampWinTest, TypedCountsAreCheckedBeforeSending) {
    const struct {
        const char* typed;
        std::vector<std::string> requests;
        Texts toasts;
    } cases[] = {
        {"5", {"opcode=2501 length=14 magic=DC6E reserved=0 extra=0 body=05000000"}, {}},
        {" 7", {"opcode=2501 length=14 magic=DC6E reserved=0 extra=0 body=07000000"}, {}},
        {"9", {}, {"You do not have that many stamp stones."}},
        {"12abc", {}, {"Type how many stones to use."}},
        {"-5", {}, {"Type how many stones to use."}},
        {"42949672960", {}, {"Type how many stones to use."}},
        {"", {}, {"Type how many stones to use."}},
    };
    for (const auto& c : cases) {
        StoneStampWin* window = open(stamp(1, 0) | stones(8));
        type(window, c.typed);
        window->getStampButton()->activate(nullptr);
        EXPECT_EQ(deliver(""), c.requests) << c.typed;
        EXPECT_EQ(toasts(), c.toasts) << c.typed;
        // Sending disables the button until the reply; a refused count leaves it enabled for
        // another try.
        EXPECT_EQ(window->getStampButton()->isEnabled(), c.requests.empty()) << c.typed;
        window->removeFromParent();
    }
}

// A stamp message without a request before it shows no toast. The box is changed to 2 while the
// reply is pending, yet the toast says 6, so the count must be kept from the moment of sending.
// The last message adds nothing: the record still holds the one toast.
TEST_F(StoneStampWinTest, TheReplyReportsTheNumberSentAndOnlyThen) {
    StoneStampWin* window = open(stamp(1, 0) | stones(8));
    deliver(stamp(1, 0));
    EXPECT_EQ(toasts(), Texts{});
    type(window, "6");
    TouchInput::tapNode(window->getStampButton());
    type(window, "2");
    deliver(stones(2) | stamp(1, 6));
    EXPECT_EQ(toasts(), (Texts{"6 stamp stones used."}));
    EXPECT_TRUE(window->getStampButton()->isEnabled());
    EXPECT_EQ(window->getCountLabel()->getText(), "2");
    EXPECT_EQ(window->getProgressText()->getText(), "6 / 30");
    deliver(stamp(1, 7));
    EXPECT_EQ(toasts().size(), 1u);
}

// The reply decides the level, not a sum: 50 and 3 are short of the 100 needed, yet level 4 is
// taken over. The bar is full although the experience is 0.
TEST_F(StoneStampWinTest, TheTopLevelIsFullWithoutAButton) {
    StoneStampWin* window = open(stamp(3, 50) | stones(8));
    type(window, "3");
    window->getStampButton()->activate(nullptr);
    deliver(stamp(4, 0));
    EXPECT_EQ(toasts(), (Texts{"The stamp reached its top level!"}));
    EXPECT_FALSE(window->getStampButton()->isVisible());
    EXPECT_EQ(window->getNextEffect()->getText(), "The stamp is at its top level.");
    EXPECT_EQ(window->getProgressText()->getText(), "");
    EXPECT_FLOAT_EQ(window->getProgressLine()->getBar()->getPercentage(), 100);
}

// Level 7 has no row, so its number is shown with an empty effect. At level 0 the next row needs 0
// stones, which must give a full bar rather than a division by zero.
TEST_F(ShortStampTableTest, MissingRowsAndEmptyNeedsAreSafe) {
    StoneStampWin* window = open(stamp(7, 0) | stones(3));
    EXPECT_EQ(window->getLevelLabel()->getText(), "Lv. 7");
    EXPECT_EQ(window->getCurrentEffect()->getText(), "");
    window->removeFromParent();
    window = open(stamp(0, 5) | stones(3));
    EXPECT_FLOAT_EQ(window->getProgressLine()->getBar()->getPercentage(), 100);
    window->removeFromParent();
    window = open(stamp(1, 0) | stones(3));
    EXPECT_FALSE(window->getStampButton()->isVisible()) << "the last row is the top";
}

// Fractions are held between 0 and 1, so -1 gives 0 % and 3 gives 100 %. The arrow is placed even
// while hidden, 5 plus half its width to the left of the bar's end: with a width of 200 and an
// arrow of 20, 4 % gives 8 - 100 - 10 - 5 = -107.
TEST_F(StoneStampWinTest, ProgressArrowShowsAboveThreePercent) {
    ui::stonestamp::ProgressLine* line = ui::stonestamp::ProgressLine::create();
    ASSERT_NE(line, nullptr);
    const float width = line->getContentSize().width;
    const float arrow = line->getArrow()->getContentSize().width;
    const struct {
        float fraction;
        bool shown;
        float percentage;
    } cases[] = {{0.02f, false, 2}, {0.04f, true, 4}, {-1, false, 0}, {3, true, 100}};
    for (const auto& c : cases) {
        line->setCurrentProgress(c.fraction);
        EXPECT_EQ(line->getArrow()->isVisible(), c.shown) << c.fraction;
        EXPECT_FLOAT_EQ(line->getBar()->getPercentage(), c.percentage) << c.fraction;
        EXPECT_FLOAT_EQ(line->getArrow()->getPositionX(), c.percentage / 100 * width - width / 2 - arrow / 2 - 5);
    }
}
