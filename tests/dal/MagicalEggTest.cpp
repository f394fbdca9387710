/*
 * Checks the egg service's requests, the lists it keeps from server messages, and the events it
 * raises. An info message resets the whole state, a break result adds to the gained prizes, an
 * old-prize message touches only the last prizes, and a lucky message puts one entry at the front
 * of a bounded list. Most tests deliver hand-written JSON and compare the lists and recorded
 * events, while the last one sends a real request and waits for the test server's own answer.
 */
#include "dal/MagicalEgg.h"

#include <string>
#include <vector>

#include "entities/ItemTpl.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/ServiceFixture.h"

namespace {

// What the service raises, in order: "info", "old", "result:<n>", "lucky".
struct Raised {
    void onInfo() { names.push_back("info"); }
    void onOld() { names.push_back("old"); }
    void onResult(std::uint8_t result) { names.push_back("result:" + std::to_string(result)); }
    void onLucky() { names.push_back("lucky"); }
    std::vector<std::string> names;
};

using Names = std::vector<std::string>;

class MagicalEggTest : public support::ServiceFixture {
protected:
    // The handlers are attached after the base set-up, which has to come first because the service
    // pointer is read from its global right after it.
    void SetUp() override {
        support::ServiceFixture::SetUp();
        egg = dal::gMagicalEgg;
        ASSERT_NE(egg, nullptr);
        egg->eggInfoEvent.attach(shared::bind(&Raised::onInfo, &raised));
        egg->oldPrizeEvent.attach(shared::bind(&Raised::onOld, &raised));
        egg->prizeResultEvent.attach(shared::bind(&Raised::onResult, &raised));
        egg->luckyEvent.attach(shared::bind(&Raised::onLucky, &raised));
    }
    // Builds one lucky record whose name follows from its value, so lucky(2) is named "p2" and a
    // test can tell from the name which entry moved or fell out.
    static std::string lucky(int value) {
        return R"({"value": )" + std::to_string(value) + R"(, "name": "p)" + std::to_string(value) +
               R"(", "tplid": 2001, "count": 1})";
    }
    // "tplid x count" of each record, 0 for an unknown template.
    static std::vector<std::string> counts(const std::vector<entities::MagicalEggPrize>& prizes) {
        // Keeps the order and the duplicates of the records, so a comparison also shows whether
        // equal templates were merged.
        std::vector<std::string> out;
        for (const auto& prize : prizes)
            out.push_back(std::to_string(prize.tpl ? prize.tpl->tplid : 0) + "x" + std::to_string(prize.count));
        return out;
    }

    dal::MagicalEgg* egg = nullptr;
    Raised raised;
};

}  // namespace

// The count travels as a single byte: 10 is 0A and 50 is 32 in hex.
TEST_F(MagicalEggTest, EveryRequestMatchesItsBytes) {
    support::expectGoldenRequests(server, {
        {"magicalEggPrize of ten", [&] { egg->magicalEggPrize(10); }, 2902, "0A"},
        {"magicalEggPrize of fifty", [&] { egg->magicalEggPrize(50); }, 2902, "32"},
    });
}

TEST_F(MagicalEggTest, TheInfoReplyReplacesEverything) {
    // Template 77 is unknown to the client. Its records stay in the lists with a null template, so
    // the sizes still match what was sent.
    deliver(R"({"message": "egg_info", "eggs": [[2001, 1], [2002, 2], [77, 1]], "pool": [[2002, 3], [77, 1]],
                "open_in": 60, "end_in": 0, "gained": [[2001, 2], [2001, 3]], "lucky": [)" + lucky(1) + "," +
            lucky(2) + "]}");
    ASSERT_EQ(egg->eggs.size(), 3u);
    EXPECT_TRUE(egg->eggs[0].flag);
    EXPECT_FALSE(egg->eggs[1].flag) << "only a state of 1 is featured";
    EXPECT_EQ(egg->eggs[2].tpl, nullptr);
    ASSERT_EQ(egg->pool.size(), 2u);
    EXPECT_EQ(egg->pool[0].count, 3u);
    EXPECT_EQ(egg->pool[0].needProfession, 7);
    // The message carries seconds from now, and the service stores a point in time: 60 becomes Now
    // + 60. A 0 stays 0 rather than becoming Now, so the two cases can be told apart.
    EXPECT_EQ(egg->endTime1, Now + 60);
    EXPECT_EQ(egg->endTime2, 0u);
    EXPECT_EQ(counts(egg->gained), (std::vector<std::string>{"2001x2", "2001x3"})) << "appended as they come";
    ASSERT_EQ(egg->lucky.size(), 2u);
    // The records came as 1, then 2, and the later one stands in front.
    EXPECT_EQ(egg->lucky[0].name, "p2");
    EXPECT_EQ(raised.names, Names{"info"});

    // This message names only eggs. The other lists are emptied, not left as they were.
    deliver(R"({"message": "egg_info", "eggs": [[2002, 0]]})");
    EXPECT_EQ(egg->eggs.size(), 1u);
    EXPECT_TRUE(egg->pool.empty());
    EXPECT_TRUE(egg->gained.empty());
    EXPECT_TRUE(egg->lucky.empty());
}

