#include "ui/quest/QuestWindow.h"

#include <algorithm>

#include "dal/Quest.h"
#include "engine/Audio.h"
#include "engine/Label.h"
#include "engine/MenuItemLabel.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "scene/SceneMgr.h"
#include "scene/SceneType.h"
#include "ui/CityWindowFixture.h"
#include "ui/Tabs.h"
#include "ui/TabItem.h"
#include "ui/quest/ContentPanel.h"
#include "ui/quest/DescribeLableNode.h"
#include "ui/quest/QuestNameCell.h"
#include "ui/quest/QuestTitleListPanel.h"
#include "ui/quest/RewardItemCell.h"

namespace {

using ui::quest::ContentPanel;
using ui::quest::QuestWindow;

class QuestWindowTest : public support::CityWindowFixture {
protected:
    void quests(const std::string& list) { deliver(R"({"message": "quests", "quests": [)" + list + "]}"); }
    QuestWindow* openLog() {
        QuestWindow::open();
        auto* log = static_cast<QuestWindow*>(window(ui::WINDOW_QUEST));
        EXPECT_NE(log, nullptr);
        engine::testing::TestClock::runFrames(1);
        return log;
    }
    static std::vector<int> visibleTabs(QuestWindow* log) {
        std::vector<int> shown;
        const auto& items = log->getTabs()->getTabItems();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]->isVisible()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    static int clickSounds() {
        const auto& calls = engine::Audio::getInstance()->calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [](const auto& call) { return call.file == "sound/btn_click.mp3"; }));
    }
    static std::vector<std::string> lines(ContentPanel* content) {
        std::vector<std::string> texts;
        for (engine::Label* label : content->getDescription()->getLines()) texts.push_back(label->getText());
        return texts;
    }
    // The item and amount of each reward cell shown.
    static std::vector<std::pair<std::uint32_t, std::string>> rewards(ContentPanel* content) {
        std::vector<std::pair<std::uint32_t, std::string>> shown;
        for (ui::quest::RewardItemCell* cell : content->getRewardCells())
            if (cell->isVisible()) shown.emplace_back(cell->getItemId(), cell->getAmountLabel()->getText());
        return shown;
    }
};

TEST_F(QuestWindowTest, TabsFollowTheListedTypes) {
    struct Case {
        const char* name;
        const char* quests;
        std::vector<int> tabs;
    } cases[] = {
        {"only main quests", R"({"id": 1002})", {0, 5}},
        {"a daily and a bounty", R"({"id": 1002}, {"id": 7002}, {"id": 7005})", {0, 1, 3, 5}},
        {"events and VIP", R"({"id": 7003}, {"id": 7004})", {0, 2, 4, 5}},
        {"an activity quest hides the ladder", R"({"id": 1002}, {"id": 7006})", {0}},
        {"a closed one counts as gone", R"({"id": 7006, "closed": 1}, {"id": 7004, "closed": 1})", {0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dal::gQuest->quests.clear();
        quests(c.quests);
        QuestWindow* log = openLog();
        EXPECT_EQ(visibleTabs(log), c.tabs);
        log->closeWindow(false);
    }
}

TEST_F(QuestWindowTest, TheFirstQuestIsChosenSilentlyAndAnUpdateReturnsToIt) {
    quests(R"({"id": 1002, "progress": 0, "target": 1}, {"id": 1003}, {"id": 1004}, {"id": 1005})");
    const int soundsBefore = clickSounds();
    QuestWindow* log = openLog();
    ui::quest::QuestTitleListPanel* list = log->getTitleList();
    EXPECT_EQ(log->getContent()->getQuestId(), 1002u);
    EXPECT_EQ(log->getContent()->getTitle()->getText(), "Into the forest");
    EXPECT_TRUE(list->getHighlight()->isVisible());
    EXPECT_EQ(clickSounds(), soundsBefore);

    list->onClick(list->getTableView()->visibleCellAt(3));
    EXPECT_EQ(log->getContent()->getQuestId(), 1005u);
    EXPECT_EQ(list->getSelectedRow(), 3);
    EXPECT_EQ(clickSounds(), soundsBefore + 1);

    quests(R"({"id": 1003, "progress": 1, "target": 1})");
    EXPECT_EQ(list->getSelectedRow(), 0);
    EXPECT_EQ(log->getContent()->getQuestId(), 1002u);
    EXPECT_EQ(clickSounds(), soundsBefore + 1);
}

TEST_F(QuestWindowTest, TabChangesReloadOnlyForAnotherTab) {
    quests(R"({"id": 1002}, {"id": 7005})");
    QuestWindow* log = openLog();
    const int reloads = log->getTitleList()->getTableView()->reloadCount();
    EXPECT_FALSE(log->onBeforeSelectTab(0));
    EXPECT_EQ(log->getTitleList()->getTableView()->reloadCount(), reloads);

    log->getTabs()->setSelectTab(3);
    EXPECT_EQ(log->getContent()->getQuestId(), 7005u);
    EXPECT_TRUE(log->getContent()->getDropButton()->isVisible());
    log->getTabs()->setSelectTab(5);
    EXPECT_FALSE(log->getContent()->isVisible());
    EXPECT_FALSE(log->getTitleList()->isVisible());
    EXPECT_TRUE(log->onBeforeSelectTab(2));  // no event quest: an empty list and panel
    EXPECT_TRUE(log->getTitleList()->isVisible());
    EXPECT_EQ(log->getContent()->getQuestId(), 0u);
    EXPECT_FALSE(log->getTitleList()->getHighlight()->isVisible());
    EXPECT_FALSE(log->getContent()->getDropButton()->isVisible());
}

TEST_F(QuestWindowTest, DescriptionsSplitIntoLines) {
    quests(R"({"id": 1002}, {"id": 7003})");
    QuestWindow* log = openLog();
    ContentPanel* content = log->getContent();
    EXPECT_EQ(lines(content), std::vector<std::string>{"Win the first battle on the map"});
    content->setQuestContent(7003);
    EXPECT_EQ(lines(content), (std::vector<std::string>{"Join the fair", "", "Bring a friend"}));
    const auto& labels = content->getDescription()->getLines();
    EXPECT_GT(labels[0]->getPositionY(), labels[2]->getPositionY());  // the first line on top
    content->setQuestContent(0);
    EXPECT_TRUE(lines(content).empty());
    EXPECT_FALSE(content->getGoButton()->isVisible());
    EXPECT_FALSE(content->getProgress()->isVisible());
}

TEST_F(QuestWindowTest, RewardAmountsDependOnTheTab) {
    struct Case {
        const char* name;
        std::uint8_t tab;
        std::uint32_t quest;
        std::vector<std::pair<std::uint32_t, std::string>> rewards;
    } cases[] = {
        {"bounty: count x level x quality", 3, 7005, {{1, "6000"}}},
        {"daily: items 1-3 and 5-7 times extra and level", 1, 7002, {{1, "400"}, {4, "10"}, {5, "400"}}},
        {"four of five, another profession's equipment skipped", 2, 7003, {{1, "5"}, {4, "6"}, {5, "7"}, {6, "8"}}},
    };
    setCharacter(20, R"("gold": 0)");
    quests(R"({"id": 1002}, {"id": 7002}, {"id": 7003}, {"id": 7005})");
    deliver(R"({"message": "bounties", "bounties": [{"id": 7005, "state": 2, "quality": 3}]})");
    QuestWindow* log = openLog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->getContent()->setQuestType(c.tab);
        log->getContent()->setQuestContent(c.quest);
        EXPECT_EQ(rewards(log->getContent()), c.rewards);
    }
}

TEST_F(QuestWindowTest, DrawAndGoFollowTheProgress) {
    quests(R"({"id": 1002, "progress": 1, "target": 1}, {"id": 1004, "progress": 0, "target": 1})");
    QuestWindow* log = openLog();
    ContentPanel* content = log->getContent();
    EXPECT_TRUE(content->getDrawButton()->isVisible());
    EXPECT_FALSE(content->getGoButton()->isVisible());
    click(content->getDrawButton());
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"EA030000"});
    content->setQuestContent(1004);
    EXPECT_FALSE(content->getDrawButton()->isVisible());
    EXPECT_TRUE(content->getGoButton()->isVisible());
}

