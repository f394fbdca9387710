#include <vector>

#include "engine/ScrollView.h"
#include "engine/ScrollViewDelegate.h"
#include "WidgetSceneFixture.h"
#include "testing/WidgetHooks.h"

using namespace engine;
namespace hooks = engine::testing;

namespace {

class Offsets : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* view) override { seen.push_back(view->getContentOffset()); }
    std::vector<Point> seen;
};

// A 200 x 300 view at (100, 100) over 200 x 900 of vertical content.
class ScrollViewTest : public WidgetSceneFixture {
protected:
    void SetUp() override {
        WidgetSceneFixture::SetUp();
        view = ScrollView::create(Size(200, 300));
        view->setContentSize(Size(200, 900));
        view->setDirection(ScrollDirection::Vertical);
        view->setPosition(Point(100, 100));
        view->setDelegate(&offsets);
        scene->addChild(view);
    }
    // A drag in one move from (200, 250) by dy, then held there.
    void pull(float dy) {
        down({200, 250});
        move({200, 250 + dy});
    }
    ScrollView* view = nullptr;
    Offsets offsets;
};

TEST_F(ScrollViewTest, OffsetBoundsAndOwnRegistration) {
    EXPECT_EQ(view->minOffset(), Point(0, -600));
    EXPECT_EQ(view->maxOffset(), Point(0, 0));
    EXPECT_EQ(view->getViewSize(), Size(200, 300));
    EXPECT_EQ(touches()->getPriority(view), 0);
    view->setTouchEnabled(false);
    EXPECT_FALSE(touches()->isRegistered(view));
}

TEST_F(ScrollViewTest, DragsMoveAlongTheDirectionAndStopHalfAViewPastAnEnd) {
    view->setContentOffset(Point(0, -300));
    const struct { float dy; float offsetY; bool moved; } cases[] = {
        {8, -292, false},      // within 10 points of the start: moves but does not count as moved
        {-150, -450, true},
        {400, 100, true},      // 100 past the top is within the limit
        {800, 150, true},      // clamped at half the view's height past the top
        {-1200, -750, true},   // and past the bottom
    };
    for (const auto& c : cases) {
        view->setContentOffset(Point(0, -300));
        pull(c.dy);
        EXPECT_FLOAT_EQ(view->getContentOffset().y, c.offsetY) << "dy " << c.dy;
        EXPECT_EQ(view->getContentOffset().x, 0);
        EXPECT_EQ(view->isTouchMoved(), c.moved) << "dy " << c.dy;
        touches()->touchCancelled(0, {200, 250 + c.dy});
    }
}

TEST_F(ScrollViewTest, ReleaseWithoutMovingSettlesBackInsideInAFixedTime) {
    view->setContentOffset(Point(0, 100));  // pulled 100 past the top by code
    down({200, 250});
    up({200, 250});
    // Linear over 0.15 s: nine frames of 1/60 s.
    const struct { int framesRun; float y; } cases[] = {{1, 100 - 100.0f / 9}, {5, 100 - 500.0f / 9}, {9, 0}};
    int done = 0;
    for (const auto& c : cases) {
        frames(c.framesRun - done);
        done = c.framesRun;
        EXPECT_NEAR(view->getContentOffset().y, c.y, 0.05f) << "frame " << c.framesRun;
    }
    frames(1);
    EXPECT_EQ(view->getContentOffset().y, 0);
    EXPECT_FALSE(view->isAnimating());
}

TEST_F(ScrollViewTest, FlingDeceleratesByFivePercentAFrameUntilSlow) {
    view->setContentOffset(Point(0, -300));
    down({200, 250});
    move({200, 230});
    move({200, 220});  // last delta -10
    up({200, 220});
    offsets.seen.clear();
    frames(80);
    // Each frame adds the velocity, then the velocity decays: -10, -9.5, -9.025, ...
    ASSERT_GE(offsets.seen.size(), 3u);
    EXPECT_NEAR(offsets.seen[0].y, -330 - 10, 0.01f);
    EXPECT_NEAR(offsets.seen[1].y, -340 - 9.5f, 0.01f);
    EXPECT_NEAR(offsets.seen[2].y, -349.5f - 9.025f, 0.01f);
    // It stops once the velocity is below 1 point: 10 × 0.95^n < 1 at n = 45, 45 steps in all.
    float expected = -330;
    float v = -10;
    for (int i = 0; i < 45; ++i) {
        expected += v;
        v *= 0.95f;
    }
    EXPECT_EQ(offsets.seen.size(), 45u);
    EXPECT_NEAR(view->getContentOffset().y, expected, 0.05f);
    EXPECT_FALSE(view->isDecelerating());
}

TEST_F(ScrollViewTest, FlingPastAnEndStopsAtHalfAViewThenComesBack) {
    view->setContentOffset(Point(0, -20));
    down({200, 100});
    move({200, 180});
    move({200, 260});  // offset 140, velocity 80 per frame
    up({200, 260});
    frames(1);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 150);
    EXPECT_FALSE(view->isDecelerating());
    frames(12);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);
}

TEST_F(ScrollViewTest, WithoutBouncingDragsAndOffsetsStayInBounds) {
    view->setBounceable(false);
    view->setContentOffset(Point(0, 50));
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));
    pull(-1000);
    EXPECT_EQ(view->getContentOffset(), Point(0, -600));
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewOrOnAHiddenOneAreNotClaimed) {
    const struct { Point at; bool hidden; bool claimed; } cases[] = {
        {{100, 100}, false, true},  // the corner is inside
        {{300, 400}, false, true},
        {{301, 250}, false, false},
        {{200, 250}, true, false},
    };
    for (const auto& c : cases) {
        scene->setVisible(!c.hidden);
        DispatchReport report = touches()->touchBegan(0, c.at);
        touches()->touchCancelled(0, c.at);
        ASSERT_FALSE(report.offers.empty());
        EXPECT_EQ(report.offers[0].claimed, c.claimed) << c.at.x << "," << c.at.y;
    }
}

TEST_F(ScrollViewTest, EveryOffsetChangeTellsTheDelegate) {
    hooks::scrollTo(view, Point(0, -120));
    view->setContentOffset(Point(0, -200), true);
    frames(10);
    ASSERT_GE(offsets.seen.size(), 2u);
    EXPECT_EQ(offsets.seen.front(), Point(0, -120));
    EXPECT_EQ(offsets.seen.back(), Point(0, -200));
}

}  // namespace
