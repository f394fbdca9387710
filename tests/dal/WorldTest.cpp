/*
 * Checks how dal::gWorld finds the public record of a player, keyed by uid and area. A query is
 * answered at once for the own player or from a detailed record at most a minute old; otherwise it
 * sends opcode 301 and stays in pendingQueries until a matching record arrives. Waiting uses the
 * same pending list but sends nothing. The fixture's Answers object collects what the callbacks
 * receive, so its size tells whether an answer came within the call or later from the server.
 */
#include "dal/World.h"

#include <string>
#include <vector>

#include "ConnectedSession.h"
#include "dal/Character.h"
#include "engine/Clock.h"
#include "entities/PlayerPublicInfo.h"

namespace {

struct Answers {
    // Keeps the pointer and not a copy, so the tests can check that two answers are the very same
    // record.
    void onInfo(const entities::PlayerPublicInfo* info) { records.push_back(info); }
    std::vector<const entities::PlayerPublicInfo*> records;
};

class WorldTest : public ConnectedSession {
protected:
    void query(unsigned uid, unsigned short area = 0) {
        dal::gWorld->queryPlayerPublicInfo(uid, shared::bind(&Answers::onInfo, &answers), area);
    }
    // A detail reply that the test waits for.
    void fetch(unsigned uid, const std::string& nickname) {
        server.command(R"({"cmd": "player", "uid": )" + std::to_string(uid) + R"(, "area": 0, "nickname": ")" +
                       nickname + R"(", "level": 40, "score": 1234})");
        query(uid);
        ASSERT_TRUE(server.runUntil([&] { return !answers.records.empty(); }));
        answers.records.clear();
    }
    // The wall clock counts in microseconds. The LL suffix makes the multiplication 64-bit; with
    // plain int it would overflow beyond 2147 seconds.
    void advanceWallSeconds(int seconds) { engine::Clock::advanceWallClock(seconds * 1'000'000LL); }

    Answers answers;
};

}  // namespace

TEST_F(WorldTest, AQueryIsAnsweredByTheServerAndThenFromTheCacheForAMinute) {
    server.command(R"({"cmd": "player", "uid": 501, "area": 3, "nickname": "Kestrel", "level": 40, "score": 1234,
                      "p12": 777})");
    query(501, 3);
    EXPECT_TRUE(answers.records.empty());  // waiting for the server; its reply may come while we wait below
    // The body is the uid in four bytes and the area in two, low byte first: 501 is 0x1F5, giving
    // F5010000, followed by 0300.
    EXPECT_EQ(server.waitFor("RECV "), "opcode=301 length=16 magic=DC6E reserved=0 extra=0 body=F50100000300");
    ASSERT_TRUE(server.runUntil([&] { return !answers.records.empty(); }));
    const entities::PlayerPublicInfo* record = answers.records[0];
    EXPECT_EQ(record->nickname, "Kestrel");
    EXPECT_EQ(record->level, 40);
    EXPECT_EQ(record->property.blood, 777u);
    EXPECT_EQ(record->area, 3);
    EXPECT_FALSE(record->self);
    // The area is part of the key: the record stored under area 3 is not found under area 0.
    EXPECT_EQ(dal::gWorld->fetchPlayerPublicInfoFromCache(501, 3), record);
    EXPECT_EQ(dal::gWorld->fetchPlayerPublicInfoFromCache(501, 0), nullptr);

    // The steps add up, and 60 seconds still counts as fresh. Answering from the cache must not
    // restart the minute: if the query at 30 seconds did, the last one would be only 31 seconds
    // old and no request would follow.
    struct Case {
        int laterSeconds;
        bool fromCache;
    } cases[] = {{30, true}, {30, true}, {1, false}};  // 30 s, 60 s, then 61 s after the fetch
    for (const Case& c : cases) {
        SCOPED_TRACE(c.laterSeconds);
        advanceWallSeconds(c.laterSeconds);
        answers.records.clear();
        query(501, 3);
        EXPECT_EQ(answers.records.size(), c.fromCache ? 1u : 0u);
    }
    EXPECT_EQ(server.waitFor("RECV "), "opcode=301 length=16 magic=DC6E reserved=0 extra=0 body=F50100000300");
    ASSERT_TRUE(server.runUntil([&] { return !answers.records.empty(); }));
    // The refresh reuses the record's address, so a holder of the earlier pointer sees the new
    // data.
    EXPECT_EQ(answers.records[0], record);  // refreshed in place
}

