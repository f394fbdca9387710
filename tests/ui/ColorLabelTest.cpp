/*
 * Checks how coloured runs of text are laid out by ui::ColorLabel, which has two ways to take
 * them. The appending form puts each run to the right of the one before; the wrapping form takes a
 * list of runs and a width and breaks them into lines, whose labels can be read back. The expected
 * places rest on the test font's fixed widths, so they can be worked out by hand. Resetting takes
 * away the wrapped labels and leaves the appended ones.
 */
#include "ui/ColorLabel.h"

#include <gtest/gtest.h>

#include "engine/Label.h"
#include "testing/EngineFixture.h"
#include "testing/NodeQueries.h"

namespace {

const engine::Rgb kWhite{255, 255, 255};
const engine::Rgb kGreen{0, 255, 0};
constexpr const char* kFont = "HelveticaNeue";

class ColorLabelTest : public ::testing::Test {
protected:
    engine::testing::EngineFixture engineState;
};

// The cast is unchecked and fits only children that are text runs.
engine::Label* asLabel(engine::Node* node) { return static_cast<engine::Label*>(node); }

TEST_F(ColorLabelTest, RunsAppendSideBySideWithTheirSpacing) {
    ui::ColorLabel* label = ui::ColorLabel::create();
    label->setString("Sell", engine::Rgb{255, 255, 255}, 20, "HelveticaNeue-Bold");
    struct Case {
        signed char spacing;
        std::string shown;
    };
    // The spacing chooses where a blank is added: 0 on both sides, 1 in front, 2 behind, -1
    // nowhere.
    for (const Case& c : {Case{0, " Axe "}, Case{1, " Axe"}, Case{2, "Axe "}, Case{-1, "Axe"}}) {
        label->setString(c.spacing, "Axe", engine::Rgb{0, 255, 0}, 20, "HelveticaNeue-Bold");
        EXPECT_EQ(static_cast<engine::Label*>(label->getChildren().back())->getText(), c.shown);
    }
    const auto& runs = label->getChildren();
    // "Sell" is 40 wide, " Axe " 50, " Axe" and "Axe " 40 each.
    EXPECT_FLOAT_EQ(runs[1]->getPositionX(), 40);
    // The second run starts at 40 and is 50 wide, so the third starts at 90. The full width is 40
    // + 50 + 40 + 40 + 30 = 200.
    EXPECT_FLOAT_EQ(runs[2]->getPositionX(), 90);
    EXPECT_EQ(label->getContentSize(), (engine::Size(40 + 50 + 40 + 40 + 30, 20)));
}

TEST_F(ColorLabelTest, LongSpacedRunIsKeptWhole) {
    ui::ColorLabel* label = ui::ColorLabel::create();
    const std::string text(600, 'x');
    label->setString(0, text.c_str(), kWhite, 20, kFont);
    // All 602 characters have to come back, the 600 given and one blank at each end.
    EXPECT_EQ(asLabel(label->getChildren().back())->getText(), " " + text + " ");
}

// Size 20: an ASCII character and the blank are 10 wide, any other character 20.
struct Line {
    std::string text;
    float x;
    // Lines grow downwards from zero, so the first line of height 20 sits at -20, the second at
    // -40.
    float y;
};

struct LayoutCase {
    const char* name;
    std::vector<std::string> runs;
    float width;
    std::vector<Line> lines;
    // The width counts the blank that follows a run, so it can exceed the width asked for: ten
    // characters in a width of 100 give 110.
    engine::Size size;
    // Where a further run would start, which is past the last run and its blank.
    float cursorX;
};

TEST_F(ColorLabelTest, WrappingLayout) {
    // In the first case "ab" covers 0 to 20 and its blank ends at 30, where "cd" starts; that one
    // ends at 50 and its blank at 60, which is both width and cursor. In the over-long word five
    // characters fill 50 exactly, and the rest, "kl", ends at 20 with the cursor one blank further
    // at 30. The escaped bytes are a single character in three bytes of UTF-8, so a break must not
    // fall between them.
    const std::vector<LayoutCase> cases = {
        {"two runs one blank apart", {"ab", "cd"}, 100, {{"ab", 0, -20}, {"cd", 30, -20}}, {60, 20}, 60},
        {"three lines of one run",
         {"aaaa bbbb cccc dddd eeee ffff"},
         100,
         {{"aaaa bbbb", 0, -20}, {"cccc dddd", 0, -40}, {"eeee ffff", 0, -60}},
         {100, 60},
         100},
        {"first word too wide beside a run moves down",
         {"aaaaaa", "bbbbb"},
         100,
         {{"aaaaaa", 0, -20}, {"bbbbb", 0, -40}},
         {70, 40},
         60},
        {"over-long word breaks between characters",
         {"abcdefghijkl"},
         50,
         {{"abcde", 0, -20}, {"fghij", 0, -40}, {"kl", 0, -60}},
         {50, 60},
         30},
        {"wide characters, one per line when a line holds one",
         {"\xE6\x98\x9F\xE6\x98\x9F\xE6\x98\x9F"},
         30,
         {{"\xE6\x98\x9F", 0, -20}, {"\xE6\x98\x9F", 0, -40}, {"\xE6\x98\x9F", 0, -60}},
         {30, 60},
         30},
        {"a character wider than the line still takes one per line",
         {"\xE6\x98\x9F\xE6\x98\x9F"},
         10,
         {{"\xE6\x98\x9F", 0, -20}, {"\xE6\x98\x9F", 0, -40}},
         {30, 40},
         30},
        {"run ending at the edge: the next starts a new line",
         {"aaaaaaaaaa", "bb"},
         100,
         {{"aaaaaaaaaa", 0, -20}, {"bb", 0, -40}},
         {110, 40},
         30},
        {"run ending within a blank of the edge",
         {"aaaaaaaaa", "bb"},
         95,
         {{"aaaaaaaaa", 0, -20}, {"bb", 0, -40}},
         {100, 40},
         30},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ColorLabel* label = ui::ColorLabel::create();
        std::vector<ui::LabelInfo> runs;
        for (const std::string& text : c.runs) runs.push_back({text, kGreen});
        label->setString(runs, c.width, 20, kFont);
        const auto& labels = label->getRunLabels();
        // The count must match before the loop, which uses the same index for both lists.
        ASSERT_EQ(labels.size(), c.lines.size());
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i]->getText(), c.lines[i].text) << i;
            EXPECT_EQ(labels[i]->getPosition(), (engine::Point(c.lines[i].x, c.lines[i].y))) << i;
            EXPECT_EQ(labels[i]->getColor(), kGreen);
        }
        EXPECT_EQ(label->getContentSize(), c.size);
        EXPECT_FLOAT_EQ(label->getCursorX(), c.cursorX);
    }
}

