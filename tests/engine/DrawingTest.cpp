/*
 * Draws nodes into an offscreen texture and checks the resulting pixels. The usual path is render,
 * which returns an image, then painted, which counts the coloured pixels inside and outside a
 * rectangle, or at, which reads one pixel. Coordinates have their origin at the bottom left, while
 * the image stores its top row first, and at converts between the two. The scissor test also reads
 * the log of draw calls, and the scissor is global state that has to be switched off again.
 */
#include <gtest/gtest.h>

#include <array>

#include "VisualsFixture.h"
#include "engine/CharMapLabel.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/RenderTexture.h"
#include "engine/Scissor.h"
#include "engine/Sprite.h"
#include "testing/DrawHooks.h"
#include "testing/ResourceHooks.h"

using namespace engine;

namespace {

// Labels, character maps, bars, the scissor and the subtree hook, in pixels.
class DrawingTest : public VisualsFixture {
protected:
    // Runs even when an ASSERT has left a test early, so a scissor still enabled cannot clip the
    // drawing of later tests.
    void TearDown() override {
        Scissor::setEnabled(false);
        VisualsFixture::TearDown();
    }
    // The texture is cleared to full transparency, so a pixel with alpha 0 counts as not painted.
    static Image* render(Node* node, int w, int h) {
        RenderTexture* rt = RenderTexture::create(w, h);
        rt->begin(0, 0, 0, 0);
        node->visit();
        rt->end();
        return rt->readImage();
    }
    // Points to the four RGBA bytes of a pixel. In an image 20 high, world row 0 is stored row 19.
    // There is no range check, so col and worldRow must lie inside the image.
    static const unsigned char* at(Image* image, int col, int worldRow) {
        return image->getData() + (static_cast<size_t>(image->getHeight() - 1 - worldRow) * image->getWidth() + col) * 4;
    }
    // Painted pixels inside and outside a world rectangle.
    static std::array<int, 2> painted(Image* image, const Rect& box) {
        std::array<int, 2> counts{0, 0};
        for (int y = 0; y < image->getHeight(); ++y) {
            for (int x = 0; x < image->getWidth(); ++x) {
                if (at(image, x, y)[3] == 0) continue;
                // Tests the pixel's centre, which never falls on a whole-numbered edge: for a box
                // from 5 to 15, columns 5 to 14 are inside, exactly 10. Index 0 counts inside, 1
                // outside.
                ++counts[box.containsPoint(Point(x + 0.5f, y + 0.5f)) ? 0 : 1];
            }
        }
        return counts;
    }
};

TEST_F(DrawingTest, ScissorWithoutAFrameViewLimitsPixelsAndIsLogged) {
    Sprite* sprite = Sprite::create();
    sprite->setTextureRect(Rect(0, 0, 20, 20));
    sprite->setPosition(10, 10);
    // Switched on before the scissor calls, because the log is expected to begin with one of them.
    engine::testing::captureDrawLog(true);
    Scissor::setRect(Rect(5, 5, 10, 10));
    Scissor::setEnabled(true);
    Image* image = render(sprite, 20, 20);
    Scissor::setEnabled(false);
    // The sprite covers the whole 20 x 20 image, so the 10 x 10 scissor leaves 100 pixels and none
    // outside.
    EXPECT_EQ(painted(image, Rect(5, 5, 10, 10)), (std::array<int, 2>{100, 0}));
    const auto& log = engine::testing::drawLog();
    // Must stop the test when it fails, since the entry at index 2 is read next.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0].kind, DrawLogEntry::Kind::Scissor);
    const DrawLogEntry& rect = log[2];
    EXPECT_EQ(rect.kind, DrawLogEntry::Kind::Rect);
    EXPECT_TRUE(rect.scissored);
    EXPECT_EQ(rect.scissor, Rect(5, 5, 10, 10));
    EXPECT_EQ(log.back().kind, DrawLogEntry::Kind::ScissorOff);
}

TEST_F(DrawingTest, LabelsDrawDotsInTheirColourInsideTheirAlignedLines) {
    Label* label = Label::create("Hi", "HelveticaNeue", 20, Size(100, 40), TextHAlignment::Right, TextVAlignment::Bottom);
    label->setAnchorPoint(Point(0, 0));
    label->setColor(Rgb{0, 0, 255});
    label->setOpacity(255);
    Image* image = render(label, 100, 40);
    // "Hi" is 20 wide: right aligned, on the bottom line.
    const std::array<int, 2> counts = painted(image, Rect(80, 0, 20, 20));
    // A loose bound: the letters are made of dots, so they fill just a part of their box.
    EXPECT_GT(counts[0], 20);
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(at(image, 81, 10)[2], 255) << "the H's left stroke";
    EXPECT_EQ(at(image, 81, 10)[0], 0);
}

TEST_F(DrawingTest, ALabelDrawnAgainShowsItsNewTextAndAlignment) {
    Label* label = Label::create("Hi", "HelveticaNeue", 20, Size(100, 40), TextHAlignment::Right, TextVAlignment::Bottom);
    label->setAnchorPoint(Point(0, 0));
    // Keeps the label alive over several renders; the release at the end pairs with it.
    label->retain();
    render(label, 100, 40);
    label->setHorizontalAlignment(TextHAlignment::Left);
    // Counts pixels outside the new place, so anything still drawn at the old right-hand position
    // would fail here.
    EXPECT_EQ(painted(render(label, 100, 40), Rect(0, 0, 20, 20))[1], 0) << "moved to the left";
    label->setText("Hi Hi");
    // At 10 pixels a character, the second word starts after three characters, at 30.
    EXPECT_GT(painted(render(label, 100, 40), Rect(30, 0, 20, 20))[0], 20) << "the second word drawn";
    label->setContentSize(Size(100, 80));
    label->setVerticalAlignment(TextVAlignment::Top);
    // In a box 80 high the top line of 20 covers rows 60 to 79.
    EXPECT_EQ(painted(render(label, 100, 80), Rect(0, 60, 100, 20))[1], 0) << "on the top line of the new box";
    label->release();
}

TEST_F(DrawingTest, CharactersBeyondAsciiDrawAFilledCell) {
    // The three bytes are one UTF-8 character and fill one 16 x 16 cell. A margin of 2 on each
    // side leaves 12 x 12 painted pixels.
    Label* label = Label::create("\xE6\x98\x9F", "HelveticaNeue", 16);
    label->setAnchorPoint(Point(0, 0));
    Image* image = render(label, 16, 16);
    // One eighth of the cell as margin on each side.
    EXPECT_EQ(painted(image, Rect(0, 0, 16, 16))[0], 12 * 12);
}

TEST_F(DrawingTest, CharacterMapsDrawTheirGlyphCells) {
    // Three 4 x 4 cells "0", "1", "2" in red, green and blue.
    std::vector<unsigned char> pixels(12 * 4 * 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 12; ++x) {
            unsigned char* p = &pixels[(static_cast<size_t>(y) * 12 + x) * 4];
            // x / 4 is both the cell and the colour channel: column 5 lies in cell 1 and becomes
            // green.
            p[x / 4] = 255;
            p[3] = 255;
        }
    }
    engine::testing::registerImage("digits.png", 12, 4, pixels);
    // The cell is the character's distance from '0': '2' picks the blue cell and '0' the red one,
    // while 'x' lies beyond the three cells.
    CharMapLabel* label = CharMapLabel::create("2x0", "digits.png", 4, 4, '0');
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(Point(0, 0));
    Image* image = render(label, 12, 4);
    EXPECT_EQ(at(image, 1, 1)[2], 255);
    EXPECT_EQ(at(image, 5, 1)[3], 0) << "a character outside the map keeps its cell empty";
    EXPECT_EQ(at(image, 9, 1)[0], 255);
}

