/*
 * Checks a view that lays its pages side by side in one container and turns them by moving that
 * container. Drags start at the centre of the view: their length decides between a click and a
 * turn, and their number of frames sets how long the turn takes. The fixture records clicks and
 * page changes separately, and tests advance the clock past the turn before they read the changes.
 */
#include "ui/PageView.h"

#include <gtest/gtest.h>

#include "engine/Array.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/UiScene.h"
#include "testing/ActionQueries.h"
#include "testing/DrawHooks.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"

namespace {

using engine::testing::TestClock;
using engine::testing::TouchInput;

const engine::Point kCentre(480, 320);

// The node measures 300 x 200 but its paint is 2000 x 2000, so it spills far over the edges. Only
// clipping by the view can keep that paint inside, which the drawing test relies on.
engine::Node* page(const engine::Rgb& colour) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(300, 200));
    engine::Sprite* paint = engine::Sprite::create();
    paint->setTextureRect(engine::Rect(0, 0, 2000, 2000));
    paint->setColor(colour);
    node->addChild(paint);
    return node;
}

class PageViewTest : public support::UiSceneTest {
protected:
    PageViewTest() {
        view = ui::PageView::createWithPages(page(engine::colours::red), page(engine::colours::green),
                                             page(engine::colours::blue), nullptr);
        view->setPosition(kCentre);
        scene->addChild(view);
        view->pageChangeEvent.attach(shared::bind(&support::Calls::onValue, &changes));
        view->clickEvent.attach(shared::bind(&PageViewTest::onClick, this));
    }

    // Drops the touch, since the recorder takes only the sender.
    void onClick(ui::PageView* sender, engine::Touch*) { clicks.onObject(sender); }

    // Reads the last action on the container, which is what a turn animates. With no action it
    // gives -1, which matches none of the expected durations.
    float turnSeconds() {
        const auto actions = engine::testing::actionsOf(view->getContainer());
        return actions.empty() ? -1 : actions.back().duration;
    }

    ui::PageView* view = nullptr;
    support::Calls changes;
    support::Calls clicks;
};

TEST_F(PageViewTest, BuildsPagesSideBySideWithOnlyTheFirstShown) {
    // A 300 x 200 page makes a view of 310 x 210, and the same 310 is the step between pages: 0,
    // 310, 620.
    EXPECT_EQ(view->getContentSize(), (engine::Size(310, 210)));
    EXPECT_EQ(view->getPageCount(), 3);
    const auto& pages = view->getContainer()->getChildren();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(pages[i]->getPositionX(), 310.0f * i);
        EXPECT_EQ(pages[i]->getTag(), i);
        EXPECT_EQ(pages[i]->isVisible(), i == 0);
    }
}

TEST_F(PageViewTest, NoPagesFailsCreation) {
    EXPECT_EQ(ui::PageView::createWithPages(engine::Array::create()), nullptr);
    // The casts choose the overload: one null stands for the array, the other ends a list of nodes
    // before its first page. The case between them holds an object that is not a node.
    EXPECT_EQ(ui::PageView::createWithPages(static_cast<engine::Array*>(nullptr)), nullptr);
    EXPECT_EQ(ui::PageView::createWithPages(engine::Array::createWithObject(engine::Array::create())), nullptr);
    EXPECT_EQ(ui::PageView::createWithPages(static_cast<engine::Node*>(nullptr)), nullptr);
}

TEST_F(PageViewTest, ShortMovesClickLongerOnesTurn) {
    // Both axes stay under 40 although the straight line is about 55 long, so the limit applies to
    // each axis and not to the distance.
    TouchInput::drag(kCentre, kCentre + engine::Point(-39, 39), 3);
    EXPECT_EQ(clicks.count(), 1u);
    EXPECT_EQ(view->getCurrentPage(), 0);
    // Exactly 40 already turns, and the click count stays at 1.
    TouchInput::drag(kCentre, kCentre + engine::Point(-40, 0), 3);
    EXPECT_EQ(clicks.count(), 1u);
    EXPECT_EQ(view->getCurrentPage(), 1);
    TestClock::advance(0.5f);
    EXPECT_EQ(changes.values, (std::vector<int>{1}));
    // Mostly vertical, turned by the sign of its horizontal part.
    TouchInput::drag(kCentre, kCentre + engine::Point(5, -100), 3);
    // The 100 downwards rules out a click, and the 5 to the right leads back from page 1 to page
    // 0.
    EXPECT_EQ(view->getCurrentPage(), 0);
}

