/*
 * Checks a scroll bar whose thumb mirrors a scroll view: its length comes from the view and
 * content sizes, its place from the offset, and it shrinks while the content is pulled past an
 * end. In the touch tests the view's delegate passes each scroll on to the bar; elsewhere the test
 * calls updataPos() or refresh() after changing the view. The view has to be sized and scrolled
 * before the bar is made from it.
 */
#include "ui/ScrollBar.h"

#include <gtest/gtest.h>

#include "engine/NineSlice.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/ScrollViewDelegate.h"
#include "support/UiScene.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"

namespace {

using engine::testing::TouchInput;

// Owners move the thumb from their did-scroll handler.
struct BarFollower : engine::ScrollViewDelegate {
    void scrollViewDidScroll(engine::ScrollView*) override {
        // bar is null until attach() sets it.
        if (bar) bar->updataPos();
    }
    ui::ScrollBar* bar = nullptr;
};

class ScrollBarTest : public support::UiSceneTest {
protected:
    // A vertical view of 300 at (100, 100), content scrolled to show its top.
    engine::ScrollView* verticalView(float contentHeight) {
        engine::ScrollView* view = engine::ScrollView::create(engine::Size(200, 300));
        view->setDirection(engine::ScrollDirection::Vertical);
        view->setContentSize(engine::Size(200, contentHeight));
        // For 1200 of content in a view of 300 this is -900, which brings the top edges together.
        // The delegate is set afterwards, so this jump does not reach the follower.
        view->setContentOffset(view->minOffset());
        view->setPosition(100, 100);
        view->setDelegate(&follower);
        scene->addChild(view);
        return view;
    }

    // With the empty default size the bar picks its own: 12 wide and as long as the view.
    ui::ScrollBar* attach(engine::ScrollView* view, const engine::Size& size = engine::Size()) {
        ui::ScrollBar* bar = ui::ScrollBar::createAssociative(view, size);
        bar->setPosition(310, 100);
        scene->addChild(bar);
        follower.bar = bar;
        return bar;
    }

    // The length as drawn now, squeezed or not; getThumbLength() gives the length at rest.
    static float thumbLength(ui::ScrollBar* bar) { return bar->getThumb()->getPreferredSize().height; }

    BarFollower follower;
};

TEST_F(ScrollBarTest, ThumbLengthAndPlaceByPull) {
    struct Case {
        const char* name;
        float content;
        float pull;  // downwards drag, past the top when the view shows its top
        float length;
        float y;
    };
    // Thumb at rest: max(80, 300 x 300 / content); squeezed by 1 - pull / 600; pinned 5 from the end.
    const Case cases[] = {
        {"long content, at the top", 1200, 0, 80, 300 - 40 - 5},
        {"200-long thumb pulled 150 past the top", 450, 150, 150, 300 - 75 - 5},
        {"100-long thumb stays at the minimum", 900, 150, 80, 300 - 40 - 5},
        {"200-long thumb scrolled up halfway", 450, -75, 200, 5 + 100 + (300 - 200 - 10) / 2.0f},
        {"200-long thumb pulled 150 past the bottom", 450, -300, 150, 75 + 5},
    };
    // In the second case the thumb rests at 300 x 300 / 450 = 200, and a pull of 150 leaves 200 x
    // (1 - 150 / 600) = 150. In the third, 100 x 0.75 = 75 is raised to 80. In the fourth the
    // content can travel 150, so 75 is half way and moves the thumb by half of its free 90.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScrollView* view = verticalView(c.content);
        ui::ScrollBar* bar = attach(view);
        const engine::Point start(200, 250);
        TouchInput::touchDown(start);
        for (int step = 1; step <= 3; ++step) {
            engine::testing::TestClock::runFrames(1);
            TouchInput::touchMove(start + engine::Point(0, -c.pull * static_cast<float>(step) / 3));
        }
        EXPECT_TRUE(bar->isVisible());
        EXPECT_FLOAT_EQ(thumbLength(bar), c.length);
        EXPECT_FLOAT_EQ(bar->getThumb()->getPositionY(), c.y);
        EXPECT_FLOAT_EQ(bar->getThumb()->getPreferredSize().width, 12 - 6);
        TouchInput::touchUp(start);
        // Time for the view to spring back, which must undo the squeeze: in the second case 150
        // returns to 200.
        engine::testing::TestClock::advance(1);
        EXPECT_FLOAT_EQ(thumbLength(bar), bar->getThumbLength()) << "restored once back in bounds";
        // The cases share one scene, and a view left behind would lie under the next case's
        // touches.
        scene->removeAllChildren();
    }
}

