/*
 * Checks the popup's way out when its template is missing: show() calls the resume callback once,
 * takes the popup off its parent and leaves the mask down, so the battle can't stay paused.
 */
#include "ui/novice/GainSkill.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "shared/Retainer.h"
#include "support/UiScene.h"
#include "ui/novice/MaskLayer.h"

namespace {

struct Resumed {
    int calls = 0;
    void on() { ++calls; }
};

class GainSkillTest : public support::UiSceneTest {};

TEST_F(GainSkillTest, WithoutItsTemplateThePopupEndsAtOnceAndTheBattleResumes) {
    Resumed resumed;
    ui::novice::GainSkill* popup =
        ui::novice::GainSkill::create(engine::Point(100, 40), shared::bind(&Resumed::on, &resumed));
    ASSERT_NE(popup, nullptr);
    // Without this hold the popup could be freed when it removes itself inside show(), before the
    // checks read it.
    shared::Retainer hold(popup);
    popup->show();
    EXPECT_EQ(resumed.calls, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(popup->getIcon(), nullptr) << "no icon to test touches against";
    EXPECT_FALSE(ui::novice::MaskLayer::getInstance()->isShown());
    // The mask is a singleton that outlives a test, so it is destroyed here to give the next one a
    // fresh layer.
    ui::novice::MaskLayer::destroyInstance();
}

}  // namespace
