#include "ui/quest/QuestGoTable.h"

#include <array>
#include <cstdint>

#include "dal/AssetsLoader.h"
#include "dal/Quest.h"
#include "engine/Log.h"
#include "entities/Enums.h"
#include "entities/QuestTpl.h"
#include "ui/army/ArmyWindow.h"
#include "ui/cdlist/CDListWindow.h"
#include "ui/friends/FriendWindow.h"
#include "ui/guild/GuildListWindow.h"
#include "ui/impose/ImposeWindow.h"
#include "ui/quest/RewardQuestWindow.h"
#include "ui/tech/TechWindow.h"
#include "ui/updateresource/UpdateResourceWindow.h"
#include "ui/upgrade/UpgradeWindow.h"

namespace ui::quest {

namespace {

using Opener = void (*)(const entities::QuestTpl&);

struct GoRow {
    int condType;
    Opener open;
};

// Windows that are not part of the game yet: the go path stops at a log line.
void notBuilt(const char* window, const entities::QuestTpl& quest) {
    engine::log("quest %u: the %s window is not built yet", quest.questId, window);
}

void openArmy(const entities::QuestTpl&) { army::ArmyWindow::open(army::ARMY_TAB_BARRACK); }
void openBuilding(const entities::QuestTpl& quest) {
    const int type = quest.param1 >= 0 && quest.param1 <= 3 ? quest.param1 : 0;
    upgrade::UpgradeWindow::open(static_cast<entities::BuildingType>(type));
}
void openTech(const entities::QuestTpl&) { tech::TechWindow::open(); }
void openStoryWindow(const entities::QuestTpl& quest, std::uint16_t storyId) {
    engine::log("quest %u: the story window (story %u) is not built yet", quest.questId, storyId);
}
void openStoryOnMonster(const entities::QuestTpl& quest) { openStoryWindow(quest, static_cast<std::uint16_t>(quest.param3)); }
void openStory(const entities::QuestTpl& quest) { openStoryWindow(quest, static_cast<std::uint16_t>(quest.param1)); }
void openArena(const entities::QuestTpl& quest) { notBuilt("arena", quest); }
void openFriends(const entities::QuestTpl&) { friends::FriendWindow::open(friends::FRIEND_TAB_ADD, 0); }
void openGuild(const entities::QuestTpl&) { guild::GuildListWindow::open(); }
void openCooldowns(const entities::QuestTpl&) { cdlist::CDListWindow::open(); }
void openWorkshop(const entities::QuestTpl& quest) { notBuilt("workshop", quest); }
void openMarket(const entities::QuestTpl& quest) { notBuilt("market", quest); }
void openImpose(const entities::QuestTpl&) { impose::ImposeWindow::open(); }
void fightHunter(const entities::QuestTpl& quest) {
    if (dal::AssetsLoader::getInstance()->isRewardQuestSourceReady()) {
        dal::gQuest->csFightHunter(quest.questId);
    } else {
        updateresource::UpdateResourceWindow::open();
    }
}
void openHoroscope(const entities::QuestTpl& quest) { notBuilt("horoscope", quest); }
void openMaze(const entities::QuestTpl& quest) { notBuilt("maze", quest); }
void openBountyHall(const entities::QuestTpl&) { RewardQuestWindow::open(); }

constexpr std::array<GoRow, 24> kGoTable{{
    {entities::QUEST_COND_ARMY_UPGRADE, openArmy},
    {entities::QUEST_COND_BUILDING_UPGRADE, openBuilding},
    {entities::QUEST_COND_TECH_UPGRADE, openTech},
    {entities::QUEST_COND_KILL_MONSTER, openStoryOnMonster},
    {entities::QUEST_COND_KILL_PLAYER, openArena},
    {entities::QUEST_COND_FINISH_STORY, openStory},
    {entities::QUEST_COND_ADD_FRIEND, openFriends},
    {entities::QUEST_COND_JOIN_GUILD, openGuild},
    {entities::QUEST_COND_GUILD_DONATE, openGuild},
    {entities::QUEST_COND_FINISH_CD, openCooldowns},
    {entities::QUEST_COND_STRENGTH, openWorkshop},
    {entities::QUEST_COND_INLAY, openWorkshop},
    {entities::QUEST_COND_REFINE, openWorkshop},
    {entities::QUEST_COND_BUY, openMarket},
    {entities::QUEST_COND_IMPOSE, openImpose},
    {entities::QUEST_COND_CHALLENGE, openArena},
    {entities::QUEST_COND_MAKE, openWorkshop},
    {entities::QUEST_COND_HUNTER, fightHunter},
    {entities::QUEST_COND_HOROSCOPE, openHoroscope},
    {entities::QUEST_COND_MAZE_MAX, openMaze},
    {entities::QUEST_COND_MAZE_ACC, openMaze},
    {entities::QUEST_COND_BOUNTY_ACC, openBountyHall},
    {entities::QUEST_COND_GUILD_BLESS, openGuild},
    {entities::QUEST_COND_GUILD_SKILL, openGuild},
}};

}  // namespace

void goToQuest(const entities::QuestTpl& quest) {
    for (const GoRow& row : kGoTable) {
        if (row.condType == quest.condType) {
            row.open(quest);
            return;
        }
    }
}

}  // namespace ui::quest
