/*
 * Drives dal::gArena through the scripted server and checks both directions: calls on the arena
 * must send exact bytes, and JSON messages passed to deliver() must end up in its public fields.
 * The handlers attached in SetUp write into one shared list, which take() empties, so each
 * comparison covers the events since the previous take(). Time comes from the test clock, which
 * the countdown test moves by hand.
 */
#include "dal/Arena.h"

#include <string>
#include <vector>

#include "entities/HoroscopeTpl.h"
#include "entities/RankGoodsItems.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"
#include "testing/TestClock.h"

namespace {

using Names = std::vector<std::string>;

// Handlers append in the order they are called, so a comparison checks the sequence of events as
// well as their presence. The two purchase handlers add the result: a result of 2 is recorded as
// "market:2".
struct Raised {
    void onInfo() { names.push_back("info"); }
    void onCount() { names.push_back("count"); }
    void onTop() { names.push_back("top"); }
    void onLog() { names.push_back("log"); }
    void onOpponents() { names.push_back("opponents"); }
    void onMarket(std::uint8_t result) { names.push_back("market:" + std::to_string(result)); }
    void onGoods(std::uint8_t result) { names.push_back("goods:" + std::to_string(result)); }
    void onFirst() { names.push_back("first"); }
    Names names;
};

// Gives one message without an enclosing list, so several can be joined with ", " in a single
// deliver(). brief(7, 20) describes uid 7 with nickname "p7" and level 20.
std::string brief(std::uint32_t uid, int level) {
    return R"({"message": "player_brief", "uid": )" + std::to_string(uid) + R"(, "nickname": "p)" + std::to_string(uid) +
           R"(", "level": )" + std::to_string(level) + "}";
}

// A warrior of rank level 3 whose rank shop offers goods of every kind: available and locked,
// for another profession only, and one whose item is unknown.
class ArenaTest : public support::ServiceFixture {
protected:
    std::string character() const override { return R"({"profession": 1, "rank_level": 3})"; }
    void SetUp() override {
        // Written before the base SetUp runs, so the table is in place for anything loaded there.
        // The rows are deliberately in neither sort nor rank order, so the order the shop test
        // expects cannot come from the file.
        tables.write("tpl/arena_market.xml", R"(<market>
            <item tplid="1004" price="1" need_rank="5" need_profession="7" sort="1"/>
            <item tplid="1001" price="1" need_rank="2" need_profession="1" sort="5"/>
            <item tplid="1005" price="1" need_rank="6" need_profession="7" sort="9"/>
            <item tplid="1003" price="1" need_rank="1" need_profession="2" sort="2"/>
            <item tplid="1002" price="1" need_rank="3" need_profession="7" sort="4"/>
            <item tplid="9999" price="1" need_rank="1" need_profession="7" sort="3"/>
        </market>)");
        support::ServiceFixture::SetUp();
        arena = dal::gArena;
        // A failed assertion here ends SetUp before the pointer is used, and the test body is then
        // not run.
        ASSERT_NE(arena, nullptr);
        // The handlers keep the address of raised, so no arena event may fire once this fixture's
        // members are gone.
        arena->challengeInfoEvent.attach(shared::bind(&Raised::onInfo, &raised));
        arena->fightCountEvent.attach(shared::bind(&Raised::onCount, &raised));
        arena->topListEvent.attach(shared::bind(&Raised::onTop, &raised));
        arena->fightLogEvent.attach(shared::bind(&Raised::onLog, &raised));
        arena->opponentsEvent.attach(shared::bind(&Raised::onOpponents, &raised));
        arena->marketBuyEvent.attach(shared::bind(&Raised::onMarket, &raised));
        arena->goodsBuyEvent.attach(shared::bind(&Raised::onGoods, &raised));
        arena->firstChallengeEvent.attach(shared::bind(&Raised::onFirst, &raised));
    }
    // Swapping leaves the shared list empty. Without a take() between two steps, the second
    // comparison would also see the events of the first.
    Names take() {
        Names names;
        names.swap(raised.names);
        return names;
    }

    dal::Arena* arena = nullptr;
    Raised raised;
};

}  // namespace

