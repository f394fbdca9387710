// The game server's guide account over loopback: a finished tutorial whose guide flags, level and
// quests the next connection of the same account finds again.

#include <gtest/gtest.h>

#include <string>

#include "dal/Character.h"
#include "dal/Map.h"
#include "dal/Novice.h"
#include "dal/Quest.h"
#include "entities/QuestInfo.h"
#include "support/ServiceFixture.h"

namespace {

// Runs the server with its guide account option. The login uses uid 4004, and the start state
// seeds one quest, 1012, at 0 of 3.
class GuideAccountTest : public support::ServiceFixture {
protected:
    GuideAccountTest() : ServiceFixture({"--guide-account"}) {}
    std::string character() const override { return R"({"uid": 4004})"; }
    std::string startState() const override { return R"({"quests": [{"id": 1012, "progress": 0, "target": 3}]})"; }

    // Only the login is repeated, not SetUp. The base teardown therefore runs twice in a test that
    // calls this: here and again at the test's end.
    void reconnect() {
        ServiceFixture::TearDown();
        logIn();
    }
};

// The donation flag has to start unset, or the next test could not tell that completing the guide
// had set it.
TEST_F(GuideAccountTest, LogsInPastTheTutorialWithItsSeededQuest) {
    EXPECT_EQ(dal::gNovice->step, 22u);
    EXPECT_EQ(dal::gMap->mapInfo, nullptr) << "a finished tutorial lands in the city";
    EXPECT_NE(dal::gQuest->findQuestById(1012), nullptr);
    EXPECT_FALSE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_GUILD_DONATE));
}

// Changes the flag from the client, and the quest and level by server command, then reads them
// again after a new login. Quest 1012 is looked up too: 1503 must be added beside the seeded
// quest, not replace it.
TEST_F(GuideAccountTest, FlagsQuestsAndLevelSurviveARestart) {
    dal::gNovice->completeWeakNovice(dal::WEAK_NOVICE_GUILD_DONATE);
    server.command(R"({"cmd": "guide_quest", "quest": 1503})");
    server.command(R"({"cmd": "guide_level", "level": 33})");
    deliver("");
    EXPECT_NE(dal::gQuest->findQuestById(1503), nullptr) << "listed at once";
    EXPECT_EQ(dal::gCharacter->selfInfo.level, 33u);
    reconnect();
    EXPECT_TRUE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_GUILD_DONATE));
    EXPECT_NE(dal::gQuest->findQuestById(1503), nullptr);
    EXPECT_NE(dal::gQuest->findQuestById(1012), nullptr);
    EXPECT_EQ(dal::gCharacter->selfInfo.level, 33u);
}

}  // namespace
