/*
 * Checks that a label's content size is right straight after each change of font, text or box, and
 * that a character-map label is sized by counting its cells. In the expected sizes a letter is
 * half the font size wide and a line is as tall as the font size. Each test creates its own label
 * and reads it back through getters, with no frame stepped in between.
 */
#include <gtest/gtest.h>

#include "VisualsFixture.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"

using namespace engine;

namespace {

class LabelTest : public VisualsFixture {};

TEST_F(LabelTest, SizeIsUpToDateAfterEveryChange) {
    Label* label = Label::create("Hello", "HelveticaNeue", 20);
    EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(label->getContentSize(), Size(50, 20));
    label->setFontSize(30);
    EXPECT_EQ(label->getContentSize(), Size(75, 30));
    label->setText("Hello world");
    EXPECT_EQ(label->getContentSize(), Size(165, 30));
    // A zero height leaves the height to the text. At 165 points the text is too wide for 100, so
    // it breaks at the space into 2 lines of 30, and the width becomes the box's 100, not the
    // longer line's 75.
    label->setDimensions(Size(100, 0));
    EXPECT_EQ(label->getContentSize(), Size(100, 60));
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"Hello", "world"}));
    label->setFontName("HelveticaNeue-Bold");
    EXPECT_EQ(label->getFontName(), "HelveticaNeue-Bold");
    EXPECT_EQ(label->getContentSize(), Size(100, 60));
}

TEST_F(LabelTest, AlignmentsAndShadowAreStoredWithoutChangingTheSize) {
    Label* label = Label::create("abc", "HelveticaNeue", 20, Size(400, 0), TextHAlignment::Center,
                                 TextVAlignment::Center);
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::Center);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::Center);
    label->setShadow(Size(2, -2), 0.5f, 1);
    label->setHorizontalAlignment(TextHAlignment::Right);
    EXPECT_TRUE(label->hasShadow());
    EXPECT_EQ(label->getShadowOffset(), Size(2, -2));
    // The three letters need only 30 points, so the width is the box's, and the shadow offset adds
    // nothing to it.
    EXPECT_EQ(label->getContentSize(), Size(400, 20));
    label->clearShadow();
    EXPECT_FALSE(label->hasShadow());
}

TEST_F(LabelTest, CharMapLabelTakesOneCellPerByte) {
    // Eleven cells reach from '0' to ':', which directly follows '9' in ASCII.
    engine::testing::registerImage("ui/digits.png", 31 * 11, 42);
    CharMapLabel* label = CharMapLabel::create("00:00:00", "ui/digits.png", 31, 42, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(8 * 31, 42));
    label->setText("12x");  // outside the map still takes a cell
    EXPECT_EQ(label->getContentSize(), Size(3 * 31, 42));
    EXPECT_EQ(label->getText(), "12x");
    EXPECT_EQ(label->getCharMapFile(), "ui/digits.png");
    EXPECT_EQ(label->getStartChar(), '0');
    EXPECT_EQ(CharMapLabel::create("1", "ui/no_digits.png", 31, 42, '0'), nullptr);
    EXPECT_TRUE(MissLog::contains("image", "ui/no_digits.png"));
}

}  // namespace
