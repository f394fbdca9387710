/*
 * Drives the rolling banner by firing the friends service's notice event and stepping a test
 * clock, then reads back the label text, its position, the queue length and the scene the banner
 * hangs on. The service has to exist before the banner singleton is fetched, and the singleton is
 * destroyed after each test so that no queue or timer leaks into the next one. A message goes from
 * the event into the label or the queue at once, while rising, holding, scrolling and closing need
 * clock time. The time steps are picked to land just before or just after a change, so a new
 * duration in the view means new numbers here.
 */
#include "ui/rollingsubtitle/RollingSubtitleView.h"

#include <gtest/gtest.h>

#include "dal/Friends.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/UiScene.h"
#include "ui/MaskRectNode.h"
#include "testing/DrawHooks.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TestText.h"

namespace {

using engine::testing::TestClock;
using ui::rollingsubtitle::RollingSubtitleView;

constexpr float Frame = 1.0f / 60;

class RollingSubtitleViewTest : public support::UiSceneTest {
protected:
    // The stub text widths sit on either side of the 843 wide text window: 600 fits and is
    // centred, 1000 does not fit and has to scroll.
    RollingSubtitleViewTest() {
        engine::testing::registerImage("ui/rollingsubtitle/bg.png", 1000, 60);
        engine::testing::TestText::setSize("wide600", 600, 30);
        engine::testing::TestText::setSize("wide1000", 1000, 30);
        friends = new dal::Friends();
        banner = RollingSubtitleView::instance();
    }
    ~RollingSubtitleViewTest() override {
        RollingSubtitleView::destroyInstance();
        delete friends;
    }

    // The trigger reaches the banner synchronously, so a test may read the label or the queue
    // right after it without stepping the clock.
    void notice(const std::string& text) { friends->noticeEvent.trigger(text); }
    std::string shown() const { return banner->getLabel()->getText(); }
    float labelX() const { return banner->getLabel()->getPositionX(); }

