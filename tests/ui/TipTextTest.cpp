/*
 * Checks short-lived toasts made from text or from a node. A text is split at bars into up to
 * three lines, the background is picked by the line count or the label height, and the toast ends
 * after its hold and two fades. A new toast takes the place of the shown one, while a static
 * record remembers the text toasts across replacements.
 */
#include "ui/TipText.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/UiScene.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TestText.h"

namespace {

using engine::testing::TestClock;

class TipTextTest : public support::UiSceneTest {
protected:
    // The record is static and outlives a scene, so each test starts by emptying it.
    TipTextTest() { ui::TipText::clearShownRecord(); }
    ui::TipText* shown() { return static_cast<ui::TipText*>(engine::testing::findByTag(scene, ui::TipText::kTag, false)); }
    // Compares by identity: the sprite found under the frame's name must be this very one.
    static bool showsFrame(engine::Sprite* sprite, const char* name) {
        return engine::testing::findSprite(sprite->getParent(), name) == sprite;
    }
};

TEST_F(TipTextTest, OneLineBackgroundFollowsTheLabelHeight) {
    struct Case {
        float height;
        const char* background;
    };
    // 57 is the last height here with the plain background, 58 needs the second and 87 the third.
    for (const Case& c : {Case{57, "ui/common/tip_text_bg.png"}, Case{58, "ui/common/tip_text_bg2.png"},
                          Case{87, "ui/common/tip_text_bg3.png"}}) {
        engine::testing::TestText::setSize("Notice", 300, c.height);
        ui::TipText::show("Notice", 30, 1.8f, 0.6f);
        ui::TipText* toast = shown();
        ASSERT_NE(toast, nullptr);
        EXPECT_TRUE(showsFrame(toast->getBackground(), c.background)) << c.height;
        // The width is fixed at 640 while a height of 0 leaves the label free to grow.
        EXPECT_EQ(toast->getLines()[0]->getDimensions(), (engine::Size(640, 0)));
    }
}

TEST_F(TipTextTest, BarsMakeLinesAtFixedHeightsUpToThree) {
    struct Case {
        const char* text;
        std::vector<float> ys;
        const char* background;
    };
    const Case cases[] = {
        {"a|b", {17, -17}, "ui/common/tip_text_bg2.png"},
        {"a|b|c", {35, 0, -35}, "ui/common/tip_text_bg3.png"},
    };
    for (const Case& c : cases) {
        ui::TipText::show(c.text, 30, 1.8f, 0.6f);
        ui::TipText* toast = shown();
        ASSERT_NE(toast, nullptr);
        ASSERT_EQ(toast->getLines().size(), c.ys.size());
        for (size_t i = 0; i < c.ys.size(); ++i) EXPECT_FLOAT_EQ(toast->getLines()[i]->getPositionY(), c.ys[i]);
        EXPECT_TRUE(showsFrame(toast->getBackground(), c.background));
        EXPECT_EQ(toast->getLines()[0]->getColor(), (engine::Rgb{255, 221, 0}));
    }
    // Removes the three-line toast; otherwise it could still be found and hide the outcome of the
    // four-part text.
    shown()->remove();
    ui::TipText::show("a|b|c|d", 30, 1.8f, 0.6f);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(ui::TipText::shownRecord().size(), 2u) << "the four-line toast is not recorded";
}

TEST_F(TipTextTest, NewToastReplacesTheShownOneAndToastsEndAfterHoldAndTwoFades) {
    ui::TipText::show("first", 30, 1.8f, 0.6f);
    ui::TipText::show("second", 24, 1.0f, 0.5f);
    ASSERT_EQ(engine::testing::findAll<ui::TipText>(scene).size(), 1u);
    EXPECT_NE(engine::testing::findLabel(shown(), "second"), nullptr);
    // The toast lasts 1.0 + 2 x 0.5 = 2 seconds: still there at 1.9, gone at 2.1.
    TestClock::advance(1.9f);
    EXPECT_NE(shown(), nullptr);
    TestClock::advance(0.2f);
    EXPECT_EQ(shown(), nullptr);
    // The replaced toast stays in the record, so both count.
    ASSERT_EQ(ui::TipText::shownRecord().size(), 2u);
    const ui::TipText::Shown& last = ui::TipText::shownRecord().back();
    EXPECT_EQ(last.text, "second");
    EXPECT_EQ(last.fontSize, 24);
    EXPECT_FLOAT_EQ(last.holdSeconds, 1.0f);
    EXPECT_FLOAT_EQ(last.fadeSeconds, 0.5f);
}

TEST_F(TipTextTest, NodeToastSitsOnTopAndFades) {
    engine::Node* node = engine::Node::create();
    ui::TipText::show(node, 1, 0.5f);
    ui::TipText* toast = shown();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->getContent(), node);
    EXPECT_EQ(toast->getZOrder(), 10000);
    // Again 1 + 2 x 0.5 = 2 seconds, so 2.1 is past the end.
    TestClock::advance(2.1f);
    EXPECT_EQ(shown(), nullptr);
}

}  // namespace

namespace {

TEST_F(TipTextTest, NoRunningSceneLogsOneLineAndShowsNothing) {
    engine::Director::destroyInstance();
    engine::logcapture::clear();
    ui::TipText::show("Nowhere", 30, 1.8f, 0.6f);
    const auto lines = engine::logcapture::lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "toast: no running scene, not shown"), 1);
    EXPECT_EQ(ui::TipText::shownRecord().size(), 1u) << "the services' record still holds it";
}

}  // namespace
