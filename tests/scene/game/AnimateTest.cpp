/*
 * Checks which frame and end events an Animate action fires when it runs once, in several loops or
 * inside RepeatForever. A test first puts an animation into the cache, then calls play, which
 * attaches the fixture's Seen to both events, runs the action on a new sprite and moves the test
 * clock. The expectations compare the frame indexes and the number of ends that Seen has collected
 * by then.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/FrameCache.h"
#include "engine/IntervalActions.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scene/game/Animate.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"
#include "support/AvatarArt.h"
#include "support/UiScene.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"

namespace {

struct Seen {
    void onFrame(int index) { frames.push_back(index); }
    void onEnd() { ++ends; }
    std::vector<int> frames;
    int ends = 0;
    shared::AutoObserver observer;
};

class AnimateTest : public support::UiSceneTest {
protected:
    // Plays the cached animation on a sprite of the scene, wrapped or not, for some seconds.
    void play(const char* name, bool forever, float seconds) {
        scene::game::Animate* animate = scene::game::Animate::create(engine::AnimationCache::getInstance()->animationByName(name));
        ASSERT_NE(animate, nullptr);
        animate->frameEvent.attach(shared::bind_observer(&Seen::onFrame, &seen, seen.observer));
        animate->endEvent.attach(shared::bind_observer(&Seen::onEnd, &seen, seen.observer));
        engine::Sprite* sprite = engine::Sprite::create();
        scene->addChild(sprite);
        sprite->runAction(forever ? static_cast<engine::Action*>(engine::RepeatForever::create(animate)) : animate);
        engine::testing::TestClock::advance(seconds);
    }
    // Destroyed only after TearDown has run, so the listeners' target still exists while the scene
    // is taken down.
    Seen seen;
};

TEST_F(AnimateTest, ASingleFrameShowsOnceAtTheStartAndEndsAtTheEnd) {
    engine::testing::registerSheet("one.plist", {{"one/0.png", engine::Size(10, 10), engine::Size(10, 10)}});
    engine::FrameCache::getInstance()->addSheet("one.plist");
    engine::testing::registerAnimation("one", {"one/0.png"}, {1}, 0.5f);
    play("one", false, 0.1f);
    EXPECT_EQ(seen.frames, std::vector<int>{0});
    EXPECT_EQ(seen.ends, 0);
    // 0.1 s and 0.5 s make 0.6 s, past the end of the single frame.
    engine::testing::TestClock::advance(0.5f);
    EXPECT_EQ(seen.frames, std::vector<int>{0});
    EXPECT_EQ(seen.ends, 1);
}

TEST_F(AnimateTest, RepeatedForeverFramesFireEveryLoopTheEndOnlyAfterTheFirst) {
    support::registerFigure("walk");  // two frames of 1 s
    // Frames start at 0, 1, 2, 3, 4, 5 and 6 s, so 6.05 s just reaches the seventh; three loops
    // are complete by then, yet one end is expected.
    play("walk", true, 6.05f);
    EXPECT_EQ(seen.frames, (std::vector<int>{0, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(seen.ends, 1);
}

TEST_F(AnimateTest, SeveralLoopsFireEveryLoopsFramesBeforeOneEnd) {
    support::registerFigure("blink");
    // Set on the cached animation before play builds the action from it.
    engine::AnimationCache::getInstance()->animationByName("blink")->setLoops(3);
    play("blink", false, 6.5f);
    EXPECT_EQ(seen.frames, (std::vector<int>{0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(seen.ends, 1);
}

TEST_F(AnimateTest, ANullAnimationGivesNoAction) { EXPECT_EQ(scene::game::Animate::create(nullptr), nullptr); }

}  // namespace