    dal::Friends* friends = nullptr;
    RollingSubtitleView* banner = nullptr;
};

TEST_F(RollingSubtitleViewTest, StartsClosedOffEveryScene) {
    EXPECT_EQ(banner->getParent(), nullptr);
    EXPECT_FALSE(banner->isShowing());
    EXPECT_FLOAT_EQ(banner->getBackground()->getScaleY(), 0);
    EXPECT_EQ(banner->getPosition(), engine::Point(480, 512));
    // The offset is relative to the banner: 480 - 440 puts the left edge of the text window at x =
    // 40 on the screen, the bound the drawing test checks.
    EXPECT_EQ(banner->getClip()->getPosition(), engine::Point(-440, -30));
}

TEST_F(RollingSubtitleViewTest, MessagesInTurnThenTheBannerCloses) {
    notice("one");
    notice("two");
    notice("three");
    EXPECT_EQ(banner->getParent(), scene);
    EXPECT_EQ(banner->getZOrder(), 2000);
    EXPECT_EQ(shown(), "one");
    // The message on display has already left the queue, so three notices leave two waiting.
    EXPECT_EQ(banner->waitingCount(), 2u);
    EXPECT_FLOAT_EQ(banner->getLabel()->getPositionY(), 6);
    TestClock::advance(0.3f);
    EXPECT_FLOAT_EQ(banner->getLabel()->getPositionY(), 26);
    // A message lasts about 2.7 seconds: at 0.3 + 2.3 = 2.6 the first is still up, and at 2.8 the
    // second has replaced it.
    TestClock::advance(2.3f);
    EXPECT_EQ(shown(), "one");
    TestClock::advance(0.2f);
    EXPECT_EQ(shown(), "two");
    TestClock::advance(2.75f);
    EXPECT_EQ(shown(), "three");
    TestClock::advance(2.75f);
    EXPECT_FALSE(banner->isShowing());
    // Not showing and being off the scene are separate states: the banner stays attached while it
    // closes and is taken off once that has ended.
    EXPECT_EQ(banner->getParent(), scene);
    TestClock::advance(0.6f);
    EXPECT_EQ(banner->getParent(), nullptr);
    EXPECT_FLOAT_EQ(banner->getBackground()->getScaleY(), 0);
}

TEST_F(RollingSubtitleViewTest, PlacesByWidth) {
    struct Case {
        const char* text;
        float x;
        float anchorX;
    };
    // A fitting text starts at half the spare width in whole pixels: (843 - 600) / 2 = 121. The
    // one wider than the window starts at its left edge, 0.
    for (const Case& c : {Case{"wide600", 121, 0}, Case{"wide1000", 0, 0}, Case{"", 421, 0.5f}}) {
        SCOPED_TRACE(c.text);
        // A fresh banner per case, because a second notice on a busy one would wait in the queue
        // and leave the previous label in place.
        RollingSubtitleView::destroyInstance();
        banner = RollingSubtitleView::instance();
        notice(c.text);
        EXPECT_FLOAT_EQ(labelX(), c.x);
        EXPECT_FLOAT_EQ(banner->getLabel()->getAnchorPoint().x, c.anchorX);
        // Still inside the rise and hold, so even the wide text must not have begun to scroll.
        TestClock::advance(2.65f);
        EXPECT_EQ(banner->isShowing(), true);
        EXPECT_FLOAT_EQ(labelX(), c.x);
    }
}

TEST_F(RollingSubtitleViewTest, LongMessageScrollsToItsEndThenHolds) {
    notice("wide1000");
    notice("after");
    TestClock::advance(0.2f + 2.5f);
    // The clock may land a few frames before the hold ends, so this waits up to five frames for
    // the first movement instead of relying on an exact frame.
    for (int wait = 0; wait < 5 && labelX() == 0; ++wait) TestClock::step(Frame);
    // Counting starts at one because the loop above has already seen the first move.
    int frames = 1;
    float last = labelX();
    while (frames < 100) {
        TestClock::step(Frame);
        // An unchanged position between two frames marks the end of the scroll; the limit of 100
        // keeps a label that never stops from hanging the test.
        if (labelX() == last) break;
        last = labelX();
        ++frames;
    }
    // The right end of the text reaches the window's edge after 1000 - 843 = 157 pixels, which at
    // roughly 4 pixels a frame is about 40 frames. The last step may overshoot, hence a stop
    // between -157 and -161.
    EXPECT_NEAR(frames, 40, 1);
    EXPECT_LE(labelX(), 843 - 1000);
    EXPECT_GT(labelX(), 843 - 1000 - 4);
    // After the scroll the text gets another hold of about 2.5 seconds: 2.4 is still inside it and
    // 2.6 is past it.
    TestClock::advance(2.4f);
    EXPECT_EQ(shown(), "wide1000");
    TestClock::advance(0.2f);
    EXPECT_EQ(shown(), "after");
}

TEST_F(RollingSubtitleViewTest, LateMessageWaitsItsTurn) {
    notice("first");
    TestClock::advance(1);
    notice("second");
    EXPECT_EQ(shown(), "first");
    EXPECT_EQ(banner->waitingCount(), 1u);
    // 1 + 1.75 = 2.75 seconds since the first message, just past its end.
    TestClock::advance(1.75f);
    EXPECT_EQ(shown(), "second");
    // Its rise started afresh: the first message's hold does not cut it short.
    TestClock::advance(2.6f);
    EXPECT_EQ(shown(), "second");
}

TEST_F(RollingSubtitleViewTest, WaitingMessagesGoOnOnTheNextScene) {
    notice("first");
    notice("second");
    notice("third");
    TestClock::advance(1);
    engine::Scene* next = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(next);
    TestClock::runFrames(2);
    // The scene change stops the running message, but the label keeps its old text and the queue
    // keeps the other two.
    EXPECT_FALSE(banner->isShowing());
    // Setting a context restarts the queue after about a second: the old text is still there at
    // 0.9 and the next message is up at 1.1. The interrupted message is not repeated.
    banner->setContext(scene::MessageContextType{});
    TestClock::advance(0.9f);
    EXPECT_EQ(shown(), "first");
    TestClock::advance(0.2f);
    EXPECT_EQ(banner->getParent(), next);
    EXPECT_EQ(shown(), "second");
    // The second call of the pair must not cut the message; each keeps its full hold.
    TestClock::advance(2.6f);
    EXPECT_EQ(shown(), "second");
    TestClock::advance(0.2f);
    EXPECT_EQ(shown(), "third");
}

TEST_F(RollingSubtitleViewTest, DestroyTakesTheBannerOffItsScene) {
    notice("first");
    ASSERT_EQ(banner->getParent(), scene);
    RollingSubtitleView::destroyInstance();
    // The old pointer is dead after the destroy, so the check searches the scene's children by
    // type instead of using it.
    for (engine::Node* child : scene->getChildren()) EXPECT_EQ(dynamic_cast<RollingSubtitleView*>(child), nullptr);
    banner = RollingSubtitleView::instance();
    notice("again");
    TestClock::advance(0.1f);
    int banners = 0;
    for (engine::Node* child : scene->getChildren()) banners += dynamic_cast<RollingSubtitleView*>(child) != nullptr;
    EXPECT_EQ(banners, 1);
    EXPECT_EQ(shown(), "again");
}

TEST_F(RollingSubtitleViewTest, NewFriendsServiceGetsANewBanner) {
    // The banner is still alive when its service goes. It has to be fetched again afterwards, and
    // the new service is stored in the fixture's field so that the destructor deletes it.
    delete friends;
    friends = new dal::Friends();
    EXPECT_NE(RollingSubtitleView::instance(), nullptr);
    banner = RollingSubtitleView::instance();
    notice("heard");
    EXPECT_EQ(shown(), "heard");
}

TEST_F(RollingSubtitleViewTest, LongMessageDrawsOnlyInsideItsWindow) {
    // With the background hidden, the pixels drawn under the scene come from the text, so one
    // outside the window means the clip has failed.
    banner->getBackground()->setVisible(false);
    notice("wide1000");
    TestClock::advance(0.3f);
    engine::Image* image = engine::testing::drawSubtree(scene, engine::Rect(0, 0, 960, 640));
    ASSERT_NE(image, nullptr);
    int inside = 0;
    for (int y = 0; y < image->getHeight(); ++y) {
        for (int x = 0; x < image->getWidth(); ++x) {
            // Pixels are four bytes with alpha last, hence the factor 4 and the offset 3; the cast
            // makes the index arithmetic use size_t.
            const unsigned char alpha = image->getData()[(static_cast<size_t>(y) * image->getWidth() + x) * 4 + 3];
            if (alpha == 0) continue;
            ASSERT_GE(x, 40) << x << "," << y;
            ASSERT_LT(x, 40 + 843) << x << "," << y;
            ++inside;
        }
    }
    // Without this count a picture with nothing drawn would pass the bounds checks above.
    EXPECT_GT(inside, 0);
}

}  // namespace
