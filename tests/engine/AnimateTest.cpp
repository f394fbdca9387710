/*
 * Checks how named animations get into a shared cache and how they play on a sprite. Animations
 * come from the sample file, from virtual files or from registration by name; the cache hands out
 * an Animation, Animate::create wraps it in an action, and the frame the sprite then shows is
 * compared with an expected timeline. Time is fed by hand through startWithTarget, step and stop,
 * or by the test clock once the action runs in a scene. Failed lookups are read back from MissLog.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "VisualsFixture.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/AnimationFrame.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/MissLog.h"
#include "engine/Scene.h"
#include "testing/TestClock.h"
#include "engine/FrameCache.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using namespace engine;

namespace {

// The numbers expected below rest on this file's content: sample_blink has three frames over four
// delay units of 0.1 s, plays twice and restores the original frame.
constexpr const char* kAnimations = "image/sample.animate.plist";

class AnimateTest : public VisualsFixture {
protected:
    void SetUp() override {
        VisualsFixture::SetUp();
        cache = AnimationCache::getInstance();
    }

    AnimationCache* cache = nullptr;

    // Tries the registered frame names in turn and returns the first whose frame the sprite shows,
    // or an empty string when none matches, so a failed comparison prints a readable name.
    std::string shownFrame(Sprite* sprite) {
        for (const auto& name : engine::testing::frameNames()) {
            if (sprite->isShowingFrame(FrameCache::getInstance()->frameByName(name))) return name;
        }
        return "";
    }
};

TEST_F(AnimateTest, AnimationFileLoadsItsSheetsAndBuildsAnimations) {
    cache->addAnimationFile(kAnimations);
    EXPECT_TRUE(FrameCache::getInstance()->isSheetLoaded("image/sample_sheet.plist"));
    Animation* blink = cache->animationByName("sample_blink");
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->getFrames()->size(), 3u);
    EXPECT_FLOAT_EQ(blink->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(blink->getLoops(), 2);
    EXPECT_TRUE(blink->getRestoreOriginalFrame());
    // Three frames make four units because the middle one is held for two.
    EXPECT_FLOAT_EQ(blink->getTotalDelayUnits(), 4);
    // An Animation's duration covers one loop, 4 x 0.1 s; the two loops are counted only in the
    // duration of an Animate.
    EXPECT_FLOAT_EQ(blink->getDuration(), 0.4f);
    // Its only frame is missing: not added, and the file's other animations are unaffected.
    EXPECT_EQ(cache->animationByName("sample_broken"), nullptr);
    EXPECT_TRUE(MissLog::contains("animation", "sample_broken"));

    cache->addAnimationFile("image/none.animate.plist");
    EXPECT_TRUE(MissLog::contains("animation file", "image/none.animate.plist"));
}

TEST_F(AnimateTest, CachedAnimationsAreSharedAndAFileAddedAgainReplacesThem) {
    cache->addAnimationFile(kAnimations);
    Animation* first = cache->animationByName("sample_blink");
    Animate* before = Animate::create(first);
    first->setDelayPerUnit(0.5f);
    EXPECT_FLOAT_EQ(cache->animationByName("sample_blink")->getDelayPerUnit(), 0.5f);
    EXPECT_FLOAT_EQ(Animate::create(first)->getDuration(), 4.0f);  // 4 units x 0.5 s x 2 loops
    EXPECT_FLOAT_EQ(before->getDuration(), 0.8f);                   // taken at creation

    cache->addAnimationFile(kAnimations);
    // Looked up again because the second add puts a new object under the name; the pointer in
    // first no longer stands for the cached entry.
    Animation* fresh = cache->animationByName("sample_blink");
    EXPECT_FLOAT_EQ(fresh->getDelayPerUnit(), 0.1f);
    auto names = engine::testing::animationNames();
    // Adding the file twice leaves one entry, and sample_broken is not listed.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].first, "sample_blink");
}

// A file read again is parsed again only when its bytes changed; each add builds fresh animations.
TEST_F(AnimateTest, AFileAddedAgainGivesWhatItHoldsNow) {
    constexpr const char* kEdited = "image/edited.animate.plist";
    size_t size = 0;
    // The buffer belongs to the caller, hence the array unique_ptr. The string is built from the
    // reported size, so it does not depend on a terminating zero.
    std::unique_ptr<unsigned char[]> sample(Files::getInstance()->readAll(kAnimations, "rb", &size));
    const std::string original(reinterpret_cast<const char*>(sample.get()), size);
    std::string slower = original;
    // 16 is the length of the searched text. The first match is replaced, and the sample must
    // contain it: with npos as the position, replace would throw.
    slower.replace(slower.find("<real>0.1</real>"), 16, "<real>0.3</real>");
    Files* files = Files::getInstance();
    struct Step {
        const char* what;
        const std::string* content;  // null: the file is gone
        float delay;                 // of "sample_blink" afterwards (9 is set before each add)
    };
    // The steps build on each other, since the cache keeps its state between them. In "gone" the
    // add fails and leaves the cached animation alone, so the marker 9 survives.
    const Step steps[] = {
        {"first read", &original, 0.1f}, {"unchanged", &original, 0.1f}, {"edited", &slower, 0.3f},
        {"gone", nullptr, 9.0f},         {"back", &original, 0.1f},
    };
    for (const Step& step : steps) {
        files->clearVirtualFiles();
        if (step.content) files->registerVirtualFile(kEdited, *step.content);
        // The marker tells a rebuilt animation from one left in place: after "unchanged" the delay
        // is 0.1 again although the bytes are the same. On the first step nothing is cached yet,
        // hence the null check.
        if (Animation* before = cache->animationByName("sample_blink")) before->setDelayPerUnit(9.0f);
        cache->addAnimationFile(kEdited);
        Animation* blink = cache->animationByName("sample_blink");
        ASSERT_NE(blink, nullptr) << step.what;
        EXPECT_FLOAT_EQ(blink->getDelayPerUnit(), step.delay) << step.what;
        EXPECT_EQ(blink->getFrames()->size(), 3u) << step.what;
    }
    EXPECT_TRUE(MissLog::contains("animation file", kEdited));
    files->clearVirtualFiles();
}

// One sample of a timeline; time counts from the start of the action, not from the previous
// sample.
struct FrameAt {
    float time;
    const char* frame;
};

TEST_F(AnimateTest, FramesFollowTheirDelayUnitsOverEveryLoop) {
    cache->addAnimationFile(kAnimations);
    // The sprite starts on green while the animation ends on turned, so the restored frame at the
    // end can be told from the last one played.
    Sprite* sprite = Sprite::createWithFrameName("sample_green.png");
    SpriteFrame* original = FrameCache::getInstance()->frameByName("sample_green.png");
    Animate* animate = Animate::create(cache->animationByName("sample_blink"));
    // 4 units x 0.1 s x 2 loops.
    ASSERT_FLOAT_EQ(animate->getDuration(), 0.8f);
    // One loop is 0.4 s: red from 0, green from 0.1 (after 1 of 4 units), turned from 0.3.
    const FrameAt timeline[] = {
        {0.0f, "sample_red.png"},     {0.05f, "sample_red.png"},  {0.11f, "sample_green.png"},
        {0.29f, "sample_green.png"},  {0.31f, "sample_turned.png"}, {0.41f, "sample_red.png"},
        {0.55f, "sample_green.png"},  {0.79f, "sample_turned.png"}, {0.8f, "sample_turned.png"},
    };
    animate->startWithTarget(sprite);
    float elapsed = 0;
    bool first = true;
    for (const auto& step : timeline) {
        // step takes the time since the last call, so the absolute times are turned into
        // differences: going from 0.05 to 0.11 passes 0.06. Samples near a frame change keep 0.01
        // s away from it, out of reach of rounding.
        animate->step(first ? 0 : step.time - elapsed);
        first = false;
        elapsed = step.time;
        EXPECT_EQ(shownFrame(sprite), step.frame) << "at " << step.time;
    }
    EXPECT_TRUE(animate->isDone());
    // The last frame stays visible at 0.8 s; it is stop that puts the original back.
    animate->stop();
    EXPECT_TRUE(sprite->isShowingFrame(original));  // the restore flag
}

TEST_F(AnimateTest, CopiesPlayACopyOfTheAnimation) {
    cache->addAnimationFile(kAnimations);
    Animation* shared = cache->animationByName("sample_blink");
    Animate* animate = Animate::create(shared);
    // Unlike create, copy hands its reference to the caller, which is why the test ends with a
    // release.
    Animate* copy = animate->copy();
    EXPECT_NE(copy->getAnimation(), shared);
    EXPECT_EQ(engine::testing::animationNameOf(animate), "sample_blink");
    // The name belongs to the cached animation, and the copy plays another object, so no name is
    // found for it.
    EXPECT_EQ(engine::testing::animationNameOf(copy), "");
    EXPECT_FLOAT_EQ(copy->getDuration(), animate->getDuration());
    EXPECT_EQ(copy->getTag(), -1);
    // The copied frame list can change without touching the cached animation.
    auto* last = static_cast<AnimationFrame*>(copy->getAnimation()->getFrames()->last());
    last->setDelayUnits(5);
    EXPECT_FLOAT_EQ(shared->getTotalDelayUnits(), 4);
    // The copy goes as deep as the frame entries; the sprite frames they point to are shared.
    EXPECT_EQ(last->getSpriteFrame(), static_cast<AnimationFrame*>(shared->getFrames()->last())->getSpriteFrame());
    copy->release();
}

TEST_F(AnimateTest, NullAnimationAssertsAndGivesNull) {
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    // The assertion is logged and create returns, so the test can go on and read the newest line.
    auto lines = logcapture::assertionLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Animate: argument Animation must be non-NULL"), std::string::npos);
    EXPECT_EQ(cache->animationByName("never_added"), nullptr);
    EXPECT_TRUE(MissLog::contains("animation", "never_added"));
}

TEST_F(AnimateTest, RegisteredAnimationsResolveByName) {
    engine::testing::registerSheet("hero.plist", {{"hero_1.png", {20, 30}, {24, 32}}, {"hero_2.png", {20, 30}, {24, 32}}});
    FrameCache::getInstance()->addSheet("hero.plist");
    // The frames last 1 and 3 units of 0.05 s, which gives the 0.2 s below; the 0 is the loop
    // count.
    engine::testing::registerAnimation("hero_walk", {"hero_1.png", "hero_2.png"}, {1, 3}, 0.05f, 0, true);
    Animation* walk = cache->animationByName("hero_walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_FLOAT_EQ(walk->getDuration(), 0.2f);
    EXPECT_EQ(walk->getLoops(), 1);  // below 1 counts as 1
    auto* firstFrame = static_cast<AnimationFrame*>(walk->getFrames()->at(0))->getSpriteFrame();
    // The second size of the sheet entry, not the 20 x 30 of the first.
    EXPECT_EQ(firstFrame->getOriginalSize(), Size(24, 32));
    EXPECT_EQ(cache->animationByName("hero_walk"), walk);
}

TEST_F(AnimateTest, RunOnASpriteInTheRunningSceneByTheFrameClock) {
    engine::testing::registerSheet("walk.plist", {{"w0.png", {8, 8}, {8, 8}}, {"w1.png", {8, 8}, {8, 8}}, {"w2.png", {8, 8}, {8, 8}}});
    FrameCache::getInstance()->addSheet("walk.plist");
    engine::testing::registerAnimation("walk", {"w0.png", "w1.png", "w2.png"}, {1, 1, 1}, 0.1f);
    Scene* scene = Scene::create();
    Director::getInstance()->runScene(scene);
    engine::testing::TestClock::runFrames(1);
    Sprite* sprite = Sprite::create();
    scene->addChild(sprite);
    sprite->runAction(Animate::create(cache->animationByName("walk")));
    // The first step comes one frame later and counts no time, so after F frames
    // (F - 1) / 60 s have passed: w1 from 0.1 s, w2 from 0.2 s, done at 0.3 s (frame 19).
    const struct {
        // Frames to run since the previous row. The totals are 1, 6, 8, 14 and 19, so the third
        // row is read at 7 / 60 = 0.117 s and shows w1.
        int frames;
        const char* shown;
    } timeline[] = {{1, "w0.png"}, {5, "w0.png"}, {2, "w1.png"}, {6, "w2.png"}, {5, "w2.png"}};
    for (const auto& step : timeline) {
        engine::testing::TestClock::runFrames(step.frames);
        EXPECT_EQ(shownFrame(sprite), step.shown) << "after " << step.frames << " more frames";
    }
    // A finished action is taken off its sprite without a call to stop.
    EXPECT_EQ(sprite->runningActionCount(), 0u);
    // The replacement takes effect in the next frame, so one more is run to let the old scene go.
    Director::getInstance()->replaceScene(Scene::create());
    engine::testing::TestClock::runFrames(1);
}

}  // namespace
