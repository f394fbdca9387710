/*
 * Checks a number wheel: labels 107 apart in a horizontal scroll view, where the one in the middle
 * is the selected value. The value is set by a jump, a drag or a fling, and after a touch the
 * wheel snaps until a label rests exactly in the middle. Offset 0 selects the first number and
 * every 107 to the left selects the next, which is the sum most expected values here rest on.
 */
#include "ui/ScrollLabel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/CharMapLabel.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "support/UiScene.h"
#include "testing/ActionQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"

namespace {

using engine::testing::TestClock;
using engine::testing::TouchInput;

// The wheel's view spans (205, 292) to (740, 417) on the screen.
const engine::Point kOnWheel(480, 350);

class ScrollLabelTest : public support::UiSceneTest {
protected:
    ui::ScrollLabel* make(ui::ScrollNumberType type, unsigned maximum) {
        ui::ScrollLabel* wheel = ui::ScrollLabel::create(type, maximum);
        wheel->setPosition(480, 320);
        wheel->updateHandler = shared::bind(&ScrollLabelTest::onUpdate, this);
        scene->addChild(wheel);
        return wheel;
    }
    void onUpdate() { ++updates; }

    // The snap runs as an action on the container, so any action there means that it has begun.
    static bool snapping(ui::ScrollLabel* wheel) { return !engine::testing::actionsOf(wheel->getContainer()).empty(); }

