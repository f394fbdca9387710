/*
 * Drives the ranking lists of dal::Range with scripted server messages and checks both the request
 * bytes and the rows it keeps. A test either delivers a range_rows message straight to the service
 * or calls rangeFetch and lets the scripted server answer. The fixture counts raised events, so a
 * reply that rebuilt nothing still shows. The stamp kept for a type comes in with its rows and
 * goes out with its next fetch.
 */
#include "dal/Range.h"

#include <memory>
#include <string>
#include <vector>

#include "dal/Guild.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"

namespace {

struct Counter {
    void onRange() { ++count; }
    int count = 0;
};

class RangeTest : public support::ServiceFixture {
protected:
    void SetUp() override {
        support::ServiceFixture::SetUp();
        range = dal::gRange;
        ASSERT_NE(range, nullptr);
        range->rangeEvent.attach(shared::bind(&Counter::onRange, &raised));
    }
    // The rows text is pasted between the brackets as it stands: an empty string gives an empty
    // list, and several objects go in separated by commas.
    void rows(int type, std::uint32_t stamp, const std::string& rows) {
        deliver(R"({"message": "range_rows", "type": )" + std::to_string(type) + R"(, "stamp": )" +
                std::to_string(stamp) + R"(, "rows": [)" + rows + "]}");
    }
    // Walks the indexes from 0 until getRangeItem returns null, so it relies on null one past the
    // last row and keeps the service's own order.
    std::vector<std::string> nicknames(entities::RangeType type) const {
        std::vector<std::string> out;
        for (std::uint32_t i = 0; entities::RangeItem* row = range->getRangeItem(type, i); ++i)
            out.push_back(row->nickname);
        return out;
    }
    static void invite(std::uint32_t guildId) {
        auto guild = std::make_unique<entities::GuildItem>();
        guild->guildId = guildId;
        dal::gGuild->invitations.push_back(std::move(guild));
    }

    dal::Range* range = nullptr;
    Counter raised;
};

using Texts = std::vector<std::string>;

}  // namespace

TEST_F(RangeTest, EveryRequestMatchesItsBytes) {
    // Both empty lists are delivered just for their stamps. 0x12345 cut to 16 bits is held as
    // 0x2345, which goes out as a 32-bit little-endian 45 23 00 00 followed by the type byte 03.
    rows(2, 9, "");
    rows(3, 0x12345, "");
    support::expectGoldenRequests(server, {
        {"rangeFetch of levels before any list", [&] { range->rangeFetch(entities::RANGE_LEVEL); }, 2000,
         "00000000 01"},
        {"rangeFetch of scores after stamp 9", [&] { range->rangeFetch(entities::RANGE_SCORE); }, 2000, "09000000 02"},
        {"rangeFetch of guilds sends the 16 bits held", [&] { range->rangeFetch(entities::RANGE_GUILD); }, 2000,
         "45230000 03"},
        {"rangeFetch of another type", [&] { range->rangeFetch(static_cast<entities::RangeType>(4)); }, 2000,
         "00000000 04"},
    });
}

TEST_F(RangeTest, AFetchRaisesTheEventAtOnceAndAgainWithTheRows) {
    range->rangeFetch(entities::RANGE_LEVEL);
    EXPECT_EQ(raised.count, 1);
    // The call itself brings the count to 1 and the reply to 2; the second fetch below does the
    // same with 3 and 4.
    ASSERT_TRUE(server.runUntil([&] { return raised.count == 2; }));
    EXPECT_EQ(nicknames(entities::RANGE_LEVEL), (Texts{"Bob", "Ann"})) << "highest level first";
    EXPECT_EQ(range->stamps[0], 5);

    range->rangeFetch(entities::RANGE_LEVEL);
    ASSERT_TRUE(server.runUntil([&] { return raised.count == 4; }));
    EXPECT_EQ(nicknames(entities::RANGE_LEVEL), (Texts{"Bob", "Ann"})) << "the server sent only its stamp";
}

TEST_F(RangeTest, EachTypeReadsItsAttributes) {
    rows(1, 1, R"({"uid": 7, "nickname": "Ann", "profession": 2, "level": 30, "is_vip": "true", "vip_level": 3})");
    const entities::RangeItem* level = range->getRangeItem(entities::RANGE_LEVEL, 0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->uid, 7u);
    EXPECT_EQ(level->profession, 2);
    EXPECT_EQ(level->level, 30);
    EXPECT_TRUE(level->vip);
    EXPECT_EQ(level->vipLevel, 3);

    rows(2, 1, R"({"uid": 9, "nickname": "Cid", "score": 1200, "vip_level": 5}, {"nickname": "Dee", "score": 1300})");
    EXPECT_EQ(nicknames(entities::RANGE_SCORE), (Texts{"Dee", "Cid"}));
    const entities::RangeItem* score = range->getRangeItem(entities::RANGE_SCORE, 1);
    EXPECT_EQ(score->score, 1200u);
    EXPECT_EQ(score->vipLevel, 1) << "the score list keeps only whether there is a VIP level";
    EXPECT_FALSE(score->vip);
    EXPECT_EQ(range->getRangeItem(entities::RANGE_SCORE, 0)->uid, 0u) << "a missing number reads 0";

    rows(3, 1, R"({"id": 3, "name": "Owls", "level": 2, "build": 500, "placard": "hi", "chairman_nickname": "Ann",
                   "member_count": 9}, {"id": 4, "build": 800})");
    const auto& guilds = range->guildRows;
    ASSERT_EQ(guilds.size(), 2u);
    EXPECT_EQ(guilds[0]->guildId, 4u) << "most construction points first";
    EXPECT_EQ(guilds[1]->name, "Owls");
    EXPECT_EQ(guilds[1]->level, 2);
    EXPECT_EQ(guilds[1]->build, 500u);
    EXPECT_EQ(guilds[1]->notice, "hi");
    EXPECT_EQ(guilds[1]->leaderNickname, "Ann");
    EXPECT_EQ(guilds[1]->memberCount, 9);
    EXPECT_EQ(guilds[0]->name, "");
}