// Integers travel with the lowest byte first: 0x01020304 is expected as 04030201, and 2002, which
// is 0x7D2, as D2070000.
TEST_F(ArenaTest, EveryRequestMatchesItsBytes) {
    support::expectGoldenRequests(server, {
        {"csChallengeFight", [&] { arena->csChallengeFight(0x01020304); }, 801, "04030201"},
        {"csGetFightLogList", [&] { arena->csGetFightLogList(); }, 803, ""},
        {"csGetChallengeTop", [&] { arena->csGetChallengeTop(); }, 805, ""},
        {"csBuyChallengeTimes", [&] { arena->csBuyChallengeTimes(); }, 807, ""},
        {"csDrawReward", [&] { arena->csDrawReward(); }, 808, ""},
        {"csGetOpponentes", [&] { arena->csGetOpponentes(); }, 810, ""},
        {"csMarketBuy", [&] { arena->csMarketBuy(2002, 3); }, 830, "D2070000 03000000"},
    });
}

// The message gives a duration, which is stored as an end time, Now + 3600. Reading the remainder
// also changes state: once the end has passed, the read returns 0 and resets rewardTime to 0.
TEST_F(ArenaTest, TheRewardCountdownEndsAtZeroAndClearsTheTime) {
    deliver(R"({"message": "arena_info", "ranking": 65535, "rewards": [1, 2, 3, 4], "seconds": 3600})");
    EXPECT_EQ(take(), (Names{"info"}));
    EXPECT_EQ(arena->ranking, dal::Arena::OutOfRanking);
    EXPECT_EQ(arena->rewardValues, (std::array<std::uint32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(arena->rewardTime, Now + 3600);
    EXPECT_EQ(arena->getRemaindTime(), 3600);
    engine::testing::TestClock::setWallClock(Now + 3599);
    EXPECT_EQ(arena->getRemaindTime(), 1);
    // A plain subtraction would give -100 here.
    engine::testing::TestClock::setWallClock(Now + 3700);
    EXPECT_EQ(arena->getRemaindTime(), 0) << "never negative";
    EXPECT_EQ(arena->rewardTime, 0);
    // With the clock turned back the old end time would lie ahead again, so a 0 here shows that it
    // was really dropped.
    resetClock();
    EXPECT_EQ(arena->getRemaindTime(), 0) << "cleared for good";

    // 4294967312 is 2^32 + 16. The full value stays in rewardSeconds, while the end time is
    // computed from the remaining 16.
    deliver(R"({"message": "arena_info", "seconds": 4294967312})");
    EXPECT_EQ(arena->rewardSeconds, 4294967312);
    EXPECT_EQ(arena->rewardTime, Now + 16) << "the low 32 bits count";
    deliver(R"({"message": "arena_info", "seconds": 0})");
    EXPECT_EQ(arena->rewardTime, 0);
}

// Both messages go out in one delivery, so the events must follow the order of the messages.
TEST_F(ArenaTest, TheFightLogTheTopThreeAndAShopPurchase) {
    deliver(R"({"message": "arena_log", "logs": [{"id": 1, "name": "a", "attacked": true, "ranking": 65535},
        {"id": 2, "name": "b", "won": true}]}, {"message": "arena_top", "top": [[1, "a"], [2, "b"], [3, "c"], [4, "d"], [5, "e"]]})");
    EXPECT_EQ(take(), (Names{"log", "top"}));
    EXPECT_TRUE(support::loggedInOrder({"record 1 a", "record 2 b"}));
    EXPECT_TRUE(arena->getArenaLogInfoByIndex(0).attacked);
    EXPECT_EQ(arena->getArenaLogInfoByIndex(0).ranking, 65535u);
    EXPECT_TRUE(arena->getArenaLogInfoByIndex(1).won);
    // Two records arrived, so index 2 is past the end and must give a blank record with id 0.
    EXPECT_EQ(arena->getArenaLogInfoByIndex(2).id, 0u);
    // Five names are sent and three are kept. Rankings count from 1, so both 0 and 4 fall outside
    // and give an empty name.
    EXPECT_EQ(arena->topList.size(), 3u);
    EXPECT_EQ(arena->getTopNameByRanking(0), "");
    EXPECT_EQ(arena->getTopNameByRanking(1), "a");
    EXPECT_EQ(arena->getTopNameByRanking(3), "c");
    EXPECT_EQ(arena->getTopNameByRanking(4), "");
    // One purchase answer raises two events with the same result, the market one first.
    deliver(R"({"message": "arena_market_buy", "result": 2})");
    EXPECT_EQ(take(), (Names{"market:2", "goods:2"}));
}

