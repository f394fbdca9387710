/*
 * Checks how cooldown messages become stored entries, when an entry counts as over, and how many
 * work slots are free as a result. A message gives seconds; the service turns them into an
 * absolute endTime using the clock at the update, and later questions compare that endTime with
 * the current clock. The fixture records the clock at each update so that end times can be worked
 * out exactly. The last test looks at a single entry without any service, and therefore sets up
 * and resets the clock itself.
 */
#include "dal/CDList.h"

#include <string>
#include <vector>

#include "SentRequest.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"
#include "engine/Clock.h"
#include "engine/MessageBox.h"
#include "testing/TestClock.h"

namespace {

// Keeps the time of each update, to check end times against.
struct CDEvents {
    void onUpdate() { times.push_back(engine::Clock::nowSeconds()); }
    std::vector<std::int64_t> times;
};

class CDListTest : public support::ServiceFixture {
protected:
    void SetUp() override {
        support::ServiceFixture::SetUp();
        cd = dal::gCDList;
        ASSERT_NE(cd, nullptr);
        cd->cdUpdateEvent.attach(shared::bind(&CDEvents::onUpdate, &events));
    }

    dal::CDList* cd = nullptr;
    CDEvents events;
};

// Builds an entry straight from an absolute end time, so a test can place it just before, at or
// after the current second without a message.
entities::CDListInfo entry(unsigned kind, std::int64_t endTime, std::int32_t count = 0) {
    entities::CDListInfo info;
    info.type = entities::CDListType(kind);
    info.count = count;
    info.endTime = endTime;
    return info;
}

}  // namespace

TEST_F(CDListTest, RequestsMatchTheirGoldenBytes) {
    // The body is the kind as one byte, so the mystery shop's 0E is the kind 14 used in the
    // messages below.
    support::expectGoldenRequests(server, {
        {"finish the bounty refresh", [&] { cd->finish(entities::CDLIST_BOUNTY_REFRESH); }, 111, "08"},
        {"finish the mystery shop refresh", [&] { cd->finish(entities::CDLIST_MYSTERY_SHOP_REFRESH); }, 111, "0E"},
        {"open the second build queue", [&] { cd->openBuilding2(); }, 112, ""},
    });
}

TEST_F(CDListTest, UpdatesOverwriteTheirKindAndLeaveTheOthers) {
    deliver(R"({"message": "cooldowns", "cooldowns": [{"kind": 1, "seconds": 30, "count": 2, "limit": 5},
        {"kind": 14, "seconds": 100}]})");
    // A count of 65535 must come back as that number, not as the -1 it would be in a signed 16-bit
    // value. Zero seconds makes the entry end at the moment of the update.
    deliver(R"({"message": "cooldowns", "cooldowns": [{"kind": 1, "seconds": 0, "count": 65535, "limit": 6}]})");
    ASSERT_EQ(cd->cdLists.size(), 2u);
    ASSERT_EQ(events.times.size(), 2u);
    const entities::CDListInfo* research = cd->findCDList(entities::CDLIST_TECHNOLOGY);
    // Comparing addresses shows that the lookup hands out the stored entry itself and that the
    // update reused the first position instead of appending a second entry of kind 1.
    ASSERT_EQ(research, &cd->cdLists[0]);
    EXPECT_EQ(research->seconds, 0u);
    EXPECT_EQ(research->count, 65535);
    EXPECT_EQ(research->limit, 6);
    EXPECT_EQ(research->endTime, events.times[1]);
    const entities::CDListInfo* shop = cd->findCDList(entities::CDLIST_MYSTERY_SHOP_REFRESH);
    ASSERT_NE(shop, nullptr);
    // Kind 14 was not in the second message, so its end still counts from the first update.
    EXPECT_EQ(shop->endTime, events.times[0] + 100);
    EXPECT_EQ(cd->findCDList(entities::CDLIST_ARENA), nullptr);
}

TEST_F(CDListTest, EachReplyNamesTheKindsItCarried) {
    deliver(R"({"message": "cooldowns", "cooldowns": [{"kind": 10, "count": 2, "limit": 5}, {"kind": 3}]})");
    EXPECT_TRUE(cd->lastUpdateNamed(entities::CDListType(10)));
    EXPECT_TRUE(cd->lastUpdateNamed(entities::CDLIST_TAX));
    deliver(R"({"message": "cooldowns", "cooldowns": [{"kind": 11, "count": 1, "limit": 5}]})");
    EXPECT_FALSE(cd->lastUpdateNamed(entities::CDListType(10))) << "kept, but not in this reply";
    EXPECT_TRUE(cd->lastUpdateNamed(entities::CDListType(11)));
    // The list remembers kind 10 although the last message did not carry it; being held and being
    // named last are separate questions.
    EXPECT_NE(cd->findCDList(entities::CDListType(10)), nullptr);
}

