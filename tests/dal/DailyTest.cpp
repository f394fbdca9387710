/*
 * Checks the daily-task and sign-in services against a scripted server: the requests they send,
 * the state they build from its messages and the events they raise. The fixture writes a small
 * quest table, logs in and then hooks one recorder to both services. Tests push messages with
 * deliver() and read the services' fields at once, or send a request and run the server until its
 * answer shows. Finished entries add up to a score, which is measured against the next undrawn
 * tier.
 */
#include "dal/Daily.h"

#include <string>
#include <vector>

#include "dal/Sign.h"
#include "entities/TemplateLoader.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/ServiceFixture.h"

namespace {

// The tiers stand out of order here, 50 before 20, so the tests also show that the next tier is
// chosen by value and not by its place in the file.
constexpr const char* DailyTable = R"(<?xml version="1.0" encoding="utf-8"?>
<daily>
  <quests>
    <quest quest_id="1" quest_type="1" total="3" score="10" explain="a"/>
    <quest quest_id="2" quest_type="2" total="1" score="20" explain="b"/>
    <quest quest_id="3" quest_type="3" total="5" score="20" explain="c"/>
  </quests>
  <rewards>
    <drops score="50"/><drops score="20"/><drops score="80"/>
  </rewards>
</daily>)";

// What the two services raised, in order.
struct Raised {
    void onActive() { names.push_back("active"); }
    void onReward() { names.push_back("reward"); }
    void onReset() { names.push_back("reset"); }
    void onSign() { names.push_back("sign"); }
    std::vector<std::string> names;
};

using Names = std::vector<std::string>;
using Scores = std::vector<std::uint16_t>;

// Three daily tasks and the tiers 20, 50 and 80.
class DailyTest : public support::ServiceFixture {
protected:
    // The table has to be written before the base SetUp runs, because the entries are already
    // filled from it when that returns. The events are attached afterwards, so what the login
    // itself raises is not recorded.
    void SetUp() override {
        tables.write("tpl/daily_active_quest.xml", DailyTable);
        support::ServiceFixture::SetUp();
        daily = dal::gDaily;
        sign = dal::gSign;
        ASSERT_NE(daily, nullptr);
        ASSERT_NE(sign, nullptr);
        daily->activeUpdateEvent.attach(shared::bind(&Raised::onActive, &raised));
        daily->rewardUpdateEvent.attach(shared::bind(&Raised::onReward, &raised));
        daily->activeResetEvent.attach(shared::bind(&Raised::onReset, &raised));
        sign->signUpdateEvent.attach(shared::bind(&Raised::onSign, &raised));
    }
    // "<quest id>:<progress>:<finished>" of each entry in the service's order.
    Names entryStates() const {
        Names states;
        for (const entities::DailyTpl& e : daily->entries)
            states.push_back(std::to_string(e.questId) + ":" + std::to_string(e.progress) + ":" +
                             (e.completionKey == dal::Daily::Unfinished ? "open" : std::to_string(e.completionKey)));
        return states;
    }
    // Takes the inside of a JSON list of [quest type, progress] pairs, so one message can carry
    // several of them.
    void progress(const std::string& entries) {
        deliver(R"({"message": "daily_progress", "entries": [)" + entries + "]}");
    }

    dal::Daily* daily = nullptr;
    dal::Sign* sign = nullptr;
    Raised raised;
};

// A session whose first login brings the daily progress and the sign-in state.
class DailyAtLoginTest : public DailyTest {
protected:
    // The pair [2, 1] gives quest 2 its full total of 1, so it must come out finished and last.
    std::string startState() const override {
        return R"({"daily": {"entries": [[2, 1]], "scores": [20]}, "sign": {"days": 4, "today": true}})";
    }
};

// No reward tiers at all.
class DailyWithoutTiersTest : public DailyTest {
protected:
    // Calls the base fixture directly, since DailyTest::SetUp would overwrite this empty table
    // with the full one. As a result sign stays null and no events are recorded here.
    void SetUp() override {
        tables.write("tpl/daily_active_quest.xml", "<daily><quests/><rewards/></daily>");
        support::ServiceFixture::SetUp();
        daily = dal::gDaily;
    }
};

}  // namespace