TEST_F(ScrollBarTest, HiddenWhileTheContentFits) {
    struct Case {
        const char* name;
        float content;
        engine::Size given;
    };
    // Content has to be longer than the view, not just equal. In the last case it is longer than
    // the 200 bar yet fits the view of 300, so the view is what counts.
    const Case cases[] = {
        {"content as high as the view", 300, {}},
        {"content lower than the view", 100, {}},
        {"bar shorter than the view, content as high as the view", 300, {12, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScrollView* view = verticalView(c.content);
        ui::ScrollBar* bar = attach(view, c.given);
        EXPECT_FALSE(bar->isVisible());
        EXPECT_FLOAT_EQ(bar->getThumbLength(), 0);
        const engine::Point before = bar->getThumb()->getPosition();
        // The thumb must stay where it is even when the view is dragged.
        TouchInput::drag(engine::Point(200, 250), engine::Point(200, 100), 3);
        EXPECT_EQ(bar->getThumb()->getPosition(), before);
        scene->removeAllChildren();
    }
}

TEST_F(ScrollBarTest, RefreshShowsTheBarOnceTheContentGrows) {
    engine::ScrollView* view = verticalView(200);
    ui::ScrollBar* bar = attach(view);
    EXPECT_FALSE(bar->isVisible());
    view->setContentSize(engine::Size(200, 1200));
    // The larger content moves the offset of the top from 100 to -900, so it has to be set again.
    view->setContentOffset(view->minOffset());
    bar->refresh();
    EXPECT_TRUE(bar->isVisible());
    // 300 x 300 / 1200 = 75, raised to the minimum of 80.
    EXPECT_FLOAT_EQ(bar->getThumbLength(), 80);
    EXPECT_EQ(bar->getTrack()->getPreferredSize(), (engine::Size(12, 300)));
}

TEST_F(ScrollBarTest, HorizontalBarFollowsTheOffsetFromTheLeft) {
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(400, 100));
    view->setDirection(engine::ScrollDirection::Horizontal);
    view->setContentSize(engine::Size(800, 100));
    scene->addChild(view);
    ui::ScrollBar* bar = ui::ScrollBar::createAssociative(view);
    // At rest 400 x 400 / 800 = 200 long, from 5 + 100 at the left end.
    EXPECT_FLOAT_EQ(bar->getThumb()->getPositionX(), 105);
    view->setContentOffset(engine::Point(-400, 0));
    // No delegate is set on this view, so the bar has to be told of the new offset.
    bar->updataPos();
    EXPECT_FLOAT_EQ(bar->getThumb()->getPositionX(), 400 - 100 - 5);
    view->setContentOffset(engine::Point(80, 0));
    bar->updataPos();
    // 80 past the left end: 200 x (1 - 80 / 800) = 180, where 800 is twice the view's length, as
    // 600 is for the view of 300.
    EXPECT_FLOAT_EQ(bar->getThumb()->getPreferredSize().width, 180);
    EXPECT_FLOAT_EQ(bar->getThumb()->getPositionX(), 90 + 5);
}

TEST_F(ScrollBarTest, NoViewOrBothDirections) {
    EXPECT_EQ(ui::ScrollBar::createAssociative(nullptr), nullptr);
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(400, 100));
    ui::ScrollBar* bar = ui::ScrollBar::createAssociative(view);
    ASSERT_NE(bar, nullptr);
    // This view's direction was left as created. The bar exists but builds no track or thumb, and
    // updataPos() has to cope with that.
    EXPECT_TRUE(bar->getChildren().empty());
    bar->updataPos();
}

}  // namespace
