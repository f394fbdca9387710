/*
 * Checks the percentage and sprite settings a ProgressTimer keeps, and how ProgressTo and
 * ProgressFromTo move that percentage frame by frame. The tests put their timer on the fixture's
 * scene, start an action on it and let frames() pass the time. Expected values count from the
 * action's first step, which takes no time.
 */
#include "engine/ProgressFromTo.h"
#include "engine/ProgressTimer.h"
#include "engine/ProgressTo.h"
#include "engine/Sprite.h"
#include "WidgetSceneFixture.h"

using namespace engine;

namespace {

class ProgressTimerTest : public WidgetSceneFixture {
protected:
    ProgressTimer* makeTimer() {
        Sprite* sprite = Sprite::create();
        // Without a texture the rectangle alone gives the sprite its size, which the timer takes
        // over.
        sprite->setTextureRect(Rect(0, 0, 200, 20));
        ProgressTimer* timer = ProgressTimer::create(sprite);
        scene->addChild(timer);
        return timer;
    }
};

TEST_F(ProgressTimerTest, PercentageIsClampedToTheRange) {
    ProgressTimer* timer = makeTimer();
    const struct { float given, kept; } cases[] = {{-5, 0}, {0, 0}, {37.5f, 37.5f}, {100, 100}, {140, 100}};
    for (const auto& c : cases) {
        timer->setPercentage(c.given);
        EXPECT_FLOAT_EQ(timer->getPercentage(), c.kept) << "given " << c.given;
    }
}

TEST_F(ProgressTimerTest, TakesTheSpriteSizeAndItsBarSettings) {
    ProgressTimer* timer = makeTimer();
    EXPECT_EQ(timer->getContentSize(), Size(200, 20));
    EXPECT_EQ(timer->getAnchorPoint(), Point(0.5f, 0.5f));
    timer->setType(ProgressTimerType::Bar);
    timer->setMidpoint(Point(0, 1));
    timer->setBarChangeRate(Point(1, 0));
    timer->setReverseDirection(true);
    EXPECT_EQ(timer->getType(), ProgressTimerType::Bar);
    EXPECT_EQ(timer->getMidpoint(), Point(0, 1));
    EXPECT_EQ(timer->getBarChangeRate(), Point(1, 0));
    EXPECT_TRUE(timer->isReverseDirection());
    // Opacity set on the timer has to reach the sprite it shows.
    timer->setOpacity(90);
    EXPECT_EQ(timer->getSprite()->getOpacity(), 90);
}

TEST_F(ProgressTimerTest, NoSpriteGivesNoTimer) {
    // A missing sprite gives null and a log line instead of a timer without content.
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    EXPECT_FALSE(logcapture::lines().empty());
}

TEST_F(ProgressTimerTest, ProgressToStartsFromTheValueAtRunTime) {
    ProgressTimer* timer = makeTimer();
    timer->setPercentage(20);
    timer->runAction(ProgressTo::create(0.5f, 80));
    // The first step counts no time, so the end comes 31 frames of 1/60 s after the run.
    const struct { int framesRun; float percentage; } cases[] = {{1, 20}, {16, 50}, {30, 78}, {31, 80}};
    // The table counts frames from the start of the action, so only the difference is run for each
    // row. At 16 frames, 15 steps of 1/60 s make 0.25 s, half of the way from 20 to 80: 50.
    int done = 0;
    for (const auto& c : cases) {
        frames(c.framesRun - done);
        done = c.framesRun;
        EXPECT_NEAR(timer->getPercentage(), c.percentage, 0.01f) << "after frame " << c.framesRun;
    }
    // The finished action has removed itself, and the value stays at its target.
    EXPECT_EQ(timer->runningActionCount(), 0u);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 80);
}

TEST_F(ProgressTimerTest, FromToIgnoresTheCurrentValueAndReversesBySwapping) {
    ProgressTimer* timer = makeTimer();
    timer->setPercentage(50);
    auto* forward = ProgressFromTo::create(1, 100, 0);
    timer->runAction(forward);
    // The first step already jumps from 50 to the given start of 100.
    frames(1);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
    frames(60);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 0);

    timer->runAction(ProgressFromTo::create(1, 100, 0)->reverse());
    // 31 frames count as 30 steps, 0.5 s of the 1 s, so the value is half way.
    frames(31);
    EXPECT_NEAR(timer->getPercentage(), 50, 0.01f);
}

}  // namespace
