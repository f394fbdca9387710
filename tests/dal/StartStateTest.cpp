/*
 * Checks that the state pushed at login reaches the tutorial, building, buff, cooldown and quest
 * services. The fixture overrides the character and the start state, and both are in place once
 * the base set-up is done, so the test reads the global services without delivering anything
 * first. Afterwards it asks for the bounty list by request.
 */
#include <string>

#include "dal/Buff.h"
#include "dal/Building.h"
#include "dal/CDList.h"
#include "dal/Novice.h"
#include "dal/Quest.h"
#include "support/ServiceFixture.h"

namespace {

// The devserver pushes the tutorial, city, buff, cooldown and quest state at login.
class StartStateTest : public support::ServiceFixture {
protected:
    std::string character() const override { return R"({"level": 12})"; }
    std::string startState() const override {
        return R"({"step": 3, "flags": [0, 19],
            "buildings": [{"type": 0, "level": 2}], "technologies": [{"type": 1, "level": 1}],
            "buffs": [{"type": 6, "value": 25, "seconds": 600}],
            "cooldowns": [{"kind": 4, "seconds": 60}, {"kind": 3, "count": 5, "limit": 5}],
            "quests": [{"id": 1002, "progress": 0, "target": 1}], "bounties": [{"id": 3, "quality": 2}]})";
    }
};

}  // namespace

TEST_F(StartStateTest, TheAccountsStartStateArrivesWithTheLogin) {
    EXPECT_EQ(dal::gNovice->step, 3u);
    EXPECT_TRUE(dal::gNovice->flagsLoaded);
    EXPECT_TRUE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_FRIENDS_OPEN));
    ASSERT_NE(dal::gBuilding->findBuilding(entities::BuildingType(0)), nullptr);
    EXPECT_EQ(dal::gBuilding->findBuilding(entities::BuildingType(0))->level, 2);
    EXPECT_EQ(dal::gBuilding->technologies.size(), 1u);
    ASSERT_EQ(dal::gBuff->buffs.size(), 1u);
    EXPECT_EQ(dal::gBuff->buffs[0].value, 25);
    EXPECT_EQ(dal::gCDList->cdLists.size(), 2u);
    // Of the two cooldowns sent, just kind 3 carries a count, so the 5 shows which entry this
    // lookup returned.
    ASSERT_NE(dal::gCDList->findCDList(entities::CDLIST_TAX), nullptr);
    EXPECT_EQ(dal::gCDList->findCDList(entities::CDLIST_TAX)->count, 5);
    EXPECT_TRUE(dal::gQuest->questListLoaded);
    EXPECT_NE(dal::gQuest->findQuestById(1002), nullptr);
    ASSERT_EQ(dal::gQuest->rewardQuests.size(), 1u);

    // the bounty list request is answered with the account's bounties
    dal::gQuest->rewardQuests.clear();
    // The held bounties are cleared first, so the one found afterwards must come from the answer.
    // The empty deliver adds no message of its own and lets the pending exchange run.
    dal::gQuest->csGetQuestList();
    deliver("");
    ASSERT_EQ(dal::gQuest->rewardQuests.size(), 1u);
    EXPECT_EQ(dal::gQuest->rewardQuests[0]->quality, 2u);
}
