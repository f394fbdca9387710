/*
 * Checks the loading bar's percentage arithmetic, its animated fill with the arrow at the front,
 * its finish callback and the progress line it logs. The fixture registers images of known size,
 * puts one bar in a scene and counts the callbacks. Tests that look at the fill must let the clock
 * pass one step after an update, since the bar gets there over time.
 */
#include "scene/loading/LoadingProgressBar.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/Log.h"

#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/UiScene.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"

namespace {

using scene::loading::LoadingProgressBar;

class LoadingProgressBarTest : public support::UiSceneTest {
protected:
    LoadingProgressBarTest() {
        // The sizes are registered before the bar is created, and the arrow test relies on the
        // fill being 600 wide.
        engine::testing::registerImage("scene/loading/loading_outer.png", 620, 34);
        engine::testing::registerImage("scene/loading/loading_inner.png", 600, 22);
        engine::testing::registerImage("scene/loading/loading_arrow.png", 40, 40);
        bar = LoadingProgressBar::create();
        scene->addChild(bar);
        bar->setProgressFinishCallback(shared::bind(&LoadingProgressBarTest::onFinish, this));
    }
    void onFinish() { ++finishes; }
    // The extra tenth of a second carries the clock safely past the end of the step.
    void settle() { engine::testing::TestClock::advance(LoadingProgressBar::kStepSeconds + 0.1f); }

    LoadingProgressBar* bar = nullptr;
    int finishes = 0;
};

TEST_F(LoadingProgressBarTest, PercentagesHoldForLargeByteCountsAndAnEmptyTotalIsComplete) {
    struct Case {
        long long done, total;
        float percentage;
    };
    // An empty total counts as 100 instead of dividing by zero. 4000000000 does not fit a signed
    // 32-bit integer, nor does 22020096 times 100.
    const Case cases[] = {{0, 0, 100}, {22020096, 44040192, 50}, {4000000000LL, 4000000000LL, 100}, {1, 4, 25}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(LoadingProgressBar::percentageOf(c.done, c.total), c.percentage);
}

TEST_F(LoadingProgressBarTest, TheArrowFollowsTheFrontAndShowsPastThreePercent) {
    bar->updateProgress(3, 100);
    settle();
    EXPECT_FLOAT_EQ(bar->getTimer()->getPercentage(), 3);
    // The limit is exclusive: exactly 3 hides the arrow and 4 shows it.
    EXPECT_FALSE(bar->getArrow()->isVisible());
    bar->updateProgress(4, 100);
    settle();
    EXPECT_TRUE(bar->getArrow()->isVisible());
    bar->updateProgress(50, 100);
    settle();
    // At 50 percent the front is 300 into the 600-wide fill, which is its centre, hence x is 0.
    EXPECT_FLOAT_EQ(bar->getArrow()->getPosition().x, 0) << "half of the 600-wide fill centred on the bar";
    EXPECT_EQ(finishes, 3) << "the callback after every update";
}

TEST_F(LoadingProgressBarTest, ANewUpdateReplacesTheOneRunning) {
    bar->updateProgress(10, 100);
    // No time passes between the two calls, so the first step is dropped along with its callback
    // and one finish remains.
    bar->updateProgress(20, 100);
    settle();
    EXPECT_FLOAT_EQ(bar->getTimer()->getPercentage(), 20);
    EXPECT_EQ(finishes, 1);
}

// On a terminal the table download shows one line that each step rewrites.
TEST_F(LoadingProgressBarTest, EachStepRewritesOneProgressLineOnATerminal) {
    FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    engine::setLogEcho(stream, true);
    bar->updateProgress(1, 3);
    bar->updateProgress(3, 3);
    // The echo is turned off before the stream is closed, so the log does not keep a dead handle.
    engine::setLogEcho(nullptr, false);
    std::rewind(stream);
    char echoed[128] = {};
    const size_t length = std::fread(echoed, 1, sizeof echoed - 1, stream);
    std::fclose(stream);
    // The carriage return goes back to the line start and the escape sequence clears what a longer
    // earlier text would leave behind.
    EXPECT_EQ(std::string(echoed, length), "\rupdate progress 1/3\033[K\rupdate progress 3/3\033[K");
}

}  // namespace