// The cases share one service and run in order, as each starts from the stamp and list the one
// before left. 70000 - 65536 = 4464 is held, and the full 70000 of the next reply differs from it,
// so a repeated 70000 rebuilds the list where a repeated 4 does not.
TEST_F(RangeTest, TheStampDecidesWhetherTheListIsRebuilt) {
    struct Case {
        const char* name;
        std::uint32_t stamp;
        const char* nickname;
        Texts expected;
        std::uint16_t held;
    } cases[] = {
        {"first", 4, "Ann", {"Ann"}, 4},
        {"same stamp", 4, "Bob", {"Ann"}, 4},
        {"new stamp", 6, "Bob", {"Bob"}, 6},
        {"70000 is held as 4464", 70000, "Cid", {"Cid"}, 4464},
        {"and rebuilds again", 70000, "Dee", {"Dee"}, 4464},
    };
    int expectedEvents = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rows(1, c.stamp, std::string(R"({"nickname": ")") + c.nickname + R"(", "level": 1})");
        EXPECT_EQ(nicknames(entities::RANGE_LEVEL), c.expected);
        EXPECT_EQ(range->stamps[0], c.held);
        EXPECT_EQ(raised.count, ++expectedEvents) << "every reply raises the event";
    }
}

TEST_F(RangeTest, RowIndexesStopAtTheEndOfTheList) {
    rows(1, 1, R"({"level": 5}, {"level": 4}, {"level": 3}, {"level": 2}, {"level": 1})");
    EXPECT_NE(range->getRangeItem(entities::RANGE_LEVEL, 4), nullptr);
    EXPECT_EQ(range->getRangeItem(entities::RANGE_LEVEL, 5), nullptr);
    EXPECT_EQ(range->getRangeItem(entities::RANGE_GUILD, 0), nullptr);
    deliver(R"({"message": "range_rows", "type": 4, "stamp": 9})");
    EXPECT_EQ(raised.count, 2) << "another type reads nothing but still raises the event";
}

TEST_F(RangeTest, GuildRowsAreMarkedByTheInvitations) {
    // The invitation must be there before the rows arrive, since this half checks the mark set
    // while reading. Build 2 against 1 keeps guild 3 at index 0.
    invite(3);
    rows(3, 1, R"({"id": 3, "build": 2}, {"id": 4, "build": 1})");
    EXPECT_EQ(range->guildRows[0]->applied, 1) << "marked when the row is read";
    EXPECT_EQ(range->guildRows[1]->applied, 0);

    dal::gGuild->invitations.clear();
    // The stored rows still carry the old marks here. getRangeGuildItems goes through them again
    // and both sets and clears: guild 3 drops to 0 and guild 4 rises to 1.
    invite(4);
    const auto& guilds = range->getRangeGuildItems();
    EXPECT_EQ(guilds[0]->applied, 0);
    EXPECT_EQ(guilds[1]->applied, 1);

    // With no invitation left, the 1 on guild 4 can come only from the earlier pass over the whole
    // list.
    dal::gGuild->invitations.clear();
    ASSERT_NE(range->getRangeGuildItemByGuild(4), nullptr);
    EXPECT_EQ(range->getRangeGuildItemByGuild(4)->applied, 1) << "the single lookup never clears the flag";
    EXPECT_EQ(range->getRangeGuildItemByGuild(5), nullptr);
}

TEST_F(RangeTest, RowsThatAreNoXmlLeaveTheListEmpty) {
    // The list is filled first, so that finding it empty afterwards shows the old row was dropped.
    // The stamp of the unreadable reply is kept all the same: 2 replaces 1.
    rows(1, 1, R"({"nickname": "Ann"})");
    deliver(R"({"message": "range_rows", "type": 1, "stamp": 2, "xml": "<range><row"})");
    EXPECT_TRUE(range->levelRows.empty());
    EXPECT_TRUE(support::logged("range 1: the rows are no XML, the list stays empty"));
    EXPECT_EQ(range->stamps[0], 2);
}
