/*
 * Checks that easing actions bend the time they pass to an inner action. One test feeds single
 * time fractions in and reads what an ActionRecorder received; the others run eased moves on a
 * sprite in the running scene and look at its position. A running action counts no time in its
 * first step, so a move of 30 frames needs 31.
 */
#include "engine/EaseActions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ActionRecorder.h"
#include "CoreFixture.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"

namespace et = engine::testing;

namespace {

class EaseActionsTest : public CoreFixture {};

TEST_F(EaseActionsTest, CurvesAtSamplePoints) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // each returns the base type, so different easings fit in one table.
        engine::ActionEase* (*make)(engine::IntervalAction*);
        float t;
        float expected;
    };
    // The expected values can be worked out by hand. For "exp" at 0.25 it is half of 2^-5, or
    // 0.015625, and 0.75 mirrors it as 1 - 0.015625. For "in" it is t raised to the rate: 0.25^0.5
    // = 0.5 and 0.5^2 = 0.25.
    const Case cases[] = {
        {"exp", [](engine::IntervalAction* a) -> engine::ActionEase* { return engine::EaseExponentialInOut::create(a); }, 0, 0},
        {"exp", [](engine::IntervalAction* a) -> engine::ActionEase* { return engine::EaseExponentialInOut::create(a); }, 0.25f, 0.015625f},
        {"exp", [](engine::IntervalAction* a) -> engine::ActionEase* { return engine::EaseExponentialInOut::create(a); }, 0.5f, 0.5f},
        {"exp", [](engine::IntervalAction* a) -> engine::ActionEase* { return engine::EaseExponentialInOut::create(a); }, 0.75f, 0.984375f},
        {"exp", [](engine::IntervalAction* a) -> engine::ActionEase* { return engine::EaseExponentialInOut::create(a); }, 1, 1},
        {"back", [](engine::IntervalAction* a) -> engine::ActionEase* { return engine::EaseBackOut::create(a); }, 0, 0},
        {"back", [](engine::IntervalAction* a) -> engine::ActionEase* { return engine::EaseBackOut::create(a); }, 0.5f, 1.0876975f},
        {"back", [](engine::IntervalAction* a) -> engine::ActionEase* { return engine::EaseBackOut::create(a); }, 1, 1},
        {"in 0.5", [](engine::IntervalAction* a) -> engine::ActionEase* { return engine::EaseIn::create(a, 0.5f); }, 0.25f, 0.5f},
        {"in 2", [](engine::IntervalAction* a) -> engine::ActionEase* { return engine::EaseIn::create(a, 2); }, 0.5f, 0.25f},
        {"in 2", [](engine::IntervalAction* a) -> engine::ActionEase* { return engine::EaseIn::create(a, 2); }, 1, 1},
    };
    engine::Sprite* sprite = engine::Sprite::create();
    scene->addChild(sprite);
    for (const Case& c : cases) {
        ActionRecorder* inner = ActionRecorder::create("inner", 2);
        engine::ActionEase* ease = c.make(inner);
        // The ease takes its duration from the inner action.
        EXPECT_FLOAT_EQ(ease->getDuration(), 2);
        ease->startWithTarget(sprite);
        // update takes the fraction of the duration, not seconds, so the 2 s do not matter here;
        // the recorder's last entry is the eased value.
        ease->update(c.t);
        EXPECT_NEAR(inner->ts.back(), c.expected, 1e-6) << c.name << " at " << c.t;
        // Ends this case before the next one starts on the same sprite.
        ease->stop();
    }
}

TEST_F(EaseActionsTest, BackOutOvershootsAboutTenPercentThenSettles) {
    engine::Sprite* sprite = engine::Sprite::create();
    scene->addChild(sprite);
    sprite->runAction(engine::EaseBackOut::create(engine::MoveTo::create(0.5f, engine::Point(100, 0))));
    float furthest = 0;
    for (int i = 0; i < 31; ++i) {
        et::TestClock::step(kFrame);
        // The peak lies in the middle of the move, so it is tracked in each frame; the final
        // position alone would not show the overshoot.
        furthest = std::max(furthest, sprite->getPosition().x);
    }
    EXPECT_GT(furthest, 109);
    EXPECT_LT(furthest, 111);
    EXPECT_FLOAT_EQ(sprite->getPosition().x, 100);
    EXPECT_EQ(sprite->runningActionCount(), 0u);
}

TEST_F(EaseActionsTest, EasedSequenceFinishesEveryInnerAction) {
    engine::Sprite* sprite = engine::Sprite::create();
    scene->addChild(sprite);
    sprite->runAction(engine::EaseExponentialInOut::create(engine::Sequence::create(
        engine::MoveBy::create(0.25f, engine::Point(10, 0)), engine::MoveBy::create(0.25f, engine::Point(0, 10)))));
    for (int i = 0; i < 31; ++i) et::TestClock::step(kFrame);
    // Each move adds 10 on one axis, so (10, 10) is reached only if the first move was brought to
    // its end before the second took over.
    EXPECT_EQ(sprite->getPosition(), engine::Point(10, 10));
    EXPECT_EQ(sprite->runningActionCount(), 0u);
}

TEST_F(EaseActionsTest, CopyEasesACopyOfTheInnerAction) {
    engine::Sprite* a = engine::Sprite::create();
    engine::Sprite* b = engine::Sprite::create();
    scene->addChild(a);
    scene->addChild(b);
    engine::EaseIn* ease = engine::EaseIn::create(engine::MoveBy::create(1, engine::Point(100, 0)), 2);
    engine::EaseIn* copy = ease->copy();
    ASSERT_NE(copy, nullptr);
    // With a shared inner action, the two sprites would overwrite each other's start position and
    // target.
    EXPECT_NE(copy->getInnerAction(), ease->getInnerAction());
    a->runAction(ease);
    b->runAction(copy);
    // copy returned a reference owned by the test; it can go now because the running action is
    // held by the sprite's side.
    copy->release();
    // The first step counts no time, so after both steps half of the second has passed: 0.5^2 x
    // 100 = 25.
    for (int i = 0; i < 2; ++i) et::TestClock::step(0.5f);
    EXPECT_FLOAT_EQ(a->getPosition().x, 25);  // (0.5)^2 of the way
    EXPECT_FLOAT_EQ(b->getPosition().x, 25);
}

}  // namespace
