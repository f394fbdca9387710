/*
 * Checks a screen-wide mask that swallows touches, from showing it to its manual or timed closing.
 * Everything goes through static functions on one current blocker: show() refuses a second one
 * while the first is up, and close() frees the place for a new one at once. A test clock and a
 * touch simulator drive the tests.
 */
#include "ui/TipBlock.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/UiScene.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"

namespace {

using engine::testing::TestClock;

class TipBlockTest : public support::UiSceneTest {};

TEST_F(TipBlockTest, OneBlockerAtATimeAndTheSecondShowOnlyLogs) {
    engine::logcapture::clear();
    ui::TipBlock::show(0, 128);
    ui::TipBlock::show(0, 128);
    const auto lines = engine::logcapture::lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "already exist one TipBlock instance!"), 1);
    EXPECT_EQ(engine::testing::findAll<ui::TipBlock>(scene).size(), 1u);
    const engine::DispatchReport report = engine::testing::TouchInput::tap({10, 10});
    ASSERT_FALSE(report.offers.empty());
    EXPECT_TRUE(report.offers.front().swallowed);
    TestClock::advance(5);
    EXPECT_TRUE(ui::TipBlock::isShown()) << "auto-close 0 stays";
    ui::TipBlock::close();
    TestClock::runFrames(1);
    EXPECT_FALSE(ui::TipBlock::isShown());
    // Closing again with nothing shown must do no harm.
    ui::TipBlock::close();
}

TEST_F(TipBlockTest, ABlockerAskedForAgainInTheFrameItClosedIsShown) {
    ui::TipBlock::show(0, 128);
    ui::TipBlock::close();
    ui::TipBlock::show(0, 128);
    EXPECT_TRUE(ui::TipBlock::isShown());
    EXPECT_EQ(engine::testing::findAll<ui::TipBlock>(scene).size(), 1u);
    // The frame lets the first blocker finish its end, which must not clear the record of the
    // second.
    TestClock::runFrames(1);
    EXPECT_TRUE(ui::TipBlock::isShown()) << "the closed one's end leaves the new one named";
    ui::TipBlock::close();
}

TEST_F(TipBlockTest, AutoCloseAndMaskOpacityCutToEightBits) {
    ui::TipBlock::show(1, 300);
    ASSERT_TRUE(ui::TipBlock::isShown());
    // The mask is taken to be the blocker's first child; the cast does not check its type.
    auto* mask = static_cast<engine::Sprite*>(ui::TipBlock::current()->getChildren().front());
    // 300 does not fit in eight bits: 300 - 256 = 44 remains.
    EXPECT_EQ(mask->getOpacity(), 300 & 0xFF);
    EXPECT_EQ(mask->getContentSize(), (engine::Size(960, 640)));
    // Just past the one second given to show().
    TestClock::advance(1.1f);
    EXPECT_FALSE(ui::TipBlock::isShown());
}

}  // namespace

namespace {

TEST_F(TipBlockTest, NoRunningSceneLogsOneLineAndShowsNothing) {
    engine::Director::destroyInstance();
    engine::logcapture::clear();
    ui::TipBlock::show(0, 128);
    const auto lines = engine::logcapture::lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "busy blocker: no running scene, not shown"), 1);
    EXPECT_FALSE(ui::TipBlock::isShown());
}

}  // namespace