TEST_F(DrawingTest, BarTimersDrawTheirFilledPartAndRadialOnesNothing) {
    Sprite* sprite = Sprite::create();
    sprite->setTextureRect(Rect(0, 0, 40, 10));
    ProgressTimer* timer = ProgressTimer::create(sprite);
    timer->setAnchorPoint(Point(0, 0));
    timer->setPercentage(25);
    EXPECT_EQ(painted(render(timer, 40, 10), Rect(0, 0, 40, 10))[0], 0) << "radial";
    timer->setType(ProgressTimerType::Bar);
    timer->setMidpoint(Point(0, 0));
    timer->setBarChangeRate(Point(1, 0));
    // 25 percent of 40 is 10 columns at the full height of 10, because the change rate shrinks the
    // width alone. The midpoint's x picks the side the bar grows from: 0 is the left, 1 the right.
    EXPECT_EQ(painted(render(timer, 40, 10), Rect(0, 0, 10, 10)), (std::array<int, 2>{100, 0}));
    timer->setMidpoint(Point(1, 0));
    EXPECT_EQ(painted(render(timer, 40, 10), Rect(30, 0, 10, 10)), (std::array<int, 2>{100, 0}));
}

TEST_F(DrawingTest, SubtreeHookDrawsAroundTheBoxesWhereverTheyAre) {
    Node* holder = Node::create();
    holder->setPosition(500, 300);
    Sprite* sprite = Sprite::create();
    sprite->setTextureRect(Rect(0, 0, 30, 20));
    holder->addChild(sprite);
    // The image is sized to the sprite's 30 x 20 box, not to its distance from the origin. A node
    // without any box gives null instead of an empty image.
    Image* image = engine::testing::drawSubtree(holder);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 30);
    EXPECT_EQ(image->getHeight(), 20);
    EXPECT_EQ(painted(image, Rect(0, 0, 30, 20))[0], 600);
    EXPECT_EQ(engine::testing::drawSubtree(Node::create()), nullptr);
}

}  // namespace
