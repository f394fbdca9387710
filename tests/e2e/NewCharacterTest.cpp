// The game server's new-character scenario over loopback: the client's tutorial requests change
// the account's store, which the next connection finds again.

#include <gtest/gtest.h>

#include <string>

#include "dal/AccountInstance.h"
#include "dal/Bag.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Game.h"
#include "dal/Map.h"
#include "dal/Novice.h"
#include "dal/Quest.h"
#include "engine/Log.h"
#include "entities/Enums.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "entities/MapInfo.h"
#include "entities/QuestInfo.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"

namespace {

// Exercises the tutorial's requests without any window or touch: the tests set the client's step,
// complete it or interact with a map unit, then use deliver to let the exchange with the server
// finish before they check. The fixture starts the server with its new-character option and logs
// in as uid 3003. State that must outlast a session is checked after reconnect, which ends the
// connection and logs the same account in again.
class NewCharacterTest : public support::ServiceFixture {
protected:
    NewCharacterTest() : ServiceFixture({"--new-character"}) {}
    std::string character() const override { return R"({"uid": 3003, "profession": 4})"; }

    // A new connection of the same account, as a restarted client makes.
    void reconnect() {
        // The base class's TearDown is named explicitly, and logIn follows it in place of a full
        // SetUp, so the test goes on with the account as the server stored it.
        ServiceFixture::TearDown();
        logIn();
    }
    // Completing a step moves on from the current one, so the step before is set first:
    // sendStep(9) sets 8 and completing it reaches 9. This jumps to a step without playing the
    // earlier ones. The argument must be at least 1, as the subtraction is unsigned and 0 would
    // wrap around.
    static void sendStep(std::uint32_t step) {
        dal::gNovice->step = step - 1;
        dal::gNovice->completeCurrentStep(true, false);
    }
};

TEST_F(NewCharacterTest, ANewCharacterLandsOnTheTutorialMapWithTheFirstQuest) {
    EXPECT_EQ(dal::gNovice->step, 0u);
    // An assert, because the next line reads through this pointer.
    ASSERT_NE(dal::gMap->mapInfo, nullptr) << "entered before the login-ready notice";
    EXPECT_EQ(dal::gMap->mapInfo->mapType, 4);
    EXPECT_EQ(dal::gMap->units.count(4000), 1u);
    EXPECT_EQ(dal::gMap->units.count(44), 1u) << "the weapon on the ground";
    const entities::QuestInfo* first = dal::gQuest->findQuestById(1001);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->reachedTarget());
}

TEST_F(NewCharacterTest, StepFlagsAndTheWeaponSurviveARestart) {
    sendStep(9);
    dal::gNovice->completeWeakNovice(dal::WEAK_NOVICE_STORY_OPEN);
    dal::gMap->interact(44);
    deliver("");
    entities::ItemInfo* weapon = dal::gBag->findItemByGrid(20);
    ASSERT_NE(weapon, nullptr);
    // A missing template counts as id 0, so the check fails with a message and does not
    // dereference null.
    EXPECT_EQ(weapon->tpl ? weapon->tpl->tplid : 0u, 12401u) << "the archer's bow";
    reconnect();
    EXPECT_EQ(dal::gNovice->step, 9u);
    EXPECT_TRUE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_STORY_OPEN));
    EXPECT_EQ(dal::gMap->units.count(44), 0u) << "picked up for good";
    ASSERT_NE(dal::gBag->findItemByGrid(20), nullptr);
    sendStep(13);
    deliver("");  // the step reaches the server before this connection closes
    reconnect();
    EXPECT_EQ(dal::gMap->mapInfo, nullptr) << "from step 13 the login lands in the city";
}

TEST_F(NewCharacterTest, AMonstersBattleWaitsForTheResume) {
    // Must be on before the interaction, since the check on the battle's start reads a line that
    // the dispatch logs.
    engine::setDebugLog(true);  // the dispatch's line for every packet
    sendStep(1);
    dal::gMap->interact(4000);
    deliver("");
    EXPECT_TRUE(support::loggedStartingWith("## handle code=501")) << "the battle started";
    EXPECT_FALSE(support::logged("append turn begin command....")) << "held while the lesson runs";
    // The same log line is checked on both sides of this call: absent before it, present after it,
    // which ties the first turn to the resume.
    dal::gGame->resume();
    deliver("");
    EXPECT_TRUE(support::logged("append turn begin command...."));
}

TEST_F(NewCharacterTest, ReachingStep21GivesLevel7WithItsNotice) {
    // Starts at 0, so a value still 0 after step 20 shows that no level notice has fired by then.
    std::uint16_t noticed = 0;
    struct Watch {
        std::uint16_t* level;
        void onLevelUp(std::uint16_t value) { *level = value; }
    } watch{&noticed};
    dal::gCharacter->levelUpEvent.attach(shared::bind(&Watch::onLevelUp, &watch));
    sendStep(20);
    deliver("");
    EXPECT_EQ(noticed, 0);
    sendStep(21);
    deliver("");
    // The stored level and the event are checked separately, as either could change without the
    // other.
    EXPECT_EQ(dal::gCharacter->selfInfo.level, 7);
    EXPECT_EQ(noticed, 7);
}

}  // namespace
