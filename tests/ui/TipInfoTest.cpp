/*
 * Checks the info bubble that opens beside a target node. The tests place targets in a 960 x 640
 * scene, call TipInfo::show() with a content node, and read back where the bubble went, found by
 * its tag. They also follow how a touch inside, a touch outside and the close button end it, and
 * that a new bubble replaces the old.
 */
#include "ui/TipInfo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NineSlice.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/LogLines.h"
#include "support/UiScene.h"
#include "testing/NodeQueries.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"

namespace {

using engine::testing::TouchInput;

engine::Node* sized(float w, float h) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(w, h));
    return node;
}

class TipInfoTest : public support::UiSceneTest {
protected:
    // A target whose lower-left corner sits at (x, y).
    engine::Node* target(float x, float y, float w = 40, float h = 40) {
        engine::Node* node = sized(w, h);
        node->setPosition(x, y);
        scene->addChild(node);
        return node;
    }
    ui::TipInfo* bubble() { return static_cast<ui::TipInfo*>(engine::testing::findByTag(scene, ui::TipInfo::kTag, false)); }
};

TEST_F(TipInfoTest, BubbleGoesToTheFirstSideThatFitsByQuadrant) {
    // Content 147 x 47 makes a 200 x 100 frame; targets are 40 x 40 unless wider.
    struct Case {
        const char* name;
        engine::Point corner;
        float width;
        engine::Point centre;
    };
    // For the first case the target's centre is 120; half its width 20, half the bubble 100 and a
    // gap of 12 give 252. The wide target ends at 810, and 810 + 12 + 200 = 1022 exceeds the
    // scene's 960, so that bubble goes above: 120 + 20 + 50 + 12 = 202.
    const Case cases[] = {
        {"lower left, right", {100, 100}, 40, {120 + 20 + 100 + 12, 120}},
        {"lower left, too wide: up", {10, 100}, 800, {410, 120 + 20 + 50 + 12}},
        {"upper right, left", {800, 500}, 40, {820 - 20 - 100 - 12, 520}},
        {"lower right, left", {800, 100}, 40, {820 - 132, 120}},
        {"upper left, right", {100, 500}, 40, {120 + 132, 520}},
    };
    for (const Case& c : cases) {
        ui::TipInfo::show(target(c.corner.x, c.corner.y, c.width), sized(147, 47), false, false);
        ASSERT_NE(bubble(), nullptr) << c.name;
        EXPECT_EQ(bubble()->getPosition(), c.centre) << c.name;
        EXPECT_EQ(engine::testing::findAll<ui::TipInfo>(scene).size(), 1u) << "a new bubble replaces the old";
    }
}

TEST_F(TipInfoTest, FirstBubbleFindsNothingToReplace) {
    // The check is for the absence of a line, so earlier lines must go first.
    engine::logcapture::clear();
    ui::TipInfo::show(target(100, 100), sized(147, 47), false, false);
    ASSERT_NE(bubble(), nullptr);
    EXPECT_FALSE(support::logged("removeChildByTag: child not found"));
}

TEST_F(TipInfoTest, NothingFitsFallsBackBesideTheTargetAtHalfHeight) {
    ui::TipInfo::show(target(0, 0, 960, 640), sized(147, 47), false, false);
    ASSERT_NE(bubble(), nullptr);
    // The target fills the scene, so no side has room. The bubble then goes to its right even
    // though the centre, 1072, lies beyond the edge.
    EXPECT_EQ(bubble()->getPosition(), (engine::Point(480 + 480 + 100 + 12, 320)));
}

TEST_F(TipInfoTest, OutsideTapClosesTheBubbleAndPressesTheButtonBelow) {
    support::Calls clicks;
    engine::Sprite* face = engine::Sprite::create();
    // Without a rectangle the sprite has no area for a tap to hit.
    face->setTextureRect(engine::Rect(0, 0, 60, 60));
    ui::Button* below = ui::Button::create(face, nullptr, shared::bind(&support::Calls::onObject, &clicks));
    below->setPosition(800, 100);
    scene->addChild(below);
    ui::TipInfo::show(target(100, 100), sized(147, 47), false, false);
    TouchInput::tap({800, 100});
    EXPECT_EQ(bubble(), nullptr);
    // The closing touch must travel on to the button.
    EXPECT_EQ(clicks.count(), 1u);
}

TEST_F(TipInfoTest, InsideTouchIsSwallowedOrClosesByTheFlag) {
    // The bubble left open by the first pass is replaced by the second one's.
    for (bool closes : {false, true}) {
        ui::TipInfo::show(target(100, 100), sized(147, 47), false, closes);
        // (252, 120) is the bubble's centre, as worked out for the lower left target at (100,
        // 100).
        const engine::DispatchReport report = TouchInput::tap({252, 120});
        ASSERT_FALSE(report.offers.empty());
        EXPECT_TRUE(report.offers.front().swallowed);
        EXPECT_EQ(bubble() == nullptr, closes);
    }
}

TEST_F(TipInfoTest, CloseButtonSitsInTheFrameCorner) {
    ui::TipInfo::show(target(100, 100), sized(147, 47), true, false);
    ui::Button* close = engine::testing::findByType<ui::Button>(bubble());
    ASSERT_NE(close, nullptr);
    // Fifteen in from the top right corner of the 200 x 100 frame.
    EXPECT_EQ(close->getPosition(), (engine::Point(185, 85)));
    TouchInput::tapNode(close);
    EXPECT_EQ(bubble(), nullptr);
}

}  // namespace

namespace {

TEST_F(TipInfoTest, NoRunningSceneLogsOneLineAndShowsNothing) {
    engine::Node* alone = sized(40, 40);
    // No parent holds this node, so the test keeps its own reference until show() has returned.
    alone->retain();
    engine::Director::destroyInstance();
    engine::logcapture::clear();
    ui::TipInfo::show(alone, sized(10, 10), false, false);
    const auto lines = engine::logcapture::lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "info bubble: no running scene, not shown"), 1);
    alone->release();
}

}  // namespace
