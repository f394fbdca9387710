#include "ui/quest/QuestGoTable.h"

#include "entities/QuestTpl.h"
#include "support/LogLines.h"
#include "ui/CityWindowFixture.h"
#include "ui/guild/GuildListWindow.h"
#include "ui/updateresource/UpdateResourceWindow.h"
#include "ui/upgrade/UpgradeWindow.h"
#include "ui/workshop/WorkshopWindow.h"

namespace {

class QuestGoTableTest : public support::CityWindowFixture {
protected:
    static void closeAll() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        for (ui::BaseWindow* open : engine::testing::findAll<ui::BaseWindow>(running)) open->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
};

TEST_F(QuestGoTableTest, EveryConditionLeadsToItsWindow) {
    struct Case {
        int condType;
        int param1;
        ui::WindowsType window;  // WINDOW_NONE: no window of the registry opens
        const char* log;         // a line starting so, or null
    } cases[] = {
        {1, 0, ui::WINDOW_NONE, nullptr},
        {2, 0, ui::WINDOW_ARMY, nullptr},
        {3, 2, ui::WINDOW_UPGRADE, nullptr},
        {3, 7, ui::WINDOW_UPGRADE, nullptr},
        {4, 0, ui::WINDOW_TECH, nullptr},
        {5, 0, ui::WINDOW_STORY, nullptr},
        {6, 0, ui::WINDOW_ARENA, nullptr},
        {7, 12, ui::WINDOW_STORY, nullptr},
        {8, 0, ui::WINDOW_NONE, nullptr},
        {9, 0, ui::WINDOW_NONE, nullptr},
        {10, 0, ui::WINDOW_FRIEND, nullptr},
        {11, 0, ui::WINDOW_NONE, nullptr},
        {12, 0, ui::WINDOW_NONE, nullptr},
        {13, 0, ui::WINDOW_CDLIST, nullptr},
        {14, 0, ui::WINDOW_WORKSHOP, nullptr},
        {15, 0, ui::WINDOW_WORKSHOP, nullptr},
        {16, 0, ui::WINDOW_WORKSHOP, nullptr},
        {17, 0, ui::WINDOW_MARKET, nullptr},
        {18, 0, ui::WINDOW_NONE, nullptr},
        {19, 0, ui::WINDOW_NONE, nullptr},
        {20, 0, ui::WINDOW_NONE, nullptr},
        {21, 0, ui::WINDOW_IMPOSE, nullptr},
        {22, 0, ui::WINDOW_ARENA, nullptr},
        {23, 0, ui::WINDOW_WORKSHOP, nullptr},
        {25, 0, ui::WINDOW_HOROSCOPE, nullptr},
        {26, 0, ui::WINDOW_MAZE, nullptr},
        {27, 0, ui::WINDOW_MAZE, nullptr},
        {28, 0, ui::WINDOW_REWARD_QUEST, nullptr},
        {29, 0, ui::WINDOW_NONE, nullptr},
        {30, 0, ui::WINDOW_NONE, nullptr},
        {31, 0, ui::WINDOW_NONE, nullptr},
        {32, 0, ui::WINDOW_NONE, nullptr},
    };
    buildings(R"({"type": 0, "level": 1}, {"type": 2, "level": 1})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condType);
        engine::logcapture::clear();
        entities::QuestTpl quest;
        quest.questId = 9;
        quest.condType = c.condType;
        quest.param1 = c.param1;
        quest.param3 = 33;
        ui::quest::goToQuest(quest);
        engine::testing::TestClock::runFrames(1);
        if (c.window != ui::WINDOW_NONE) {
            EXPECT_NE(window(c.window), nullptr);
        }
        if (c.log) {
            EXPECT_TRUE(support::loggedStartingWith(c.log));
        }
        if (auto* workshop = dynamic_cast<ui::workshop::WorkshopWindow*>(window(ui::WINDOW_WORKSHOP))) {
            EXPECT_EQ(workshop->getCurrentTab(), c.condType == 14 ? 0 : c.condType == 15 ? 2 : c.condType == 16 ? 3 : 1);
        }
        if (auto* upgrade = dynamic_cast<ui::upgrade::UpgradeWindow*>(window(ui::WINDOW_UPGRADE))) {
            EXPECT_EQ(upgrade->getBuildingType(), c.param1 <= 3 ? c.param1 : 0);  // past 3: the council
        }
        // The friends window, the arena, the bounty hall, the guild list, the market and the story
        // window's activities tab ask for their lists, the workshop for the market's goods while it
        // has none; nothing else goes out.
        const std::vector<int> sent = sentOpcodes();
        const bool guild = c.condType == 11 || c.condType == 12 || c.condType == 30 || c.condType == 31;
        if (guild) {
            EXPECT_EQ(engine::testing::findAll<ui::guild::GuildListWindow>(scene).size(), 1u) << "without a guild";
            EXPECT_EQ(sent, std::vector<int>{2000});
        } else if (c.condType == 28) {
            EXPECT_EQ(sent, std::vector<int>{902});
        } else if (c.window == ui::WINDOW_MARKET) {
            EXPECT_EQ(sent, std::vector<int>{1300});
        } else if (c.window == ui::WINDOW_STORY) {
            EXPECT_EQ(sent, std::vector<int>{1800});
        } else if (c.condType != 10 && c.window != ui::WINDOW_ARENA && c.window != ui::WINDOW_WORKSHOP) {
            EXPECT_TRUE(sent.empty());
        }
        closeAll();
        EXPECT_TRUE(engine::testing::findAll<ui::BaseWindow>(scene).empty());
    }
}

// Every asset pack is present on the test bench: from level 20 too the fight starts at once.
TEST_F(QuestGoTableTest, TheHunterFightsAtOnce) {
    entities::QuestTpl quest;
    quest.questId = 7005;
    quest.condType = 24;
    setCharacter(19, R"("gold": 0)");
    ui::quest::goToQuest(quest);
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"5D1B0000"});
    setCharacter(20, R"("gold": 0)");
    ui::quest::goToQuest(quest);
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"5D1B0000"});
    EXPECT_EQ(engine::testing::findByType<ui::updateresource::UpdateResourceWindow>(scene), nullptr);
}

}  // namespace
