/*
 * Drives the guide raised by quest 1023 from its reveal, through the arena window, to an
 * opponent's challenge button, checking at each stage which taps the guide swallows and which
 * reach the game. The shared helper carries a test as far as step 1 and gathers the requests sent
 * on the way. From there the tests touch on to step 2, or cut the guide short by closing the
 * arena, letting another guide start or starting a fight. Clock advances and deliveries are
 * interleaved on purpose: their order decides which step the guide has reached when a check runs.
 */
#include "ui/weaknovice/BuildingOpenArena.h"

#include "dal/Arena.h"
#include "ui/arena/ArenaWindow.h"
#include "ui/arena/ChallengeOpponentCell.h"
#include "ui/weaknovice/BuildingOpenWarehouse.h"
#include "ui/weaknovice/BuildingRevealFixture.h"

namespace {

using engine::testing::TestClock;
using ui::weaknovice::BuildingOpenArena;

constexpr int kArena = 12;
constexpr int kQuest = 1023;

class BuildingOpenArenaTest : public support::BuildingRevealFixture {
protected:
    // Quest 1023 listed: the guide queued, shown and revealed; the arena tapped open.
    BuildingOpenArena* reachRanking() {
        listQuest(kQuest);
        BuildingOpenArena* guide = queuedGuide<BuildingOpenArena>();
        // Null goes back to the caller because a fatal assertion cannot stand in a function that
        // returns a value; each caller asserts on the result.
        if (!guide) return nullptr;
        TestClock::advance(RevealSeconds);
        building(kArena)->activate(nullptr);
        // Two deliveries around a short advance: the first takes what the tap caused, the second
        // what was sent once the guide had time to move on. The list is assigned first and then
        // extended, so it holds both in order.
        sent = deliver("");
        TestClock::advance(0.1f);
        for (const std::string& request : deliver("")) sent.push_back(request);
        return guide;
    }
    // Filled by reachRanking alone; a test that skips the helper finds it empty.
    std::vector<std::string> sent;
};

TEST_F(BuildingOpenArenaTest, TheRevealSwallowsTapsUntilTheBuildingStepThenTheBuildingOpensTheArena) {
    listQuest(kQuest);
    BuildingOpenArena* guide = queuedGuide<BuildingOpenArena>();
    ASSERT_NE(guide, nullptr) << "quest 1023 raises guide 4";
    EXPECT_FALSE(building(kArena)->isVisible());
    EXPECT_TRUE(tapSwallowed(building(kArena))) << "a tap during the reveal does nothing";
    EXPECT_EQ(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_ARENA), nullptr);
    // 1.5 s stays under the 1.6 s limit and the later 0.15 s makes 1.65 s, just past it, so the
    // two checks bracket the moment the guide lets touches through.
    TestClock::advance(1.5f);
    EXPECT_FALSE(guide->isTouchPass()) << "never before 1.6 s";
    EXPECT_TRUE(tapSwallowed(engine::Point(10, 10)));
    TestClock::advance(0.15f);
    ASSERT_TRUE(guide->isTouchPass());
    EXPECT_TRUE(building(kArena)->isVisible());
    EXPECT_EQ(guide->getParent(), running()) << "lifted above the windows";
    EXPECT_TRUE(holeOver(guide, building(kArena)));
    EXPECT_TRUE(tapSwallowed(engine::Point(10, 10))) << "outside the hole";
    EXPECT_EQ(guide->getArrow()->getRotation(), 90);
    EXPECT_EQ(bubbleTexts(guide), (std::vector<std::string>{"The", "arena", "has opened.",
                                                              "Challenge other players for a better rank",
                                                              "and daily rewards. Tap it!"}));
    // Collected before the building is tapped, so the second flag request, sent at the lift,
    // cannot mix into this list.
    EXPECT_EQ(flagRequests(settle()), std::vector<int>{4}) << "recorded when shown";
    // This tap is also the action: it opens the window that the next check looks for.
    EXPECT_FALSE(tapSwallowed(building(kArena)));
    EXPECT_NE(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_ARENA), nullptr);
}

TEST_F(BuildingOpenArenaTest, TheQueueEntryEndsAtTheRankingLiftWhileTheGuideGoesOnToTheOpponent) {
    BuildingOpenArena* guide = reachRanking();
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(guide->getArenaWindow(), nullptr);
    EXPECT_EQ(guide->getStep(), 1);
    EXPECT_EQ(dal::gNovice->runningWeakNovice, dal::WEAK_NOVICE_NONE) << "the entry ended at the lift";
    EXPECT_FALSE(guide->isFinished());
    EXPECT_EQ(guide->getMask()->touchPriority, 0);
    EXPECT_FALSE(guide->getArrow()->isVisible());
    EXPECT_EQ(bubbleTexts(guide), (std::vector<std::string>{"Your", "ranking", "decides the rewards you collect."}));
    EXPECT_EQ(flagRequests(sent), (std::vector<int>{4, 4})) << "at show and again at the lift";

    EXPECT_TRUE(tapSwallowed(engine::Point(10, 10))) << "the next touch anywhere turns to the opponent";
    EXPECT_EQ(guide->getStep(), 2);
    ui::arena::ChallengeOpponentCell* cell = guide->getArenaWindow()->getChallengeOpponentCellByIndex(0);
    EXPECT_TRUE(holeOver(guide, cell->getChallengeButton()));
    EXPECT_TRUE(guide->getArrow()->isVisible());
    EXPECT_EQ(guide->getArrow()->getRotation(), 0);
    // The same point that turned the step a moment ago is now outside the hole, so the touch is
    // swallowed without moving on.
    EXPECT_TRUE(tapSwallowed(engine::Point(10, 10))) << "only the opponent is open";

    guide->getArenaWindow()->closeWindow(false);
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(guide->getParent(), nullptr);
    // The helper's deliveries already took the two earlier requests, so what turns up here was
    // sent after them.
    EXPECT_FALSE(flagRequests(settle()).empty()) << "sent again at its end";
    EXPECT_TRUE(building(kArena)->isVisible());
}