// The rows run against the same arena, so their order matters. Going from 15 to 14 raises "first"
// ahead of "count"; the last row reaches 14 again, but from 13, and must raise only "count".
TEST_F(ArenaTest, TheFirstChallengeOfTheDayComesBeforeTheCount) {
    struct Case {
        int left;
        Names expected;
    } cases[] = {{15, {"count"}}, {14, {"first", "count"}}, {13, {"count"}}, {14, {"count"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        deliver(R"({"message": "arena_fight_count", "bought": 2, "left": )" + std::to_string(c.left) + "}");
        EXPECT_EQ(take(), c.expected);
        EXPECT_EQ(arena->fightCount, c.left);
        EXPECT_EQ(arena->buyCount, 2);
    }
}

TEST_F(ArenaTest, TheOpponentsEventComesOnceEveryRecordIsBack) {
    // Six opponents are sent and the first four are kept, so uid 11 is not waited for.
    deliver(R"({"message": "arena_opponents", "opponents": [[7, 1], [8, 2], [9, 3], [10, 4], [11, 5], [12, 6]]})");
    EXPECT_EQ(arena->opponents.size(), 4u);
    EXPECT_EQ(arena->opponentTotal, 4);
    // Records for 7, 8 and 9 count, the one for 11 does not: three of four are loaded and the
    // event must wait for uid 10.
    deliver(brief(7, 20) + ", " + brief(8, 21) + ", " + brief(9, 22) + ", " + brief(11, 30));
    EXPECT_EQ(take(), Names{});
    EXPECT_EQ(arena->opponentLoaded, 3);
    deliver(brief(10, 23));
    EXPECT_EQ(take(), (Names{"opponents"}));
    // An opponent is put together from two messages: the ranking comes from the list, the name and
    // level from the record. Indexes 4 and -1 lie outside the four entries and give uid 0.
    EXPECT_EQ(arena->getOpponentInfoByIndex(3).name, "p10");
    EXPECT_EQ(arena->getOpponentInfoByIndex(3).level, 23);
    EXPECT_EQ(arena->getOpponentInfoByIndex(3).ranking, 4);
    EXPECT_EQ(arena->getOpponentInfoByIndex(4).uid, 0u);
    EXPECT_EQ(arena->getOpponentInfoByIndex(-1).uid, 0u);
    EXPECT_TRUE(support::loggedInOrder({"load arena id:7", "load arena id:10", "load back arena id:7"}));

    deliver(R"({"message": "arena_opponents", "opponents": [[7, 1], [8, 2]]})");
    EXPECT_EQ(take(), (Names{"opponents"})) << "records held answer at once";
    deliver(R"({"message": "arena_opponents", "count": 0})");
    EXPECT_EQ(take(), Names{}) << "no opponents, no event";
}

TEST_F(ArenaTest, OneRecordAnsweringTwoListsCountsItsOpponentOnce) {
    const std::string list = R"({"message": "arena_opponents", "opponents": [[31, 1], [32, 2]]})";
    // Both lists are in before any record, so uid 31 is wanted twice. Counting its single record
    // twice would reach 2 of 2 and raise the event without uid 32.
    deliver(list + ", " + list);
    deliver(brief(31, 5));
    EXPECT_EQ(take(), Names{}) << "not early";
    EXPECT_EQ(arena->opponentLoaded, 1);
    deliver(brief(32, 6));
    EXPECT_EQ(take(), (Names{"opponents"}));
}

TEST_F(ArenaTest, TheServersOpponentsArriveWithTheirRecords) {
    // Nothing is delivered by hand here: the request itself makes the server answer, and frames
    // run until the first event is recorded.
    arena->csGetOpponentes();
    ASSERT_TRUE(server.runUntil([&] { return !raised.names.empty(); }));
    EXPECT_EQ(take(), (Names{"opponents"}));
    EXPECT_EQ(arena->getOpponentInfoByIndex(0).name, "rival2001");
}

TEST_F(ArenaTest, TheRankShopListsAvailableGoodsFirstThenLockedOnesHighestSortFirst) {
    arena->filterRankTpl();
    std::vector<std::uint32_t> order;
    std::vector<bool> available;
    for (const entities::RankGoodsItems* goods : arena->rankGoods) {
        order.push_back(goods->tpl->tplid);
        available.push_back(goods->available);
    }
    // The character has profession 1 and rank level 3. Item 1003 asks for profession 2 and 9999
    // has no known item, so both are left out. 1002 and 1001 need ranks 3 and 2 and are available;
    // 1005 and 1004 need 6 and 5 and follow as locked.
    EXPECT_EQ(order, (std::vector<std::uint32_t>{1002, 1001, 1005, 1004}));
    EXPECT_EQ(available, (std::vector<bool>{true, true, false, false}));
    arena->filterRankTpl();
    EXPECT_EQ(arena->rankGoods.size(), 4u) << "rebuilt, not appended";
}