TEST_F(DailyTest, EveryRequestMatchesItsBytes) {
    // The tier travels as a little-endian 16-bit number: 20 is hex 14, sent as 1400. The sign-in
    // draw has no body.
    support::expectGoldenRequests(server, {
        {"DailyActiveReward of the first tier", [&] { daily->DailyActiveReward(); }, 1462, "1400"},
        {"draw", [&] { sign->draw(); }, 1451, ""},
    });
}

TEST_F(DailyWithoutTiersTest, NothingToDrawSendsNothing) {
    EXPECT_EQ(daily->getScores(), 0);
    support::expectGoldenRequests(server, {
        {"DailyActiveReward", [&] { daily->DailyActiveReward(); }, support::NoRequest, ""},
    });
}

TEST_F(DailyTest, EntriesStartFromTheTemplatesAtZero) {
    EXPECT_EQ(entryStates(), (Names{"1:0:open", "2:0:open", "3:0:open"}));
    EXPECT_EQ(daily->entries[2].explain, "c");
    EXPECT_EQ(sign->signedDays, 0);
}

TEST_F(DailyTest, ProgressFinishesEntriesAndSortsThemLast) {
    // Quests 2 and 1 reach their totals of 1 and 3 and go behind quest 3, which has 2 of 5. The
    // finished ones stand in descending key order, 2 before 1.
    progress("[1, 3], [3, 2], [2, 1], [9, 7]");
    EXPECT_EQ(entryStates(), (Names{"3:2:open", "2:1:2", "1:3:1"})) << "type 9 matches no entry";
    EXPECT_EQ(raised.names, Names{"active"});
    // Progress belongs to the service's own copies; written into the shared store it would show up
    // here as 3 for quest 1.
    for (const auto& tpl : entities::gTemplate->dailyActives()) {
        SCOPED_TRACE(tpl->questId);
        EXPECT_EQ(tpl->progress, 0) << "the store's rows stay as read";
        EXPECT_EQ(tpl->completionKey, 0u);
    }
}

TEST_F(DailyTest, TheNextTierFollowsTheHighestDrawn) {
    struct Case {
        std::string drawn;  // appended before the check
        std::uint16_t expected;
    } cases[] = {{"", 20}, {"20, 50", 80}, {"80", 80}};
    // The cases build on each other, as drawn scores add up within one session. With 80 drawn too,
    // the answer stays at 80 instead of running past the last tier.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn);
        if (!c.drawn.empty()) deliver(R"({"message": "daily_drawn", "scores": [)" + c.drawn + "]}");
        EXPECT_EQ(daily->getScores(), c.expected);
    }
    EXPECT_EQ(daily->drawnScores, (Scores{20, 50, 80})) << "appended in arrival order";
    EXPECT_EQ(raised.names, (Names{"reward", "reward"}));
}

TEST_F(DailyTest, TheScoreOfFinishedEntriesOpensTheNextTier) {
    struct Case {
        const char* name;
        std::string progress;
        std::string drawn;  // appended before the check
        std::uint16_t score;
        bool allDrawn;
        bool receive;
    } cases[] = {
        {"nothing finished", "", "", 0, false, false},
        {"10 of 20", "[1, 3]", "", 10, false, false},
        {"30 of 20", "[2, 1]", "", 30, false, true},
        {"30 of 50 after 20", "", "20", 30, false, false},
        {"50 of 50", "[3, 5]", "", 50, false, true},
        {"all drawn", "", "50, 80", 50, true, false},
    };
    // The quests are worth 10, 20 and 20, giving 10, 30 and 50 as they finish. Drawing 20 raises
    // the bar to 50, so the same 30 points no longer open a reward until quest 3 lifts the score
    // to exactly 50.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.progress.empty()) progress(c.progress);
        if (!c.drawn.empty()) deliver(R"({"message": "daily_drawn", "scores": [)" + c.drawn + "]}");
        EXPECT_EQ(daily->getCurrScore(), c.score);
        EXPECT_EQ(daily->getMaxScore(), c.allDrawn);
        EXPECT_EQ(daily->getReceive(), c.receive);
    }
}

TEST_F(DailyWithoutTiersTest, WithoutTiersEverythingCountsAsDrawn) {
    EXPECT_TRUE(dal::gDaily->getMaxScore());
    // The score and the next tier are both 0 here, so comparing the two alone would announce a
    // reward that does not exist.
    EXPECT_FALSE(dal::gDaily->getReceive());
}