// Equal queries are not merged on the way out: player 8 is asked for twice and two requests are
// sent. One reply then calls both waiting callbacks with the same record.
TEST_F(WorldTest, OneReplyAnswersEveryQueryForThatPlayerAndOnlyThose) {
    query(8);
    query(8);
    query(9);
    EXPECT_EQ(server.waitFor("RECV opcode=301 "), "length=16 magic=DC6E reserved=0 extra=0 body=080000000000");
    EXPECT_EQ(server.waitFor("RECV opcode=301 "), "length=16 magic=DC6E reserved=0 extra=0 body=080000000000");
    EXPECT_EQ(server.waitFor("RECV opcode=301 "), "length=16 magic=DC6E reserved=0 extra=0 body=090000000000");
    server.push(R"({"message": "player_detail", "uid": 8, "nickname": "Eight"})");
    ASSERT_TRUE(server.runUntil([&] { return answers.records.size() == 2; }));
    // Ten more frames give a surplus callback time to show itself before the count is checked
    // again.
    server.runFrames(10);
    EXPECT_EQ(answers.records.size(), 2u);
    EXPECT_EQ(answers.records[0]->nickname, "Eight");
    EXPECT_EQ(answers.records[1], answers.records[0]);
    ASSERT_EQ(dal::gWorld->pendingQueries.size(), 1u);
    EXPECT_EQ(dal::gWorld->pendingQueries[0].uid, 9u);
}

// A brief record goes into the cache and answers waitPlayerPublicInfo within the call. It does not
// satisfy a query, which still asks the server for the details, so the count stays at 1 after it.
TEST_F(WorldTest, ABriefRecordSatisfiesOnlyTheWaitingForm) {
    server.push(R"({"message": "player_brief", "uid": 12, "nickname": "Brief", "vip_active": true})");
    ASSERT_TRUE(server.runUntil([] { return dal::gWorld->fetchPlayerPublicInfoFromCache(12, 0) != nullptr; }));
    EXPECT_EQ(dal::gWorld->fetchPlayerPublicInfoFromCache(12, 0)->nickname, "Brief");
    EXPECT_TRUE(dal::gWorld->fetchPlayerPublicInfoFromCache(12, 0)->vipActive);
    dal::gWorld->waitPlayerPublicInfo(12, shared::bind(&Answers::onInfo, &answers), 0);
    EXPECT_EQ(answers.records.size(), 1u);
    query(12);
    EXPECT_EQ(answers.records.size(), 1u);
    EXPECT_EQ(server.waitFor("RECV "), "opcode=301 length=16 magic=DC6E reserved=0 extra=0 body=0C0000000000");
}

// The pushed record must match both uid 14 and area 2 to answer the wait, and answering removes
// the entry from pendingQueries.
TEST_F(WorldTest, WaitingSendsNothingAndTheServersOwnUpdateAnswers) {
    dal::gWorld->waitPlayerPublicInfo(14, shared::bind(&Answers::onInfo, &answers), 2);
    EXPECT_FALSE(server.hasSeen("RECV "));
    server.push(R"({"message": "player_brief", "uid": 14, "area": 2, "nickname": "Pushed"})");
    ASSERT_TRUE(server.runUntil([&] { return !answers.records.empty(); }));
    EXPECT_EQ(answers.records[0]->nickname, "Pushed");
    EXPECT_TRUE(dal::gWorld->pendingQueries.empty());
}

// The uid is set first because it decides that the query is for the own player. The answer is the
// character service's own object, given within the call, with no request sent.
TEST_F(WorldTest, TheOwnPlayerIsAnsweredFromTheCharacterService) {
    dal::gCharacter->selfInfo.uid = 4242;
    query(4242);
    ASSERT_EQ(answers.records.size(), 1u);
    EXPECT_EQ(answers.records[0], &dal::gCharacter->selfInfo);
    EXPECT_EQ(dal::gWorld->fetchPlayerPublicInfoFromCache(4242, 0), &dal::gCharacter->selfInfo);
    EXPECT_FALSE(server.hasSeen("RECV "));
}
