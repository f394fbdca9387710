/*
 * Checks text measuring that uses a fixed rule instead of a real font: an ASCII character advances
 * half the font size, others the full size, and each line is as high as the font size. measure()
 * is tried with and without a limiting box, and layoutLines() shows where lines break. The last
 * test replaces sizes for chosen texts through TestText, whose entries are shared and have to be
 * cleared.
 */
#include <gtest/gtest.h>

#include "engine/Label.h"
#include "engine/TextMetric.h"
#include "testing/TestText.h"
#include "VisualsFixture.h"

using engine::Size;
using engine::TextMetric;

namespace {

// A zero in dimensions leaves that side to be measured. A width above zero wraps the text and is
// returned as it is, and a height above zero replaces the measured one.
struct SizeCase {
    const char* text;
    float fontSize;
    Size dimensions;
    Size expected;
};

TEST(TextMetric, ContentSizeFollowsTheFixedMetric) {
    // "aaaa bbbb" at size 10 needs 9 x 5 = 45, more than 30, so it takes two lines and 20 in
    // height. A line break at the end opens an empty second line, which counts too.
    const SizeCase cases[] = {
        {"", 20, {}, {0, 0}},
        {"abc", 20, {}, {30, 20}},
        {"abc", 15, {}, {23, 15}},  // 22.5 rounds up
        {"\xE4\xBD\xA0\xE5\xA5\xBD", 20, {}, {40, 20}},  // two CJK code points
        {"a\xC3\xA9", 10, {}, {15, 10}},                  // e-acute counts as non-ASCII
        {"ab\ncdef", 10, {}, {20, 20}},
        {"a\n", 10, {}, {5, 20}},
        {"", 20, {100, 0}, {100, 0}},
        {"aaaa bbbb", 10, {30, 0}, {30, 20}},
        {"aaaa bbbb", 10, {30, 154}, {30, 154}},
        {"x", 30, {400, 0}, {400, 30}},
    };
    for (const auto& c : cases) {
        Size got = TextMetric::measure(c.text, "HelveticaNeue", c.fontSize, c.dimensions);
        EXPECT_EQ(got, c.expected) << "text '" << c.text << "' size " << c.fontSize << " got " << got.width
                                   << "x" << got.height;
    }
}

struct WrapCase {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

// In "aa bb cc" at width 35 the first five characters take 25, but all eight would take 40, so the
// line breaks at the second space, which is dropped. Non-ASCII characters allow a break without a
// space: "ab" and one of them take 20 of 25, and the next goes to a new line.
TEST(TextMetric, WrapsGreedilyAtSpacesAndAroundNonAscii) {
    // Font size 10: ASCII advances 5, others 10.
    const WrapCase cases[] = {
        {"aaaa bbbb", 30, {"aaaa", "bbbb"}},
        {"aa bb cc", 35, {"aa bb", "cc"}},
        {"aa bb", 25, {"aa bb"}},                  // exactly fits
        {"aaaaaaaa", 20, {"aaaa", "aaaa"}},        // run without opportunity, broken by code point
        {"aaaaa", 3, {"a", "a", "a", "a", "a"}},   // at least one code point per line
        {"ab\xE4\xBD\xA0\xE5\xA5\xBD", 25, {"ab\xE4\xBD\xA0", "\xE5\xA5\xBD"}},
        {"\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xBD\xA0", 20, {"\xE4\xBD\xA0\xE5\xA5\xBD", "\xE4\xBD\xA0"}},
        {"aa \xE4\xBD\xA0\xE5\xA5\xBD", 20, {"aa", "\xE4\xBD\xA0\xE5\xA5\xBD"}},  // space at the break dropped
        {"aa \xE4\xBD\xA0\xE5\xA5\xBD", 30, {"aa \xE4\xBD\xA0", "\xE5\xA5\xBD"}},
        {"aa bb\ncc", 100, {"aa bb", "cc"}},
        {"aaaa bbbbbbbbbb", 30, {"aaaa", "bbbbbb", "bbbb"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextMetric::layoutLines(c.text, 10, c.width), c.lines) << "text '" << c.text << "' width " << c.width;
    }
}

TEST(TextMetric, ToastHeightsByLineCount) {
    // One, two and three lines of size 30 in a 150-wide box.
    EXPECT_EQ(TextMetric::measure("aaaaaaaaaa", "x", 30, {150, 0}).height, 30);
    // Ten characters of 15 fill the 150 exactly, so the first word stays whole and the second
    // starts a new line.
    EXPECT_EQ(TextMetric::measure("aaaaaaaaaa bbbb", "x", 30, {150, 0}).height, 60);
    EXPECT_EQ(TextMetric::measure("aaaaaaaaaa bbbbbbbbbb cccc", "x", 30, {150, 0}).height, 90);
}

TEST_F(VisualsFixture, OverriddenTextSizesWinForTheirTextOnly) {
    engine::testing::TestText::setSize("long message", 600, 24);
    // With a font and size given, the entry holds for that pair alone; HelveticaNeue at 22 still
    // measures 9 x 11 = 99.
    engine::testing::TestText::setSize("bold only", 77, 11, "HelveticaNeue-Bold", 22);
    auto* label = engine::Label::create("long message", "HelveticaNeue", 24);
    EXPECT_EQ(label->getContentSize(), Size(600, 24));
    // A new text is measured again, and the entry for the old one no longer applies: 5 x 12 = 60.
    label->setText("other");
    EXPECT_EQ(label->getContentSize(), Size(60, 24));
    EXPECT_EQ(TextMetric::measure("bold only", "HelveticaNeue-Bold", 22, {}), Size(77, 11));
    EXPECT_EQ(TextMetric::measure("bold only", "HelveticaNeue", 22, {}), Size(99, 22));
    // Brings back the fixed rule, 12 x 12 = 144, and keeps the entries out of later tests.
    engine::testing::TestText::clearSizes();
    EXPECT_EQ(TextMetric::measure("long message", "HelveticaNeue", 24, {}), Size(144, 24));
}

}  // namespace