TEST_F(PageViewTest, TurnTakesSevenHundredthsPerFrameWithinLimits) {
    struct Case {
        int frames;
        float seconds;
    };
    // One frame gives 0.07, raised to 0.1; two give 0.14 unchanged; ten give 0.7, cut to 0.3.
    for (const Case& c : {Case{1, 0.1f}, Case{2, 0.14f}, Case{10, 0.3f}}) {
        TouchInput::drag(kCentre, kCentre + engine::Point(-120, 0), c.frames);
        EXPECT_NEAR(turnSeconds(), c.seconds, 1e-5) << c.frames;
        TestClock::advance(0.5f);
        // Back to the first page without animation, so that the next drag to the left has a page
        // to turn to.
        view->turnToPage(0, false);
    }
}

TEST_F(PageViewTest, TurnEndsOnThePageAndFiresOnlyOnARealChange) {
    TouchInput::drag(kCentre, kCentre + engine::Point(-120, 0), 2);
    TestClock::advance(0.5f);
    EXPECT_FLOAT_EQ(view->getContainer()->getPositionX(), -310);
    // A turn without animation counts as a change too: it puts the 2 into the list checked at the
    // end.
    view->turnToPage(2, false);
    const auto& pages = view->getContainer()->getChildren();
    EXPECT_FALSE(pages[0]->isVisible());
    EXPECT_FALSE(pages[1]->isVisible());
    EXPECT_TRUE(pages[2]->isVisible());
    // Past the last page, and back to the same page: nothing.
    TouchInput::drag(kCentre, kCentre + engine::Point(-120, 0), 2);
    view->turnToPage(2, true);
    view->turnToPage(-1, true);
    TestClock::advance(0.5f);
    EXPECT_EQ(view->getCurrentPage(), 2);
    EXPECT_EQ(changes.values, (std::vector<int>{1, 2}));
}

TEST_F(PageViewTest, TouchesOutsideTheViewOrOnAHiddenOneAreNotClaimed) {
    // The view reaches 155 to each side and 105 up and down, so 160 misses it while (150, 100)
    // hits near its corner.
    TouchInput::tap(kCentre + engine::Point(160, 0));
    EXPECT_EQ(clicks.count(), 0u);
    TouchInput::tap(kCentre + engine::Point(150, 100));
    EXPECT_EQ(clicks.count(), 1u);
    // Hides the parent and leaves the view's own flag set, so the view has to take its ancestors
    // into account.
    view->getParent()->setVisible(false);
    TouchInput::tap(kCentre);
    EXPECT_EQ(clicks.count(), 1u);
}

TEST_F(PageViewTest, MidTurnInAScaledWindowDrawsOnlyInsideItsRectangle) {
    view->removeFromParent();
    engine::Node* window = engine::Node::create();
    window->setScale(0.8f);
    window->setPosition(kCentre);
    scene->addChild(window);
    view->setPosition(0, 0);
    window->addChild(view);
    view->turnToPage(1, true);
    TestClock::advance(0.05f);
    engine::Image* image = engine::testing::drawSubtree(scene, engine::Rect(0, 0, 960, 640));
    ASSERT_NE(image, nullptr);
    // 310 x 210 centred on (480, 320), scaled by 0.8: (356, 236) to (604, 404).
    int inside = 0;
    for (int y = 0; y < 640; ++y) {
        for (int x = 0; x < 960; ++x) {
            // Image rows run from the top while y runs from the bottom, hence 639 - y. The + 3
            // picks the alpha of a four-byte pixel.
            const unsigned char alpha = image->getData()[(static_cast<size_t>(639 - y) * 960 + x) * 4 + 3];
            if (x >= 356 && x < 604 && y >= 236 && y < 404) {
                inside += alpha == 255;
            } else {
                ASSERT_EQ(alpha, 0) << x << "," << y;
            }
        }
    }
    // 604 - 356 by 404 - 236: every pixel of the rectangle is opaque, so the moving pages leave no
    // gap between them.
    EXPECT_EQ(inside, 248 * 168);
}

}  // namespace
