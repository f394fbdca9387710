#include <string>

#include "ServiceSession.h"
#include "dal/Buff.h"
#include "dal/Building.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "dal/Novice.h"
#include "dal/Quest.h"

namespace {

struct LoginReady {
    void onResult(dal::Character::RC_login) {}
    void onReady() { ready = true; }
    bool ready = false;
};

}  // namespace

class StartStateTest : public ServiceSession {};

TEST_F(StartStateTest, TheAccountsStartStateArrivesBeforeLoginReady) {
    server.command(R"({"cmd": "account", "character": {"level": 12}, "start": {
        "step": 3, "flags": [0, 19],
        "buildings": [{"type": 0, "level": 2}], "technologies": [{"type": 1, "level": 1}],
        "buffs": [{"type": 6, "value": 25, "seconds": 600}],
        "cooldowns": [{"kind": 4, "seconds": 60}, {"kind": 3, "count": 5, "limit": 5}],
        "quests": [{"id": 1002, "progress": 0, "target": 1}], "bounties": [{"id": 3, "quality": 2}]}})");
    LoginReady login;
    dal::gCharacter->loginReadyEvent.attach(shared::bind(&LoginReady::onReady, &login));
    dal::gCharacter->login("gps", "user", "token", 7, shared::bind(&LoginReady::onResult, &login));
    ASSERT_TRUE(server.runUntil([&] { return login.ready; }));

    EXPECT_EQ(dal::gNovice->step, 3u);
    EXPECT_TRUE(dal::gNovice->flagsLoaded);
    EXPECT_TRUE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_FRIENDS_OPEN));
    ASSERT_NE(dal::gBuilding->findBuilding(entities::BuildingType(0)), nullptr);
    EXPECT_EQ(dal::gBuilding->findBuilding(entities::BuildingType(0))->level, 2);
    EXPECT_EQ(dal::gBuilding->technologies.size(), 1u);
    ASSERT_EQ(dal::gBuff->buffs.size(), 1u);
    EXPECT_EQ(dal::gBuff->buffs[0].value, 25);
    EXPECT_EQ(dal::gCDList->cdLists.size(), 2u);
    ASSERT_NE(dal::gCDList->findCDList(entities::CDLIST_TAX), nullptr);
    EXPECT_EQ(dal::gCDList->findCDList(entities::CDLIST_TAX)->count, 5);
    EXPECT_TRUE(dal::gQuest->questListLoaded);
    EXPECT_NE(dal::gQuest->findQuestById(1002), nullptr);
    EXPECT_EQ(dal::gQuest->rewardQuests.size(), 1u);
}
