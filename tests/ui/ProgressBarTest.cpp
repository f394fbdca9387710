/*
 * Checks a bar that fills from the left and can print its progress as text. One update call sets
 * both the fill and the label's text, and its third argument either switches the label on or off
 * or supplies the text itself.
 */
#include "ui/ProgressBar.h"

#include <gtest/gtest.h>

#include "SpriteFrameMgr.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "support/UiScene.h"

namespace {

class ProgressBarTest : public support::UiSceneTest {
protected:
    ui::ProgressBar* make() {
        // The frames must be loaded before the sprites below can be created by frame name.
        SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
        return ui::ProgressBar::create(engine::Sprite::createWithFrameName("ui/common/tip_text_bg.png"),
                                       engine::Sprite::createWithFrameName("ui/common/tip_text_bg2.png"), 50);
    }
};

TEST_F(ProgressBarTest, BuildsAFillFromTheLeftOverItsBackground) {
    ui::ProgressBar* bar = make();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), (engine::Size(400, 60)));
    engine::ProgressTimer* timer = bar->getProgressTimer();
    EXPECT_EQ(timer->getType(), engine::ProgressTimerType::Bar);
    // A midpoint at x = 0 fixes the fill to the left edge, and a change rate of (1, 0) lets only
    // its width grow.
    EXPECT_EQ(timer->getMidpoint(), (engine::Point(0, 1)));
    EXPECT_EQ(timer->getBarChangeRate(), (engine::Point(1, 0)));
    EXPECT_FLOAT_EQ(timer->getPercentage(), 50);
    EXPECT_FLOAT_EQ(bar->getValueLabel()->getPositionY(), -1);
    EXPECT_EQ(ui::ProgressBar::create(nullptr, nullptr, 0), nullptr);
}

TEST_F(ProgressBarTest, PercentageAndLabel) {
    struct Case {
        float value;
        float maximum;
        float percentage;
        const char* label;
    };
    // A maximum of 0 gives 0% instead of a division by zero. 2 of 3 is 66.67%, cut to 66 in the
    // fill as well as in the text.
    const Case cases[] = {
        {30, 0, 0, "30 / 0 ( 0% )"},
        {2, 3, 66, "2 / 3 ( 66% )"},
        {3, 3, 100, "3 / 3 ( 100% )"},
        {0, 10, 0, "0 / 10 ( 0% )"},
    };
    ui::ProgressBar* bar = make();
    for (const Case& c : cases) {
        bar->updateProgress(c.value, c.maximum, true);
        EXPECT_FLOAT_EQ(bar->getProgressTimer()->getPercentage(), c.percentage) << c.label;
        EXPECT_EQ(bar->getValueLabel()->getText(), c.label);
        EXPECT_TRUE(bar->getValueLabel()->isVisible());
    }
    bar->updateProgress(1, 4, false);
    EXPECT_FALSE(bar->getValueLabel()->isVisible());
    bar->updateProgress(3, 4, "Building");
    EXPECT_FLOAT_EQ(bar->getProgressTimer()->getPercentage(), 75);
    // Had the literal been taken as true, the text would read "3 / 4 ( 75% )" and the label would
    // show.
    EXPECT_EQ(bar->getValueLabel()->getText(), "Building");
    EXPECT_FALSE(bar->getValueLabel()->isVisible());
}

}  // namespace