TEST_F(MagicalEggTest, ABreakAddsItsPrizesToTheGainedOnesPerTemplate) {
    deliver(R"({"message": "egg_info", "gained": [[2001, 2]]})");
    // The gained list is merged by template: 2 + 5 = 7 of 2001, and 1 + 2 = 3 of 2002, which was
    // not there before. The last prizes keep the three records as sent.
    deliver(R"({"message": "egg_prize_result", "state": 4, "prizes": [[2001, 5], [2002, 1], [2002, 2]]})");
    EXPECT_EQ(counts(egg->gained), (std::vector<std::string>{"2001x7", "2002x3"}));
    EXPECT_EQ(counts(egg->lastPrizes), (std::vector<std::string>{"2001x5", "2002x1", "2002x2"}));
    EXPECT_EQ(egg->lastState, 4);

    deliver(R"({"message": "egg_prize_result", "result": 2})");
    EXPECT_EQ(counts(egg->lastPrizes).size(), 3u) << "a failed break keeps the last prizes";
    // Old prizes replace the last prizes but leave the gained list alone, so showing them again
    // does not count them twice.
    deliver(R"({"message": "egg_old_prize", "state": 1, "prizes": [[2002, 9]]})");
    EXPECT_EQ(counts(egg->lastPrizes), (std::vector<std::string>{"2002x9"}));
    EXPECT_EQ(counts(egg->gained), (std::vector<std::string>{"2001x7", "2002x3"})) << "old prizes are not gained";
    EXPECT_EQ(raised.names, (Names{"info", "result:0", "result:2", "old"}));
}

TEST_F(MagicalEggTest, TheLuckyListKeepsTheNewestFifty) {
    std::string fifty;
    // The comma goes before each record but the first, which keeps the array valid JSON.
    for (int i = 1; i <= 50; ++i) fifty += (i > 1 ? "," : "") + lucky(i);
    deliver(R"({"message": "egg_info", "lucky": [)" + fifty + "]}");
    ASSERT_EQ(egg->lucky.size(), 50u);
    // The 51st entry goes to the front and pushes out p1 at the back, so the size stays at 50 and
    // p2 becomes the last one.
    deliver(R"({"message": "egg_lucky", "value": 51, "name": "p51"})");
    ASSERT_EQ(egg->lucky.size(), 50u);
    EXPECT_EQ(egg->lucky.front().name, "p51");
    EXPECT_EQ(egg->lucky.front().value, 51u);
    EXPECT_EQ(egg->lucky.back().name, "p2") << "the oldest went first";
    EXPECT_EQ(raised.names.back(), "lucky");
}

TEST_F(MagicalEggTest, TheServerAnswersABreak) {
    // The account needs its diamonds before the request is sent, because the server itself works
    // out this break.
    server.command(R"({"cmd": "account", "result": 0, "character": {"diamonds": 200}})");
    egg->magicalEggPrize(10);
    // The answer arrives over the connection some time later, so the test waits for the first
    // event before it looks at the prizes.
    ASSERT_TRUE(server.runUntil([&] { return !raised.names.empty(); }));
    EXPECT_EQ(raised.names, Names{"result:0"});
    // No info message came before, so the gained list holds this break's prizes alone, with equal
    // templates already summed.
    EXPECT_EQ(counts(egg->gained), (std::vector<std::string>{"2001x5", "2002x5", "2003x2", "101x10", "102x3", "103x3",
                                                             "104x5", "2302x2", "2304x2", "2305x2"}))
        << "ten hammers bought, the sample pool's first ten prizes";
}
