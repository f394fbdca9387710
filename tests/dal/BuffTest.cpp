/*
 * Feeds buff messages through the service fixture and checks the list that is kept, the arrival
 * time stamped on it and the seconds left that are counted from that time. A listener notes the
 * clock at every update, which gives the stamp something to be compared with. The second test
 * needs no message: it sets receivedAt by hand and asks for the time left from there.
 */
#include "dal/Buff.h"

#include <algorithm>
#include <string>
#include <vector>

#include "SentRequest.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "testing/TestClock.h"

namespace {

struct BuffEvents {
    void onUpdate() { times.push_back(engine::Clock::nowSeconds()); }
    std::vector<std::int64_t> times;
};

class BuffTest : public support::ServiceFixture {
protected:
    void SetUp() override {
        support::ServiceFixture::SetUp();
        buff = dal::gBuff;
        ASSERT_NE(buff, nullptr);
        buff->buffUpdateEvent.attach(shared::bind(&BuffEvents::onUpdate, &events));
    }

    dal::Buff* buff = nullptr;
    BuffEvents events;
};

}  // namespace

TEST_F(BuffTest, EachListReplacesTheBuffsAndStampsItsArrival) {
    deliver(R"({"message": "buffs", "buffs": [{"type": 1, "value": -20, "seconds": 60},
        {"type": 6, "value": 50, "seconds": 5}]})");
    ASSERT_EQ(buff->buffs.size(), 2u);
    EXPECT_EQ(buff->buffs[0].type, 1);
    EXPECT_EQ(buff->buffs[0].value, -20);
    EXPECT_EQ(buff->buffs[1].seconds, 5u);
    const auto lines = engine::logcapture::lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "buff 1 -20 60"), lines.end());
    engine::testing::TestClock::advance(3);
    deliver(R"({"message": "buffs", "buffs": [{"type": 7, "value": 9, "seconds": 1}]})");
    ASSERT_EQ(buff->buffs.size(), 1u);
    EXPECT_EQ(buff->buffs[0].type, 7);
    ASSERT_EQ(events.times.size(), 2u);
    // The stamp has to equal the clock the listener read while the same update was being raised.
    EXPECT_EQ(buff->receivedAt, events.times[1]);
    EXPECT_GT(events.times[1], events.times[0]);
}

TEST_F(BuffTest, GetRemainSecondsCountsFromTheListsArrival) {
    buff->receivedAt = 1500000000;
    // Time left stops at zero instead of wrapping the unsigned result: 5 seconds with 10 elapsed
    // gives 0, while 10 with 9 elapsed gives 1.
    struct Case {
        std::uint32_t seconds;
        std::int64_t elapsed;
        std::uint32_t left;
    } cases[] = {{5, 10, 0}, {60, 10, 50}, {10, 10, 0}, {10, 9, 1}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(buff->getRemainSeconds(c.seconds, buff->receivedAt + c.elapsed), c.left);
    }
    engine::testing::TestClock::setWallClock(buff->receivedAt + 3);
    EXPECT_EQ(buff->getRemainSeconds(10), 7u);  // 0 stands for now
}