// Mend: the go handler closes the window and its panel; the path goes on from copies.
TEST_F(QuestWindowTest, GoClosesTheLogAndOpensTheBuildingWindow) {
    buildings(R"({"type": 0, "level": 1})");
    quests(R"({"id": 1004, "progress": 0, "target": 1})");
    const int scene = scene::SceneMgr::currentScene;
    scene::SceneMgr::currentScene = scene::SCENE_MAIN;
    QuestWindow* log = openLog();
    click(log->getContent()->getGoButton());
    EXPECT_EQ(window(ui::WINDOW_QUEST), nullptr);
    EXPECT_NE(window(ui::WINDOW_UPGRADE), nullptr);
    scene::SceneMgr::currentScene = scene;
}

TEST_F(QuestWindowTest, GoIsDisabledInBattle) {
    quests(R"({"id": 1004})");
    const int scene = scene::SceneMgr::currentScene;
    scene::SceneMgr::currentScene = scene::SCENE_GAME;
    QuestWindow* log = openLog();
    EXPECT_FALSE(log->getContent()->getGoButton()->isEnabled());
    log->closeWindow(false);
    scene::SceneMgr::currentScene = scene::SCENE_MAIN;
    log = openLog();
    EXPECT_TRUE(log->getContent()->getGoButton()->isEnabled());
    scene::SceneMgr::currentScene = scene;
}

// Mend: each quest list reselects the tab's first quest; the drop sends the quest it asked about.
TEST_F(QuestWindowTest, DropSendsTheQuestItAskedAbout) {
    quests(R"({"id": 3, "progress": 0, "target": 5}, {"id": 7005, "progress": 0, "target": 1})");
    QuestWindow* log = openLog();
    log->getTabs()->setSelectTab(3);
    ui::quest::QuestTitleListPanel* list = log->getTitleList();
    list->onClick(list->getTableView()->visibleCellAt(1));
    ASSERT_EQ(log->getContent()->getQuestId(), 7005u);
    click(log->getContent()->getDropButton());
    answerTipBox(false);
    EXPECT_TRUE(sentOpcodes().empty());
    click(log->getContent()->getDropButton());
    quests(R"({"id": 3, "progress": 1, "target": 5})");
    ASSERT_EQ(log->getContent()->getQuestId(), 3u);
    answerTipBox(true);
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"5D1B0000"});
}

}  // namespace
