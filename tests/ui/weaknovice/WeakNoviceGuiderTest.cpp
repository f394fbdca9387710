/*
 * Checks how WeakNoviceGuider builds its text and lays out bubble, text and portrait. setString()
 * adds a run to the current line or opens a new one, and setDirection() then places the parts
 * around that text, which is why the tests set the text first and the direction after it. Text
 * that is too wide must wrap, make the bubble grow and, near a screen edge, move the guider back
 * onto the screen.
 */
#include "ui/weaknovice/WeakNoviceGuider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/LayoutChecks.h"
#include "support/UiScene.h"
#include "testing/NodeQueries.h"
#include "testing/ResourceHooks.h"

namespace {

using ui::weaknovice::WeakNoviceGuider;

constexpr engine::Rgb kWhite{255, 255, 255};
constexpr engine::Rgb kRed{255, 0, 0};

class WeakNoviceGuiderTest : public support::UiSceneTest {
protected:
    // The image sizes are fixed here because expected values further down depend on them, such as
    // the bubble's height of 120.
    void SetUp() override {
        engine::testing::registerImage("ui/novice/description_bg.png", 400, 120);
        engine::testing::registerImage("ui/drama/1001_half.png", 200, 300);
        guider = WeakNoviceGuider::create();
        guider->setPosition(300, 200);
        scene->addChild(guider);
    }
    WeakNoviceGuider* guider = nullptr;
};

TEST_F(WeakNoviceGuiderTest, RunsShareALineAndANewLineGoesBelow) {
    guider->setString("Tap", kWhite, false, 32);
    guider->setString(0, "here", kRed, false, 32);
    ui::ColorLabel* first = guider->getLine(0);
    ASSERT_NE(first, nullptr);
    const auto& runs = first->getChildren();
    ASSERT_EQ(runs.size(), 2u);
    // The casts are unchecked and rest on the children of a line being its run labels, in the
    // order they were added.
    auto* tap = static_cast<engine::Label*>(runs[0]);
    auto* here = static_cast<engine::Label*>(runs[1]);
    EXPECT_EQ(here->getText(), " here ") << "pad 0 puts a space on both sides";
    EXPECT_EQ(here->getPositionX(), tap->getContentSize().width) << "the second run starts where the first ends";
    EXPECT_EQ(here->getColor(), kRed);

    guider->setString("next", kWhite, true, 32);
    ASSERT_NE(guider->getLine(1), nullptr);
    const float height = guider->getLine(1)->getContentSize().height;
    EXPECT_EQ(guider->getLine(1)->getPositionY(), -2 * height);
    EXPECT_EQ(guider->getTextNode()->getContentSize(), engine::Size(400, static_cast<float>(static_cast<int>(2 * height))));

    guider->cleanLabel();
    EXPECT_TRUE(guider->getTextNode()->getChildren().empty());
    guider->setString("fresh", kWhite, true, 32);
    EXPECT_EQ(guider->getLine(0), nullptr) << "a first run with a new line leaves line 0 empty";
    EXPECT_NE(guider->getLine(1), nullptr);
}

TEST_F(WeakNoviceGuiderTest, DirectionsLayTheBubbleOutAndKeepThePortraitAtTheScreenEdge) {
    guider->setString("one line", kWhite, false, 32);
    // Read after setString(), as the expected text positions are offset by half of this height.
    const float th = guider->getTextNode()->getContentSize().height;
    struct Case {
        ui::weaknovice::DirectionType direction;
        float scaleX, scaleY;
        engine::Point bubble;
        float portraitScreenX;
        bool portraitFlipped;
        engine::Point text;
    };
    // The below directions flip the bubble by a negative y scale, the right ones by a negative x
    // scale. The portrait's screen x is half its width of 200 away from a side of the 960-wide
    // screen: 100 on the left, 960 - 100 = 860 on the right.
    const Case cases[] = {
        {ui::weaknovice::DIRECTION_LEFT_ABOVE, 1, 1, {175, 60}, 100, true, {0, 70 + th / 2}},
        {ui::weaknovice::DIRECTION_RIGHT_ABOVE, -1, 1, {-172, 60}, 860, false, {-350, 70 + th / 2}},
        {ui::weaknovice::DIRECTION_LEFT_BELOW, 1, -1, {175, -60}, 100, true, {0, -70 + th / 2}},
        {ui::weaknovice::DIRECTION_RIGHT_BELOW, -1, -1, {175, -60}, 860, false, {0, -70 + th / 2}},
    };
    for (const Case& c : cases) {
        guider->setDirection(c.direction);
        EXPECT_EQ(guider->getBubble()->getScaleX(), c.scaleX) << c.direction;
        EXPECT_EQ(guider->getBubble()->getScaleY(), c.scaleY) << c.direction;
        EXPECT_EQ(guider->getBubble()->getPosition(), c.bubble) << c.direction;
        EXPECT_EQ(guider->getTextNode()->getPosition(), c.text) << c.direction;
        EXPECT_EQ(guider->getPortrait()->isFlipX(), c.portraitFlipped) << c.direction;
        // Compared in screen coordinates because the guider itself stands at (300, 200): a
        // portrait at screen x 100 has a local x of -200.
        EXPECT_EQ(guider->convertToWorldSpace(guider->getPortrait()->getPosition()), engine::Point(c.portraitScreenX, 170))
            << c.direction;
    }
}

// All the run labels' texts in reading order.
std::string shownText(WeakNoviceGuider* guider) {
    std::string text;
    for (engine::Label* run : engine::testing::findAll<engine::Label>(guider)) text += run->getText();
    return text;
}

TEST_F(WeakNoviceGuiderTest, ALineWiderThanTheBubbleWrapsTheBubbleGrowsAwayFromItsOriginAndStaysOnTheScreen) {
    const std::string words = "one two three four five six seven eight nine ten eleven twelve thirteen";
    struct Case {
        const char* what;
        engine::Point at;
        ui::weaknovice::DirectionType direction;
    };
    const Case cases[] = {
        {"in the middle, above", {300, 200}, ui::weaknovice::DIRECTION_LEFT_ABOVE},
        {"in the middle, below", {300, 400}, ui::weaknovice::DIRECTION_LEFT_BELOW},
        {"past the right and top edges", {900, 600}, ui::weaknovice::DIRECTION_LEFT_ABOVE},
        {"past the left and bottom edges", {20, 30}, ui::weaknovice::DIRECTION_RIGHT_BELOW},
    };
    for (const Case& c : cases) {
        guider->setPosition(c.at);
        // Removes the previous case's runs, so that each case lays out the same text.
        guider->cleanLabel();
        guider->setString("Tap", kWhite, false, 32);
        // Pad 1 puts a space in front only, which is the single space expected between the first
        // run and the words below.
        guider->setString(1, words.c_str(), kRed, false, 32);
        guider->setString("last", kWhite, true, 32);
        guider->setDirection(c.direction);
        const engine::Rect box = engine::testing::worldBoundingBox(guider->getBubble());
        EXPECT_EQ(support::layoutFaults(guider, box, {guider->getPortrait()}), std::vector<std::string>()) << c.what;
        EXPECT_GT(box.size.height, 120) << c.what << ": grown for the wrapped rows";
        EXPECT_EQ(shownText(guider), "Tap" + std::string(" ") + words + "last") << c.what << ": the runs in reading order";
        const engine::Point origin = guider->convertToWorldSpace(engine::Point(0, 0));
        // A guider that kept its given position is checked by its fixed edge: the bottom for
        // above, the top for below. One that was moved is checked by the bubble's origin corner
        // lying within 960 by 640.
        if (c.at == origin) {
            // Comparing with one value is enough while the table has no DIRECTION_RIGHT_ABOVE
            // case.
            const bool above = c.direction == ui::weaknovice::DIRECTION_LEFT_ABOVE;
            EXPECT_EQ(above ? box.minY() : box.maxY(), origin.y) << c.what << ": the edge at the origin stays";
        } else {
            EXPECT_TRUE(engine::Rect(0, 0, 960, 640).containsPoint(box.origin)) << c.what << ": moved onto the screen";
        }
        const engine::Rect before = box;
        // A repeated call with unchanged text must not grow or move the bubble again.
        guider->setDirection(c.direction);
        EXPECT_EQ(engine::testing::worldBoundingBox(guider->getBubble()), before) << c.what << ": laid out once";
    }
}

TEST_F(WeakNoviceGuiderTest, ANewPortraitTakesTheOldOnesPlace) {
    engine::Sprite* old = guider->getPortrait();
    engine::Sprite* other = engine::Sprite::create();
    guider->setGuilderIcon(other);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(other->getParent(), guider);
    EXPECT_EQ(guider->getPortrait(), other);
}

}  // namespace