TEST_F(ColorLabelTest, WidthZeroAppendsLikeTheAppendingForm) {
    ui::ColorLabel* wrapped = ui::ColorLabel::create();
    // A width of zero means no wrapping. The runs are then added as ordinary children, which is
    // why the list of run labels stays empty.
    wrapped->setString({{"Sell", kWhite}, {" Axe", kGreen}}, 0, 20, kFont);
    ui::ColorLabel* appended = ui::ColorLabel::create();
    appended->setString("Sell", kWhite, 20, kFont);
    appended->setString(" Axe", kGreen, 20, kFont);
    ASSERT_EQ(wrapped->getChildren().size(), 2u);
    EXPECT_TRUE(wrapped->getRunLabels().empty());
    EXPECT_EQ(wrapped->getContentSize(), appended->getContentSize());
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(asLabel(wrapped->getChildren()[i])->getText(), asLabel(appended->getChildren()[i])->getText());
        EXPECT_EQ(wrapped->getChildren()[i]->getPosition(), appended->getChildren()[i]->getPosition());
    }
}

TEST_F(ColorLabelTest, ResetRemovesOnlyTheWrappedRuns) {
    ui::ColorLabel* label = ui::ColorLabel::create();
    label->setString("Reward:", kWhite, 20, kFont);
    label->setString({{"gold and more gold", kGreen}, {"gems", kWhite}}, 100, 20, kFont);
    // The long run alone needs two lines at this width, "gold and" and "more gold", so there are
    // more children than the two strings would suggest.
    ASSERT_GT(label->getChildren().size(), 2u);
    label->resetString();
    ASSERT_EQ(label->getChildren().size(), 1u);
    // The text appended before the wrapped runs is not among the run labels, so the reset leaves
    // it in place.
    EXPECT_EQ(asLabel(label->getChildren()[0])->getText(), "Reward:");
    EXPECT_TRUE(label->getRunLabels().empty());
}

TEST_F(ColorLabelTest, TallTextKeepsItsOffsetsPast16Bits) {
    ui::ColorLabel* label = ui::ColorLabel::create();
    std::string text;
    for (int i = 0; i < 4000; ++i) text += i ? " word" : "word";
    // A word is 40 wide and its blank ends at 50, past the width of 45, so each word takes a line
    // of its own. 4000 lines of 20 make 80000, more than 16 bits can hold.
    label->setString({{text, kWhite}}, 45, 20, kFont);
    EXPECT_EQ(label->getRunLabels().size(), 4000u);
    EXPECT_FLOAT_EQ(label->getLineOffset(), 80000);
    EXPECT_FLOAT_EQ(label->getRunLabels().back()->getPositionY(), -80000);
}

}  // namespace
