/*
 * Follows the story guide from a level-up to its end through the story window. The fixture raises
 * the guide by reporting the end of the level-up gifts and running the message queue, then opens
 * the window with a tap through the guide's hole. From there the guide frees one tab, shows two
 * texts in turn and lets go on the touch that follows. A second test ends it early by opening an
 * unrelated window.
 */
#include "ui/weaknovice/NoviceActiveStory.h"

#include <gtest/gtest.h>

#include <string>

#include "dal/Novice.h"
#include "engine/MenuItemSprite.h"
#include "scene/main/MainMenuLayer.h"
#include "shared/Retainer.h"
#include "ui/TabItem.h"
#include "ui/Tabs.h"
#include "ui/quest/QuestWindow.h"
#include "ui/story/StoryWindow.h"
#include "ui/weaknovice/GuideCity.h"

namespace {

using engine::testing::TestClock;
using ui::weaknovice::NoviceActiveStory;

class NoviceActiveStoryTest : public weaknovicetest::GuideCityTest {
protected:
    // The level matches the 27 that raise() reports to the monitor.
    std::string character() const override {
        return R"({"uid": 4347, "nickname": "Demo", "level": 27, "gold": 1000, "energy": 20})";
    }
    // Level 27 reached: the level-up chain's end raises guide 25.
    NoviceActiveStory* raise() {
        scene::Monitor::getInstance()->onGiftMsgEnd(27);
        runQueue();
        NoviceActiveStory* guide = onScene<NoviceActiveStory>();
        // The tests ask the guide for its state after it has left the scene, which needs this
        // hold.
        held = shared::Retainer(guide);
        return guide;
    }
    // The story window from the menu's story button, through the guide's hole.
    ui::story::StoryWindow* openStory(NoviceActiveStory* guide) {
        // The check makes the tap itself, so this line is also what opens the story window.
        EXPECT_FALSE(swallowed(guide, city->getMenuLayer()->getItem(scene::main::MainMenuLayer::ITEM_STORY)));
        TestClock::advance(0.1f);
        deliver("");  // the window's lists are in: a late answer would rebuild it under the taps
        return onScene<ui::story::StoryWindow>();
    }
    shared::Retainer held;
};

TEST_F(NoviceActiveStoryTest, TheActivitiesTabThenTwoTextsThenTheGuideLetsGo) {
    NoviceActiveStory* guide = raise();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(flagsSent(dal::WEAK_NOVICE_EVENT_STORY), 1u);
    ui::story::StoryWindow* story = openStory(guide);
    ASSERT_NE(story, nullptr);
    EXPECT_FALSE(guide->isFinished());
    ui::TabItem* activities = story->getTabs()->getTabByIndex(NoviceActiveStory::ActivitiesTab);
    EXPECT_TRUE(swallowed(guide, story->getTabs()->getTabByIndex(0))) << "only the activities tab is free";
    // This tap passes the mask and selects the tab, which moves the guide to step 1.
    EXPECT_FALSE(swallowed(guide, activities));
    EXPECT_EQ(story->getSelectedTab(), static_cast<int>(NoviceActiveStory::ActivitiesTab));
    EXPECT_EQ(guide->getStep(), 1);
    EXPECT_TRUE(swallowed(guide, engine::Point(480, 320))) << "the first touch turns to the second text";
    EXPECT_EQ(guide->getStep(), 2);
    EXPECT_FALSE(guide->isFinished());
    // Same point as before with the opposite result: at step 2 the guide no longer claims the
    // touch and finishes on it.
    EXPECT_FALSE(swallowed(guide, engine::Point(480, 320))) << "the next one goes through";
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_EQ(flagsSent(dal::WEAK_NOVICE_EVENT_STORY), 1u);
}

TEST_F(NoviceActiveStoryTest, AnotherWindowAfterTheFirstStepEndsIt) {
    NoviceActiveStory* guide = raise();
    ASSERT_NE(guide, nullptr);
    // Opened from code, not by a tap, so it is the window's opening that ends the guide and not a
    // touch.
    ui::quest::QuestWindow::open();
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(guide->getParent(), nullptr);
}

}  // namespace