// Mend: a reply cut inside its second entry once stored the first.
TEST_F(CDListTest, ACutReplyChangesNoEntry) {
    deliver(R"({"message": "cooldowns", "cooldowns": [{"kind": 3, "count": 2, "limit": 5}]})");
    // Empties the list of shown boxes, so that the wait below ends on the box this message causes.
    engine::clearShownMessageBoxes();
    server.command(R"({"cmd": "raw", "hex": "DC6E 1600 6E00 0000 0000 0200 03 3C000000 0100 0500 04"})");
    ASSERT_TRUE(server.runUntil([] { return !engine::shownMessageBoxes().empty(); }));
    // rfind with position 0 tests for a prefix, which leaves the rest of the error text open.
    EXPECT_EQ(engine::shownMessageBoxes()[0].text.rfind("catch an exception when handle packet, code=110", 0), 0u);
    ASSERT_EQ(cd->cdLists.size(), 1u);
    EXPECT_EQ(cd->cdLists[0].count, 2);
    // The count stays at the one update from the valid message: a failed one raises no event
    // either.
    EXPECT_EQ(events.times.size(), 1u);
}

TEST_F(CDListTest, AnEntryEndingNowIsFree) {
    deliver(R"({"message": "cooldowns", "cooldowns": [{"kind": 4, "seconds": 0}, {"kind": 1, "seconds": 20}]})");
    // The end is read back from the entry because it depends on the clock at delivery. Research
    // still has 20 seconds to run then, so it adds nothing to either count below.
    const std::int64_t end = cd->findCDList(entities::CDLIST_BUILDING1)->endTime;
    engine::testing::TestClock::setWallClock(end);
    EXPECT_EQ(cd->getCDCount(), 1);
    engine::testing::TestClock::setWallClock(end - 1);
    EXPECT_EQ(cd->getCDCount(), 0);
}

TEST_F(CDListTest, GetCDCountCountsFreeWorkSlots) {
    const std::int64_t now = 1500000000;
    engine::testing::TestClock::setWallClock(now);
    // Research counts as free when it is missing or over, kinds 4 and 5 when they are held and
    // over, and tax when it has collections left. An ended kind 4 with no research entry therefore
    // gives 1 + 1 = 2, and a tax count of 2 still adds just one.
    struct Case {
        const char* name;
        std::vector<entities::CDListInfo> entries;
        int free;
    } cases[] = {
        {"nothing held: the research slot is free", {}, 1},
        {"research ends now", {entry(1, now)}, 1},
        {"research running", {entry(1, now + 1)}, 0},
        {"both queues free, research running", {entry(1, now + 9), entry(4, now - 3), entry(5, now)}, 2},
        {"no research entry adds one", {entry(4, now - 3)}, 2},
        {"tax with collections left", {entry(1, now + 9), entry(3, now, 2)}, 1},
        {"tax with none left", {entry(1, now + 9), entry(3, now, 0)}, 0},
        {"other kinds never count", {entry(1, now + 9), entry(8, now), entry(2, now), entry(12, now)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The entries are assigned directly, which keeps their end times exact and skips the
        // update event.
        cd->cdLists = c.entries;
        EXPECT_EQ(cd->getCDCount(), c.free);
    }
}

TEST(CDListInfo, ExpiryAgainstNow) {
    const std::int64_t now = 1500000000;
    engine::Clock::useTestClock(true);
    engine::Clock::setWallClock(now);
    struct Case {
        std::int64_t endTime;
        bool expired;
        // The time left never goes negative: an entry that ended 5 seconds ago reports 0, as does
        // one ending now.
        std::int64_t left;
    } cases[] = {{now - 5, true, 0}, {now, true, 0}, {now + 1, false, 1}, {now + 7200, false, 7200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endTime - now);
        EXPECT_EQ(entry(14, c.endTime).isExpired(), c.expired);
        EXPECT_EQ(entry(14, c.endTime).getExpireSec(), c.left);
    }
    // The clock is shared by the whole program, so the test time has to be undone here for the
    // tests that run after this one.
    engine::Clock::reset();
}
