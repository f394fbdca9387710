/*
 * Covers the help page: the title and text picture chosen by its type, and the way it blocks input
 * to whatever lies beneath it. Pages are opened on the fixture's scene, and touches go through the
 * simulated input, so the blocking is tested as a player would meet it. Frames are run between
 * steps to let the nodes settle.
 */
#include "ui/help/HelpWindow.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "support/UiScene.h"
#include "ui/CityWindowFixture.h"

namespace {

using ui::help::HelpWindow;

class HelpWindowTest : public support::CityWindowFixture {};

TEST_F(HelpWindowTest, ThePageOfEachType) {
    for (int type = 5; type <= 17; ++type) {
        SCOPED_TRACE(type);
        HelpWindow* page = HelpWindow::open(ui::help::HelpType(type));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getTitleLabel()->getText(), "Help " + std::to_string(type));
        EXPECT_NE(engine::testing::findSprite(page, "ui/help/text_" + std::to_string(type) + ".png"), nullptr);
        page->removeFromParent();
    }
}

TEST_F(HelpWindowTest, ItSwallowsEveryTouchUntilOk) {
    ui::Scale9Button* below = ui::Scale9Button::create("Below", ui::SCALE9_BUTTON_NORMAL);
    support::Calls calls;
    below->setClickHandler(shared::bind(&support::Calls::onObject, &calls));
    scene->addChild(below);
    below->setPosition(100, 100);
    engine::testing::TestClock::runFrames(1);
    HelpWindow* page = HelpWindow::open(ui::help::HELP_ENERGY);
    engine::testing::TestClock::runFrames(1);
    // The tap lands on the button's own position, so a count of zero shows that the page took it.
    engine::testing::TouchInput::tapNode(below);
    EXPECT_EQ(calls.count(), 0u);
    engine::testing::TouchInput::tapNode(page->getOkButton());
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(engine::testing::findByType<HelpWindow>(scene), nullptr);
    EXPECT_EQ(calls.count(), 0u) << "OK does not reach the window below";
    // The same tap now counts, which proves that the button was reachable and that the earlier
    // zeros were due to the page.
    engine::testing::TouchInput::tapNode(below);
    EXPECT_EQ(calls.count(), 1u);
}

}  // namespace
