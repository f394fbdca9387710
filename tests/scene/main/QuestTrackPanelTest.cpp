/*
 * Checks the quest tracker in the main menu and the panel that announces the next feature. Quests
 * arrive as server messages; the tracker picks one to show, while the menu's badge counts the
 * unfinished ones, tracked or not. A click on the tracker opens the window that belongs to the
 * quest, or only a toast in the map menu. The hint arrow depends on idle time, so its test moves
 * the clock.
 */
#include "scene/main/QuestTrackPanel.h"

#include <gtest/gtest.h>

#include "dal/Character.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/QuestInfo.h"
#include "entities/QuestTpl.h"
#include "scene/main/MainMenuLayer.h"
#include "scene/main/MainScene.h"
#include "scene/main/NoticeTip.h"
#include "scene/main/OpeningPanel.h"
#include "support/CityScene.h"
#include "support/LogLines.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "ui/BaseWindow.h"
#include "ui/TipText.h"
#include "ui/workshop/WorkshopWindow.h"

namespace {

using scene::main::QuestTrackPanel;

class QuestTrackPanelTest : public support::CitySceneTest {
protected:
    scene::main::MainMenuLayer* menu() { return city->getMenuLayer(); }
    QuestTrackPanel* tracker() { return menu()->getQuestTrackPanel(); }
};

TEST_F(QuestTrackPanelTest, TheTrackerShowsTheFirstUnfinishedTrackedQuestByPriority) {
    // Quest 1 stands first in the message and 1012 is still chosen, so the order of arrival does
    // not decide. Quest 1021 is at 1 of 1 and drops out, which leaves three for the badge.
    deliver(R"({"message": "quests", "quests": [{"id": 1, "progress": 0, "target": 1},
              {"id": 1012, "progress": 0, "target": 1}, {"id": 1021, "progress": 1, "target": 1},
              {"id": 2, "progress": 2, "target": 5}]})");
    ASSERT_TRUE(tracker()->isVisible());
    ASSERT_NE(tracker()->getQuest(), nullptr);
    EXPECT_EQ(tracker()->getQuest()->tpl->questId, 1012u) << "strength (1) before upgrade (22)";
    EXPECT_NE(tracker()->getTitleLabel()->getText().find("Sharp blade"), std::string::npos);
    EXPECT_EQ(tracker()->getProgressLabel()->getText(), "Strengthen 0/1") << "the condition's localized name";
    EXPECT_EQ(menu()->getQuestBadge()->getNumberLabel()->getText(), "3") << "the finished one is not counted";
    tracker()->onQuestClicked(nullptr);
    auto* workshop = engine::testing::findByTag(engine::Director::getInstance()->getRunningScene(), ui::BaseWindow::kTag, true);
    ASSERT_NE(dynamic_cast<ui::workshop::WorkshopWindow*>(workshop), nullptr) << "the workshop, on the strengthen tab";
    EXPECT_EQ(static_cast<ui::workshop::WorkshopWindow*>(workshop)->getCurrentTab(), 0);
}

TEST_F(QuestTrackPanelTest, WithoutATrackedQuestTheTrackerHidesAndTheBadgeStillCounts) {
    // Quest 2 is unfinished at 1 of 5 but is not one the tracker follows, so it shows up in the
    // badge alone.
    deliver(R"({"message": "quests", "quests": [{"id": 2, "progress": 1, "target": 5}]})");
    EXPECT_FALSE(tracker()->isVisible());
    EXPECT_TRUE(menu()->getQuestBadge()->isVisible());
    EXPECT_EQ(menu()->getQuestBadge()->getNumberLabel()->getText(), "1");
}

TEST_F(QuestTrackPanelTest, TheArrowComesAfterIdleSecondsAndAWindowTakesItAway) {
    deliver(R"({"message": "quests", "quests": [{"id": 1003, "progress": 0, "target": 1}]})");
    tracker()->setArrowState(true);
    EXPECT_FALSE(tracker()->isArrowShown()) << "fewer than 3 seconds since the start";
    // The advance covers the 3 idle seconds and leaves more than another second for the menu's
    // tick to come round.
    engine::testing::TestClock::advance(4.2f);
    EXPECT_TRUE(tracker()->isArrowShown()) << "the menu's tick armed it";
    tracker()->onQuestClicked(nullptr);
    EXPECT_FALSE(tracker()->isArrowShown());
    auto* window = dynamic_cast<ui::BaseWindow*>(scene->getChildByTag(ui::BaseWindow::kTag));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getWindowsType(), ui::WINDOW_UPGRADE);
    // Five seconds would be enough idle time for the arrow, so its absence is due to the open
    // window.
    engine::testing::TestClock::advance(5);
    EXPECT_FALSE(tracker()->isArrowShown()) << "no arrow while a window is open";
    window->closeWindow(false);
    engine::testing::TestClock::advance(4.2f);
    EXPECT_TRUE(tracker()->isArrowShown());
}

TEST_F(QuestTrackPanelTest, InTheMapMenuATapOnlyTellsToLeaveTheMap) {
    // Only the tracker's type is changed, so the click handler must read it at the time of the
    // click.
    tracker()->setMenuType(scene::main::MENU_TYPE_MAP);
    tracker()->onQuestClicked(nullptr);
    ASSERT_EQ(ui::TipText::shownRecord().size(), 1u);
    EXPECT_EQ(ui::TipText::shownRecord()[0].text, "Leave the map to follow this quest.");
}

TEST_F(QuestTrackPanelTest, TheOpeningPanelNamesTheNextFeatureUntilLevelTwentyFive) {
    scene::main::OpeningPanel* panel = scene::main::OpeningPanel::create();
    scene->addChild(panel);
    // A row names the next opening above the given level, so 17 leads to 18 and 24 to 26. The
    // number in the icon's name need not be the level: the opening at 20 uses icon_6.
    const struct {
        std::uint16_t level;
        const char* title;
        const char* icon;
    } cases[] = {{2, "Bag opens at level 3", "scene/main/opening/icon_3.png"},
                 {17, "Institute opens at level 18", "scene/main/opening/icon_18.png"},
                 {19, "Rankings open at level 20", "scene/main/opening/icon_6.png"},
                 {24, "Guild opens at level 26", "scene/main/opening/icon_26.png"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        // The level is passed in directly, so the panel is tested apart from the demo player's own
        // level.
        panel->onCharacterLevelUp(row.level);
        EXPECT_TRUE(panel->getLevelFlag());
        EXPECT_EQ(panel->getTitle()->getText(), row.title);
        EXPECT_EQ(engine::testing::findSprite(panel, row.icon), panel->getIcon());
    }
    // Level 24 still announces the guild, and from 25 the flag is down and the panel hidden.
    panel->onCharacterLevelUp(25);
    EXPECT_FALSE(panel->getLevelFlag());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(menu()->getOpeningPanel()->getLevelFlag()) << "the demo player is at 26";
}

}  // namespace