TEST_F(DailyTest, DrawingATierIsAnsweredWithItDrawn) {
    daily->DailyActiveReward();
    ASSERT_TRUE(server.runUntil([&] { return !daily->drawnScores.empty(); }));
    EXPECT_EQ(daily->drawnScores, Scores{20});
    EXPECT_EQ(daily->getScores(), 50);
}

// Mend: the counts of 1460 and 1461 are read whole, so 256 entries are not taken for none.
TEST_F(DailyTest, TwoHundredFiftySixEntriesAreAllRead) {
    std::string entries, scores;
    // The 255 fillers match no quest and no tier, so only the last element shows that the list was
    // read to its end.
    for (int i = 0; i < 255; ++i) {
        entries += "[9, 1], ";
        scores += "5, ";
    }
    progress(entries + "[1, 3]");
    deliver(R"({"message": "daily_drawn", "scores": [)" + scores + "80]}");
    EXPECT_EQ(entryStates().back(), "1:3:1");
    EXPECT_EQ(daily->drawnScores.size(), 256u);
    EXPECT_EQ(daily->getScores(), 80);
}

TEST_F(DailyTest, ACutProgressReplyChangesNothing) {
    // The count promises two pairs, but the second stops after its type byte. The first pair is
    // whole and would finish quest 1, yet it is not applied either: the message takes effect
    // complete or not at all.
    deliver(R"({"opcode": 1460, "body": [["u16", 2], ["u8", 1], ["u16", 3], ["u8", 2]]})");
    EXPECT_EQ(entryStates(), (Names{"1:0:open", "2:0:open", "3:0:open"}));
    EXPECT_TRUE(raised.names.empty());
}

TEST_F(DailyTest, ANewDayStartsOver) {
    progress("[1, 3]");
    deliver(R"({"message": "daily_drawn", "scores": [20]}, {"message": "daily_reset"})");
    EXPECT_EQ(entryStates(), (Names{"1:0:open", "2:0:open", "3:0:open"}));
    EXPECT_TRUE(daily->drawnScores.empty());
    EXPECT_EQ(raised.names, (Names{"active", "reward", "reset"}));
}

TEST_F(DailyAtLoginTest, TheFirstSessionGetsProgressTiersAndSignIn) {
    EXPECT_EQ(entryStates(), (Names{"1:0:open", "3:0:open", "2:1:2"}));
    EXPECT_EQ(daily->drawnScores, Scores{20});
    EXPECT_EQ(sign->signedDays, 4);
    EXPECT_TRUE(sign->signedToday);
    EXPECT_FALSE(sign->secondSet);
}

TEST_F(DailyTest, TheWeeklyStateChoosesTheRewardSet) {
    deliver(R"({"message": "sign_weekly", "days": 2, "today": false, "second": true})");
    EXPECT_EQ(raised.names, Names{"sign"});
    EXPECT_EQ(sign->signedDays, 2);
    EXPECT_FALSE(sign->signedToday);
    ASSERT_TRUE(sign->secondSet);
    // Day 3 of the second set is the tenth drops element because the first set takes seven: 7 + 3
    // = 10. Days run from 1 to 7, so 0 and 8 give null.
    const entities::SignDropInfo* day3 = sign->getRewardList(3);
    ASSERT_NE(day3, nullptr);
    EXPECT_EQ(day3, entities::gTemplate->signDropsSecond().at(3).get());
    EXPECT_EQ(day3->rewards.at(0).count, 10u) << "the tenth drops of the file";
    EXPECT_EQ(sign->getRewardList(8), nullptr);
    EXPECT_EQ(sign->getRewardList(0), nullptr);

    deliver(R"({"opcode": 1450, "body": [["u8", 2], ["u8", 2], ["u8", 0]]})");
    EXPECT_TRUE(sign->signedToday) << "not 0 is true";
    EXPECT_EQ(sign->getRewardList(3)->rewards.at(0).count, 3u) << "the first set";
}

TEST_F(DailyTest, SigningInIsAnsweredWithTheNewState) {
    sign->draw();
    ASSERT_TRUE(server.runUntil([&] { return sign->signedToday; }));
    EXPECT_EQ(sign->signedDays, 1);
}