    int updates = 0;
};

TEST_F(ScrollLabelTest, ValuesAndWidthByType) {
    struct Case {
        ui::ScrollNumberType type;
        unsigned maximum;
        std::vector<std::string> values;
    };
    // The view is 535 wide, room for five labels, so two filler entries at each end let the first
    // and last numbers reach the middle. The preset list takes no notice of the maximum.
    const Case cases[] = {
        {ui::SCROLL_NUMBER_RANGE, 5, {"0", "0", "1", "2", "3", "4", "5", "0", "0"}},
        {ui::SCROLL_NUMBER_RANGE, 1, {"0", "0", "1", "0", "0"}},
        {ui::SCROLL_NUMBER_PRESET, 5, {"0", "0", "1", "5", "10", "50", "100", "500", "999", "0", "0"}},
    };
    for (const Case& c : cases) {
        ui::ScrollLabel* wheel = make(c.type, c.maximum);
        EXPECT_EQ(wheel->getValues(), c.values);
        EXPECT_FLOAT_EQ(wheel->getContainer()->getContentSize().width, 107.0f * c.values.size());
        ASSERT_EQ(wheel->getValueLabels().size(), c.values.size());
        // The filler counts as "0" in the values but shows no text.
        EXPECT_EQ(wheel->getValueLabels()[0]->getText(), "");
        EXPECT_FLOAT_EQ(wheel->getValueLabels()[2]->getPositionX(), 53 + 214);
        EXPECT_EQ(wheel->getValue(), 1) << "the first pass selects the first number";
    }
    // 24 entries less four fillers leave 20 numbers, so a maximum of 0 acts as 20.
    EXPECT_EQ(ui::ScrollLabel::create(ui::SCROLL_NUMBER_RANGE, 0)->getValues().size(), 24u);
}

TEST_F(ScrollLabelTest, JumpsToAValue) {
    struct Case {
        ui::ScrollNumberType type;
        float value;
        int selected;
    };
    // Numbers below the first one select 1. The 7 is looked up as an index from 0 with the fillers
    // included: 0, 0, 1, 5, 10, 50, 100, 500.
    const Case cases[] = {
        {ui::SCROLL_NUMBER_RANGE, 0, 1},   {ui::SCROLL_NUMBER_RANGE, 4, 4},    {ui::SCROLL_NUMBER_RANGE, 20, 20},
        {ui::SCROLL_NUMBER_PRESET, 50, 50}, {ui::SCROLL_NUMBER_PRESET, -3, 1},
        // Not in the list: the number itself is the list index.
        {ui::SCROLL_NUMBER_PRESET, 7, 500},
    };
    for (const Case& c : cases) {
        ui::ScrollLabel* wheel = make(c.type, 20);
        // Drops whatever was counted during setup, so the single update below belongs to the jump.
        updates = 0;
        wheel->setPublicNodePos(c.value);
        EXPECT_EQ(wheel->getValue(), c.selected) << c.value;
        EXPECT_EQ(updates, 1);
        EXPECT_FLOAT_EQ(wheel->getSelectedLabel()->getScale(), 1);
    }
}

TEST_F(ScrollLabelTest, DraggedWheelSelectsUnderTheFrameAndSnapsThere) {
    ui::ScrollLabel* wheel = make(ui::SCROLL_NUMBER_RANGE, 10);
    // Held still before the release, so that it does not fling.
    const engine::Point end = kOnWheel + engine::Point(-230, 0);
    TouchInput::touchDown(kOnWheel);
    for (int step = 1; step <= 10; ++step) {
        TestClock::runFrames(1);
        TouchInput::touchMove(kOnWheel + engine::Point(-23.0f * static_cast<float>(step), 0));
    }
    TestClock::runFrames(1);
    TouchInput::touchMove(end);
    TouchInput::touchUp(end);
    // 230 / 107 is 2.15, nearest to two places, so the value is already 3 at the release. The snap
    // then only moves the container from -230 to -214.
    EXPECT_EQ(wheel->getValue(), 3);
    TestClock::advance(1.5f);
    EXPECT_FLOAT_EQ(wheel->getContainer()->getPositionX(), -214);
    EXPECT_EQ(wheel->getValue(), 3);
    for (engine::CharMapLabel* label : wheel->getValueLabels()) {
        EXPECT_FLOAT_EQ(label->getScale(), label == wheel->getSelectedLabel() ? 1 : 0.6f);
    }
}

TEST_F(ScrollLabelTest, FlungWheelSnapsOnlyAfterTwoPollsSeeTheSameOffset) {
    ui::ScrollLabel* wheel = make(ui::SCROLL_NUMBER_RANGE, 20);
    TouchInput::drag(kOnWheel, kOnWheel + engine::Point(-150, 0), 5);
    // Without a fling under way the polling below would not be put to the test.
    ASSERT_TRUE(wheel->getScrollView()->isDecelerating());
    float offset = wheel->getContainer()->getPositionX();
    int sinceLastChange = 0;
    int frames = 0;
    // The limit of 600 frames keeps a wheel that never snaps from hanging the test; the assertion
    // after the loop then fails.
    while (!snapping(wheel) && frames < 600) {
        TestClock::runFrames(1);
        ++frames;
        const float now = wheel->getContainer()->getPositionX();
        // Counts frames in a row with an unchanged offset; any movement starts the count again.
        sinceLastChange = now == offset ? sinceLastChange + 1 : 0;
        offset = now;
    }
    ASSERT_TRUE(snapping(wheel));
    // Polls every 6 frames: the offset stood still for one whole poll interval, and not for two.
    EXPECT_GE(sinceLastChange, 6);
    // The wheel may stop just after a poll. Nearly one interval then passes before the first poll
    // that sees the final offset, and a full one before the second.
    EXPECT_LE(sinceLastChange, 13);
    TestClock::advance(1);
    const float settled = wheel->getContainer()->getPositionX();
    EXPECT_FLOAT_EQ(std::fmod(settled, 107.0f), 0);
    // For example, -214 is two places along, which gives 3.
    EXPECT_EQ(wheel->getValue(), static_cast<int>(-settled / 107) + 1);
}

TEST_F(ScrollLabelTest, TouchesPassThroughToHandlersBelow) {
    ui::ScrollLabel* wheel = make(ui::SCROLL_NUMBER_RANGE, 5);
    ASSERT_NE(wheel, nullptr);
    const auto handlers = TouchInput::listTouchHandlers();
    bool found = false;
    for (const auto& handler : handlers) {
        // All three must hold for one entry: the wheel itself, its own priority, and no
        // swallowing, which would keep touches from the handlers below.
        if (handler.handler == wheel && handler.priority == ui::ScrollLabel::kTouchPriority && !handler.swallows) found = true;
    }
    EXPECT_TRUE(found);
    wheel->removeFromParent();
    // handlers is a copy taken before the removal, so a shorter list now means that the wheel's
    // entry is gone.
    EXPECT_LT(TouchInput::listTouchHandlers().size(), handlers.size());
}

}  // namespace
