/*
 * Checks the action that counts a number label from one value to another. The labels are driven by
 * fixed clock steps and the texts compared with the exact frame in which they appear, so a change
 * in the action's timing moves the expected frames.
 */
#include "ui/LabelAlterInterval.h"

#include <gtest/gtest.h>

#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "support/UiScene.h"
#include "testing/TestClock.h"

namespace {

using engine::testing::TestClock;

class LabelAlterIntervalTest : public support::UiSceneTest {
protected:
    engine::CharMapLabel* number() {
        engine::CharMapLabel* label = engine::CharMapLabel::create("", "ui/chars/scrolllabel_number.png", 31, 42, '0');
        scene->addChild(label);
        return label;
    }

    // The texts shown, each with the frame it first appeared in, over 40 frames of 0.03 s.
    std::vector<std::pair<std::string, int>> shownOver(engine::CharMapLabel* label) {
        std::vector<std::pair<std::string, int>> shown;
        // 40 frames make 1.2 s, enough to pass the end of a count lasting one second.
        for (int frame = 1; frame <= 40; ++frame) {
            TestClock::step(0.03f);
            if (shown.empty() || shown.back().first != label->getText()) shown.emplace_back(label->getText(), frame);
        }
        return shown;
    }
};

TEST_F(LabelAlterIntervalTest, CountsSpreadOverTheDurationAndEndsOnTheLastValue) {
    struct Case {
        int begin;
        int end;
        std::vector<std::pair<std::string, int>> shown;
    };
    // Frame n runs at the progress 0.03 (n - 1); number i of d shows once the progress passes i / d.
    const Case cases[] = {
        {10, 7, {{"", 1}, {"10", 2}, {"9", 13}, {"8", 24}, {"7", 35}}},
        {0, 2, {{"", 1}, {"0", 2}, {"1", 18}, {"2", 35}}},
        {5, 5, {{"", 1}, {"5", 35}}},
    };
    // From 10 to 7 there are three steps, so 9 needs a progress above 1/3: frame 12 is at 0.33 and
    // frame 13 at 0.36. The last value needs more than 1, first reached in frame 35 at 1.02. With
    // equal ends there are no steps, and the number appears only at the end.
    for (const Case& c : cases) {
        engine::CharMapLabel* label = number();
        label->runAction(ui::LabelAlterInterval::create(1, c.begin, c.end));
        EXPECT_EQ(shownOver(label), c.shown) << c.begin << " to " << c.end;
    }
}

TEST_F(LabelAlterIntervalTest, StoppedEarlyShowsTheEndValue) {
    engine::CharMapLabel* label = number();
    label->runAction(ui::LabelAlterInterval::create(1, 0, 100));
    TestClock::runFrames(10);
    // The 8 fits a count that moves one number per frame: nothing in the first, 0 in the second, 8
    // in the tenth.
    EXPECT_EQ(label->getText(), "8");
    label->stopAllActions();
    EXPECT_EQ(label->getText(), "100");
}

TEST_F(LabelAlterIntervalTest, OtherTargetsAreLeftAlone) {
    engine::Label* label = engine::Label::create("gold", "HelveticaNeue", 20);
    scene->addChild(label);
    // A plain text label is not a number label, so the action must run out without touching its
    // text.
    label->runAction(ui::LabelAlterInterval::create(0.5f, 1, 3));
    TestClock::advance(1);
    EXPECT_EQ(label->getText(), "gold");
}

}  // namespace
