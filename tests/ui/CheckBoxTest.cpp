/*
 * Taps a check box on a running scene and records what its handler is told, then checks the layout
 * of both skins. The box shows one of two inner buttons according to its state, and a tap at the
 * box's position flips that state and calls the handler. The recorded states are shared by a whole
 * test, so their count also shows when no call was made.
 */
#include "ui/CheckBox.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "support/UiScene.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"

namespace {

struct Changes {
    std::vector<bool> states;
    // The state is read from the box during the call, so a handler called before the flip would
    // record the old value.
    void onChange(ui::CheckBox* box) { states.push_back(box->isChecked()); }
};

class CheckBoxTest : public support::UiSceneTest {
protected:
    ui::CheckBox* addBox(bool alternative) {
        ui::CheckBox* box = ui::CheckBox::create(shared::bind(&Changes::onChange, &changes), alternative);
        box->setPosition(480, 320);
        scene->addChild(box);
        return box;
    }
    Changes changes;
};

TEST_F(CheckBoxTest, ClicksToggleAndTellTheHandlerWhileSetCheckedStaysQuiet) {
    ui::CheckBox* box = addBox(false);
    EXPECT_TRUE(box->getUncheckedButton()->isVisible());
    EXPECT_FALSE(box->getCheckedButton()->isVisible());
    engine::testing::TouchInput::tap({480, 320});
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(box->getCheckedButton()->isVisible());
    EXPECT_FALSE(box->getUncheckedButton()->isVisible());
    engine::testing::TouchInput::tap({480, 320});
    EXPECT_EQ(changes.states, (std::vector<bool>{true, false}));
    box->setChecked(true);
    // Still the two entries from the taps: setting the state from code does not call the handler.
    EXPECT_EQ(changes.states.size(), 2u);
    box->setEnabled(false);
    engine::testing::TouchInput::tap({480, 320});
    EXPECT_EQ(changes.states.size(), 2u);
}

TEST_F(CheckBoxTest, SkinsSizeAndButtonPlaces) {
    struct Case {
        bool alternative;
        float side;
    };
    for (const Case& c : {Case{false, 40}, Case{true, 50}}) {
        ui::CheckBox* box = addBox(c.alternative);
        // The buttons sit at the middle of the box, so a side of 40 puts them at (20, 20) and a
        // side of 50 at (25, 25).
        EXPECT_EQ(box->getContentSize(), (engine::Size(c.side, c.side)));
        EXPECT_EQ(box->getCheckedButton()->getPosition(), (engine::Point(c.side / 2, c.side / 2)));
        EXPECT_EQ(box->getAnchorPoint(), (engine::Point(0.5f, 0.5f)));
    }
    ui::CheckBox* box = addBox(false);
    box->setTouchPriority(-129);
    EXPECT_EQ(box->getTouchPriority(), -129);
    // The priority set on the box has to reach its inner button as well.
    EXPECT_EQ(box->getUncheckedButton()->getTouchPriority(), -129);
}

}  // namespace
