/*
 * Sends the player from a quest to the place where its condition can be advanced. goToQuest
 * searches a constant table that pairs each condition type with a small opener function and calls
 * the opener of the matching row. Openers share one signature, so the table can hold plain
 * function pointers, and those that need no detail ignore the quest they are given. The hunter
 * opener differs from the rest because it may send a fight request instead of opening a window.
 */
#include "ui/quest/QuestGoTable.h"

#include <array>
#include <cstdint>

#include "dal/AssetsLoader.h"
#include "dal/Quest.h"
#include "entities/Enums.h"
#include "entities/QuestTpl.h"
#include "ui/arena/ArenaWindow.h"
#include "ui/army/ArmyWindow.h"
#include "ui/cdlist/CDListWindow.h"
#include "ui/friends/FriendWindow.h"
#include "ui/guild/GuildWindow.h"
#include "ui/horoscope/HoroscopeWindow.h"
#include "ui/impose/ImposeWindow.h"
#include "ui/market/MarketWindow.h"
#include "ui/maze/MazeWindow.h"
#include "ui/quest/RewardQuestWindow.h"
#include "ui/story/StoryWindow.h"
#include "ui/tech/TechWindow.h"
#include "ui/updateresource/UpdateResourceWindow.h"
#include "ui/upgrade/UpgradeWindow.h"
#include "ui/workshop/WorkshopWindow.h"

namespace ui::quest {

namespace {

using Opener = void (*)(const entities::QuestTpl&);

// One table entry. open is called without a null check, so a row must name an opener.
struct GoRow {
    int condType;
    Opener open;
};

void openArmy(const entities::QuestTpl&) { army::ArmyWindow::open(army::ARMY_TAB_BARRACK); }
// param1 is taken as the building type only from 0 to 3; anything else falls back to 0 before the
// cast. A quest with param1 2 opens type 2, while 7 or -1 opens type 0.
void openBuilding(const entities::QuestTpl& quest) {
    const int type = quest.param1 >= 0 && quest.param1 <= 3 ? quest.param1 : 0;
    upgrade::UpgradeWindow::open(static_cast<entities::BuildingType>(type));
}
void openTech(const entities::QuestTpl&) { tech::TechWindow::open(); }
// The story id for a monster quest is in param3, whereas openStory below reads param1. Both are
// narrowed to 16 bits, so ids have to stay within 0 to 65535.
void openStoryOnMonster(const entities::QuestTpl& quest) { story::StoryWindow::open(static_cast<std::uint16_t>(quest.param3)); }
void openStory(const entities::QuestTpl& quest) { story::StoryWindow::open(static_cast<std::uint16_t>(quest.param1)); }
void openArena(const entities::QuestTpl&) { arena::ArenaWindow::open(false); }
void openFriends(const entities::QuestTpl&) { friends::FriendWindow::open(friends::FRIEND_TAB_ADD, 0); }
void openGuild(const entities::QuestTpl&) { guild::GuildWindow::open(); }
void openCooldowns(const entities::QuestTpl&) { cdlist::CDListWindow::open(); }
// The four workshop openers differ only in the first argument: 0 strengthen, 1 make, 2 inlay, 3
// refine.
void openStrengthen(const entities::QuestTpl&) { workshop::WorkshopWindow::open(0, -1); }
void openMake(const entities::QuestTpl&) { workshop::WorkshopWindow::open(1, -1); }
void openInlay(const entities::QuestTpl&) { workshop::WorkshopWindow::open(2, -1); }
void openRefine(const entities::QuestTpl&) { workshop::WorkshopWindow::open(3, -1); }
void openMarket(const entities::QuestTpl&) { market::MarketWindow::open(); }
void openImpose(const entities::QuestTpl&) { impose::ImposeWindow::open(); }
// With the assets ready the fight request goes out at once with the quest's id. Otherwise the
// resource update window opens and no request is sent, so the player has to start the quest again
// afterwards.
void fightHunter(const entities::QuestTpl& quest) {
    if (dal::AssetsLoader::getInstance()->isRewardQuestSourceReady()) {
        dal::gQuest->csFightHunter(quest.questId);
    } else {
        updateresource::UpdateResourceWindow::open();
    }
}
void openHoroscope(const entities::QuestTpl&) { horoscope::HoroscopeWindow::open(); }
void openMaze(const entities::QuestTpl&) { maze::MazeWindow::open(); }
void openBountyHall(const entities::QuestTpl&) { RewardQuestWindow::open(); }

// The size must equal the number of rows. Too many rows fail to compile, but too few leave zeroed
// entries at the end whose null open could be called for a condition type of 0. Several types may
// share an opener, as the guild and maze rows do.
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
    {entities::QUEST_COND_STRENGTH, openStrengthen},
    {entities::QUEST_COND_INLAY, openInlay},
    {entities::QUEST_COND_REFINE, openRefine},
    {entities::QUEST_COND_BUY, openMarket},
    {entities::QUEST_COND_IMPOSE, openImpose},
    {entities::QUEST_COND_CHALLENGE, openArena},
    {entities::QUEST_COND_MAKE, openMake},
    {entities::QUEST_COND_HUNTER, fightHunter},
    {entities::QUEST_COND_HOROSCOPE, openHoroscope},
    {entities::QUEST_COND_MAZE_MAX, openMaze},
    {entities::QUEST_COND_MAZE_ACC, openMaze},
    {entities::QUEST_COND_BOUNTY_ACC, openBountyHall},
    {entities::QUEST_COND_GUILD_BLESS, openGuild},
    {entities::QUEST_COND_GUILD_SKILL, openGuild},
}};

}  // namespace

// The first matching row wins and ends the search, so a second row for the same type would have no
// effect. A type without a row falls out of the loop and nothing happens.
void goToQuest(const entities::QuestTpl& quest) {
    for (const GoRow& row : kGoTable) {
        if (row.condType == quest.condType) {
            row.open(quest);
            return;
        }
    }
}

}  // namespace ui::quest