TEST_F(BuildingOpenArenaTest, TheNextPopupShowsWhileTheArenaGuidePointsAtTheOpponent) {
    BuildingOpenArena* guide = reachRanking();
    ASSERT_NE(guide, nullptr);
    // The arena guide ends before the checks below, which still read its state; this reference
    // keeps the object alive until then.
    shared::Retainer arena(guide);
    EXPECT_TRUE(tapSwallowed(engine::Point(10, 10)));
    ASSERT_EQ(guide->getStep(), 2);
    listQuest(1026);
    auto* next = queuedGuide<ui::weaknovice::BuildingOpenWarehouse>();
    ASSERT_NE(next, nullptr) << "the queue went on at the lift";
    EXPECT_TRUE(guide->isFinished()) << "the warehouse guide closed the arena window";
    EXPECT_EQ(dal::gNovice->runningWeakNovice, dal::WEAK_NOVICE_WAREHOUSE_OPEN)
        << "the arena's late end leaves the running guide's number";
    EXPECT_FALSE(next->isFinished());
}

class BuildingOpenArenaNoOpponentTest : public BuildingOpenArenaTest {
protected:
    // Starts with a comma because it continues a JSON object that already has members.
    std::string moreStart() const override { return R"(, "arena_opponents": [])"; }
};

TEST_F(BuildingOpenArenaNoOpponentTest, WithoutOpponentsTheOpponentStepEndsTheGuide) {
    BuildingOpenArena* guide = reachRanking();
    ASSERT_NE(guide, nullptr);
    // Confirms the empty list first: with an opponent present the touch would lead to step 2 and
    // the test would say nothing about this case.
    ASSERT_TRUE(dal::gArena->opponents.empty());
    EXPECT_TRUE(tapSwallowed(engine::Point(10, 10)));
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(guide->getParent(), nullptr);
}

TEST_F(BuildingOpenArenaTest, AnotherWindowInsteadOfTheArenaEndsTheGuide) {
    listQuest(kQuest);
    BuildingOpenArena* guide = queuedGuide<BuildingOpenArena>();
    ASSERT_NE(guide, nullptr);
    TestClock::advance(RevealSeconds);
    // Activated directly, since a real tap outside the hole would be swallowed and never open the
    // window.
    building(3)->activate(nullptr);  // the warehouse, under the mask
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(dal::gNovice->runningWeakNovice, dal::WEAK_NOVICE_NONE);
}

TEST_F(BuildingOpenArenaTest, AfterARestartTheStoredFlagKeepsTheGuideAway) {
    listQuest(kQuest);
    ASSERT_NE(queuedGuide<BuildingOpenArena>(), nullptr);
    // Lets the flag request from the show reach the server before the restart; otherwise the
    // stored flag checked below might be absent.
    settle();
    restart();
    EXPECT_TRUE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_ARENA_OPEN)) << "the server kept flag 4";
    // The flag could go out while the quest is being listed or later while things settle, so both
    // lists are checked.
    const std::vector<std::string> requests = listQuest(kQuest);
    EXPECT_EQ(queuedGuide<BuildingOpenArena>(), nullptr);
    EXPECT_TRUE(flagRequests(requests).empty());
    EXPECT_TRUE(flagRequests(settle()).empty());
    EXPECT_TRUE(building(kArena)->isVisible());
}

}  // namespace

namespace {

// The opponent's challenge starts the fight: the battle scene takes the guide away with the city.
TEST_F(BuildingOpenArenaTest, AFightFromTheOpponentStepTakesTheGuideAwayWithTheCity) {
    BuildingOpenArena* guide = reachRanking();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(tapSwallowed(engine::Point(10, 10)));
    ui::arena::ChallengeOpponentCell* cell = guide->getArenaWindow()->getChallengeOpponentCellByIndex(0);
    EXPECT_FALSE(tapSwallowed(cell->getChallengeButton()));
    engine::Scene* city = running();
    // Waits for the scene change for at most 20 rounds of 0.1 s, 2 s of clock time, and stops at
    // the round that brings it. If the city is still running afterwards, the check below fails
    // instead of the test hanging.
    for (int i = 0; i < 20 && running() == city; ++i) {
        deliver("");
        TestClock::advance(0.1f);
    }
    EXPECT_NE(running(), city) << "the battle scene";
    TestClock::advance(0.5f);
    // Searches the new scene by type instead of reading the guide pointer, because the guide may
    // no longer exist once the city is gone.
    EXPECT_TRUE(engine::testing::findAll<BuildingOpenArena>(running()).empty());
}

}  // namespace
