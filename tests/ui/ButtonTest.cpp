/*
 * Drives image and text buttons with simulated touches and checks when a press is claimed, when
 * its release clicks and what the button looks like in between. Most tests add one button at a
 * known place, press, move and release at world points, and read the handler calls from the
 * fixture's record. Long clicks also need the test clock to be stepped by hand, as their timer
 * runs on engine time.
 */
#include "ui/Button.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NineSlice.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "support/UiScene.h"
#include "testing/ResourceHooks.h"
#include "testing/TestClock.h"
#include "testing/TestText.h"
#include "testing/TouchInput.h"
#include "ui/Scale9Button.h"

namespace {

using engine::Point;
using engine::testing::TestClock;
using engine::testing::TouchInput;

engine::Sprite* box(float w, float h) {
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setTextureRect(engine::Rect(0, 0, w, h));
    return sprite;
}

// Keeps the engine time of each long click in seconds, so that the test can compare the moments
// and not just their number.
struct LongClicks {
    std::vector<double> seconds;
    void onLong(engine::Object*) { seconds.push_back(static_cast<double>(engine::Clock::engineMicroseconds()) / 1e6); }
};

class ButtonTest : public support::UiSceneTest {
protected:
    // A 100 x 40 button centred at (480, 320): node space (0, 0) is world (430, 300).
    ui::Button* addButton() {
        ui::Button* button = ui::Button::create(box(100, 40), box(100, 40), box(100, 40),
                                                shared::bind(&support::Calls::onObject, &clicks));
        button->setPosition(480, 320);
        scene->addChild(button);
        return button;
    }
    static bool claimed(const engine::DispatchReport& report) {
        for (const auto& offer : report.offers) {
            if (offer.claimed) return true;
        }
        return false;
    }
    // Cancels the touch after the press, so that a probe leaves no click behind and the next one
    // starts with no touch held.
    bool claimsAt(const Point& world) {
        const bool claimedTouch = claimed(TouchInput::touchDown(world));
        TouchInput::touchCancel();
        return claimedTouch;
    }
    support::Calls clicks;
};

TEST_F(ButtonTest, StandardTapToleranceIs21ForButtonsAnd16ForTextButtons) {
    ui::Button* button = addButton();
    button->setStandard(true);
    // The text size is set before the button is created, because the button is sized from its
    // label then.
    engine::testing::TestText::setSize("Go", 60, 24);
    ui::Scale9Button* text = ui::Scale9Button::create("Go", shared::bind(&support::Calls::onObject, &clicks),
                                                      ui::SCALE9_BUTTON_NORMAL);
    text->setStandard(true);
    text->setPosition(480, 120);
    scene->addChild(text);
    struct Case {
        Point press;
        Point drift;
        bool clicks;
    };
    // The tolerance holds for each axis separately, so (21, 21) clicks although it is about 29.7
    // points long. It also replaces the bounds check: 21 up from the centre is already outside a
    // button 40 high, whose half is 20. The second three rows press the text button, placed lower
    // so that the two do not overlap.
    const Case cases[] = {
        {{480, 320}, {21, 21}, true},  {{480, 320}, {22, 0}, false}, {{480, 320}, {0, -22}, false},
        {{480, 120}, {16, -16}, true}, {{480, 120}, {17, 0}, false}, {{480, 120}, {0, 17}, false},
    };
    for (const Case& c : cases) {
        clicks.senders.clear();
        TouchInput::touchDown(c.press);
        TouchInput::touchMove(c.press + c.drift);
        TouchInput::touchUp(c.press + c.drift);
        EXPECT_EQ(clicks.count(), c.clicks ? 1u : 0u) << c.press.y << " drift " << c.drift.x << "," << c.drift.y;
    }
}

TEST_F(ButtonTest, RegionGrowsAboutItsDirection) {
    ui::Button* button = addButton();
    struct Case {
        DirectionType direction;
        engine::Rect region;
    };
    // 100 x 40 grown by 1.5: 50 more across, 20 more up and down.
    const Case cases[] = {
        {DIRECTION_CENTER, {-25, -10, 150, 60}}, {DIRECTION_UP, {-25, -20, 150, 60}},
        {DIRECTION_UP_RIGHT, {-50, -20, 150, 60}}, {DIRECTION_RIGHT, {-50, -10, 150, 60}},
        {DIRECTION_DOWN_RIGHT, {-50, 0, 150, 60}}, {DIRECTION_DOWN, {-25, 0, 150, 60}},
        {DIRECTION_DOWN_LEFT, {0, 0, 150, 60}},     {DIRECTION_LEFT, {0, -10, 150, 60}},
        {DIRECTION_UP_LEFT, {0, -20, 150, 60}},     {static_cast<DirectionType>(9), {0, 0, 150, 60}},
    };
    for (const Case& c : cases) {
        button->setClickRegionFactor(1.5f, c.direction);
        EXPECT_EQ(button->touchRegion(), c.region) << "direction " << c.direction;
    }
    // The last loop case left direction 9 behind; finding it unchanged shows that the whole call
    // is dropped, direction included.
    button->setClickRegionFactor(0.5f, DIRECTION_CENTER);
    EXPECT_EQ(button->getClickRegionDirection(), static_cast<DirectionType>(9)) << "factors below 1 are ignored";

    // Through real touches: the centred region spans -25..125 by -10..50 in node space.
    button->setClickRegionFactor(1.5f, DIRECTION_CENTER);
    // The probes lie one point inside and one point outside an edge: the left edge is at world x =
    // 405, so 406 claims and 404 does not. The top is at y = 350, so 349 claims and 351 does not.
    EXPECT_TRUE(claimsAt({430 - 24, 300 + 20}));
    EXPECT_FALSE(claimsAt({430 - 26, 300 + 20}));
    EXPECT_TRUE(claimsAt({430 + 124, 300 + 49}));
    EXPECT_FALSE(claimsAt({430 + 50, 300 + 51}));
    // The region now spans -50..100 by 0..60, so points below the button that the centred region
    // took are refused.
    button->setClickRegionFactor(1.5f, DIRECTION_DOWN_RIGHT);
    EXPECT_TRUE(claimsAt({430 - 49, 300 + 59}));
    EXPECT_FALSE(claimsAt({430 + 50, 300 - 1}));
}

TEST_F(ButtonTest, DisabledButtonsAndHiddenParentsClaimNothing) {
    ui::Button* button = addButton();
    EXPECT_TRUE(claimsAt({480, 320}));
    button->setEnabled(false);
    EXPECT_FALSE(claimsAt({480, 320}));
    button->activate(nullptr);
    EXPECT_EQ(clicks.count(), 0u) << "activate on a disabled button does nothing";
    button->setEnabled(true);
    engine::Node* parent = engine::Node::create();
    // The scene may hold the last reference, so the extra one keeps the button alive between
    // leaving the scene and joining the new parent.
    button->retain();
    button->removeFromParent();
    parent->addChild(button);
    button->release();
    scene->addChild(parent);
    // The button's own visible flag stays set; a hidden ancestor alone has to be enough to refuse
    // the touch.
    parent->setVisible(false);
    EXPECT_FALSE(claimsAt({480, 320}));
    parent->setVisible(true);
    EXPECT_TRUE(claimsAt({480, 320}));
}

TEST_F(ButtonTest, DisabledImageShowsOnlyWhileDisabled) {
    ui::Button* button = addButton();
    button->setEnabled(false);
    EXPECT_TRUE(button->getDisabledImage()->isVisible());
    EXPECT_FALSE(button->getNormalImage()->isVisible());
    button->setEnabled(true);
    TouchInput::touchDown({480, 320});
    EXPECT_TRUE(button->getSelectedImage()->isVisible());
    EXPECT_FALSE(button->getNormalImage()->isVisible());
    TouchInput::touchUp({480, 320});
    EXPECT_TRUE(button->getNormalImage()->isVisible());
    EXPECT_FALSE(button->getSelectedImage()->isVisible());
}

TEST_F(ButtonTest, LongClickFiresAtPointFourThenEveryTenthAndTheReleaseStillClicks) {
    ui::Button* button = addButton();
    LongClicks longClicks;
    button->setLongClickHandler(shared::bind(&LongClicks::onLong, &longClicks), 0.1f);
    const double start = static_cast<double>(engine::Clock::engineMicroseconds()) / 1e6;
    TouchInput::touchDown({480, 320});
    // Twenty steps of 0.05 make one second of holding. With the first call at 0.4 and one each 0.1
    // after it, the calls fall at 0.4, 0.5 and so on to 1.0, which is seven.
    for (int i = 0; i < 20; ++i) TestClock::step(0.05f);
    TouchInput::touchUp({480, 320});
    ASSERT_EQ(longClicks.seconds.size(), 7u);
    for (size_t i = 0; i < longClicks.seconds.size(); ++i) {
        EXPECT_NEAR(longClicks.seconds[i] - start, 0.4 + 0.1 * static_cast<double>(i), 1e-3);
    }
    EXPECT_EQ(clicks.count(), 1u);
    TestClock::advance(1);
    EXPECT_EQ(longClicks.seconds.size(), 7u) << "the timer stops on release";
}

TEST_F(ButtonTest, NonStandardButtonDraggedOutAndBackStillClicks) {
    ui::Button* button = addButton();
    TouchInput::touchDown({480, 320});
    // This point is 220 to the right of the centre, far beyond the half width of 50. Without
    // setStandard, leaving does not end the press: only the place of the release decides, so
    // coming back clicks and releasing out here does not.
    TouchInput::touchMove({700, 320});
    EXPECT_TRUE(button->getNormalImage()->isVisible());
    TouchInput::touchMove({480, 320});
    EXPECT_FALSE(button->getSelectedImage()->isVisible()) << "moving back does not restore the pressed look";
    TouchInput::touchUp({480, 320});
    EXPECT_EQ(clicks.count(), 1u);
    TouchInput::touchDown({480, 320});
    TouchInput::touchUp({700, 320});
    EXPECT_EQ(clicks.count(), 1u);
}

TEST_F(ButtonTest, OneHandlerFormReplacesTheOther) {
    ui::Button* button = addButton();
    struct TouchClicks {
        int count = 0;
        void onTouchClick(engine::Object*, engine::Touch*) { ++count; }
    } touchClicks;
    // The two handler forms take different arguments but exclude each other: setting either one
    // drops the other, so each activation raises just one of the two counts.
    button->setClickHandler(shared::bind(&TouchClicks::onTouchClick, &touchClicks));
    button->activate(nullptr);
    EXPECT_EQ(touchClicks.count, 1);
    EXPECT_EQ(clicks.count(), 0u);
    button->setClickHandler(shared::bind(&support::Calls::onObject, &clicks));
    button->activate(nullptr);
    EXPECT_EQ(touchClicks.count, 1);
    EXPECT_EQ(clicks.count(), 1u);
}

TEST_F(ButtonTest, BeforeClickVetoKeepsTheTouchUnclaimed) {
    ui::Button* button = addButton();
    struct Veto {
        bool allow = false;
        bool ask(engine::Object*) { return allow; }
    } veto;
    button->setBeforeClickHandler(shared::bind(&Veto::ask, &veto));
    // The handler is asked again at each press, so changing its answer is enough. An unclaimed
    // press stays free for whatever lies beneath the button.
    EXPECT_FALSE(claimsAt({480, 320}));
    veto.allow = true;
    EXPECT_TRUE(claimsAt({480, 320}));
}

TEST_F(ButtonTest, MoveWhileIdleLogsTheUnexpectedState) {
    ui::Button* button = addButton();
    engine::logcapture::clear();
    engine::Touch* touch = new engine::Touch(0, {480, 320});
    // Calling the method directly skips the dispatcher, which gives the button a move without the
    // press that should come before it. The test made the touch, so it releases it afterwards.
    button->onTouchMoved(touch, nullptr);
    touch->release();
    bool logged = false;
    for (const std::string& line : engine::logcapture::lines()) logged |= line.find("ClickableNode - Unexpected state!") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(ButtonTest, TextButtonFitsItsLabelWithAMinimumAndFollowsNewText) {
    engine::testing::TestText::setSize("OK", 30, 24);
    engine::testing::TestText::setSize("A much longer text", 200, 24);
    ui::Scale9Button* button = ui::Scale9Button::create("OK", ui::SCALE9_BUTTON_NORMAL);
    ASSERT_NE(button, nullptr);
    // The label is 30 wide and counts as the minimum of 48, to which 90 is added, giving 138. The
    // longer text needs 200 + 90 = 290, but only the images follow it.
    EXPECT_FLOAT_EQ(button->getContentSize().width, 48 + 90);
    EXPECT_FLOAT_EQ(button->getContentSize().height, 60);
    button->setText("A much longer text");
    EXPECT_FLOAT_EQ(button->getNormalImage()->getPreferredSize().width, 200 + 90);
    EXPECT_FLOAT_EQ(button->getContentSize().width, 138) << "the touch region stays";
    button->setEnabled(false);
    EXPECT_EQ(button->getLabel()->getColor(), (engine::Rgb{202, 202, 202}));
}

TEST_F(ButtonTest, TextButtonWithAMissingSkinHasNoImages) {
    // Dropping the registered resources leaves the skin without pictures. Creation must still
    // succeed, so callers of the image getters have to expect null.
    engine::testing::resetResources();
    ui::Scale9Button* button = ui::Scale9Button::create("OK", ui::SCALE9_BUTTON_BLUE);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getNormalImage(), nullptr);
    EXPECT_EQ(button->getDisabledImage(), nullptr);
}

}  // namespace
