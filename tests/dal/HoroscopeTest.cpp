/*
 * Checks the horoscope service from both sides: the bytes its calls send, and the state and events
 * that follow from messages the test server delivers. The fixture attaches a recorder to the
 * service's events, so a test delivers JSON, reads the service's fields and maps, and compares the
 * recorded names in order. Messages within one test build on each other, so moving one changes
 * what the later checks see. Stones are kept by position in the bag map, where 10 is the first
 * position that uses up a bag slot, and by key in the pool.
 */
#include "dal/Horoscope.h"

#include <string>
#include <vector>

#include "entities/HoroscopeTpl.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/ServiceFixture.h"

namespace {

// Flattens each event into a string so that one vector comparison checks kind, arguments and order
// together: "pick:1@2" is a pick with result 1 for key 2.
struct Raised {
    void onProp() { names.push_back("prop"); }
    void onPool() { names.push_back("pool"); }
    void onPropEarly() { names.push_back("propEarly"); }
    void onBag() { names.push_back("bag"); }
    void onPick(std::uint8_t result, std::uint16_t key) {
        names.push_back("pick:" + std::to_string(result) + "@" + std::to_string(key));
    }
    void onSell(std::uint8_t result, std::uint16_t key) {
        names.push_back("sell:" + std::to_string(result) + "@" + std::to_string(key));
    }
    std::vector<std::string> names;
};

// Stone templates: 1 of quality 1, 2 and 3 of quality 2, 4 of quality 3.
class HoroscopeTest : public support::ServiceFixture {
protected:
    // The base set-up has to run first, because the service pointer is read and checked right
    // after it. A null pointer ends the set-up here, and googletest then skips the test body.
    void SetUp() override {
        support::ServiceFixture::SetUp();
        horoscope = dal::gHoroscope;
        ASSERT_NE(horoscope, nullptr);
        horoscope->propUpdateEvent.attach(shared::bind(&Raised::onProp, &raised));
        horoscope->poolUpdateEvent.attach(shared::bind(&Raised::onPool, &raised));
        horoscope->propUpdateEarlyEvent.attach(shared::bind(&Raised::onPropEarly, &raised));
        horoscope->bagUpdateEvent.attach(shared::bind(&Raised::onBag, &raised));
        horoscope->pickResultEvent.attach(shared::bind(&Raised::onPick, &raised));
        horoscope->sellResultEvent.attach(shared::bind(&Raised::onSell, &raised));
    }
    dal::Horoscope* horoscope = nullptr;
    // The attached handlers hold this object's address, so it must stay in place for as long as
    // events can be raised.
    Raised raised;
};

using Names = std::vector<std::string>;

// Builds the inside of a JSON array, without the brackets: bagStones(26, 3) gives positions 26, 27
// and 28. The separator is added only once there is text before it, and a count of 0 gives an
// empty string.
std::string bagStones(int first, int count) {
    std::string stones;
    for (int position = first; position < first + count; ++position)
        stones += (stones.empty() ? "" : ", ") + std::string(R"({"position": )") + std::to_string(position) + "}";
    return stones;
}

}  // namespace

// Keys travel as two bytes, low byte first, so 0x0203 is expected as 03 02. The one-key fusion
// place and the lock flag take a single byte each. The arguments with two different bytes are
// there to show a swapped order.
TEST_F(HoroscopeTest, RequestsMatchTheirWireLayout) {
    support::expectGoldenRequests(server, {
        {"horoscopeBuy", [&] { horoscope->horoscopeBuy(0x0203); }, 1502, "0302"},
        {"horoscopeDo", [&] { horoscope->horoscopeDo(); }, 1503, ""},
        {"horoscopeFusion", [&] { horoscope->horoscopeFusion(10, 0x0B01); }, 1504, "0A00 010B"},
        {"horoscopePick", [&] { horoscope->horoscopePick(7); }, 1505, "0700"},
        {"horoscopeSell", [&] { horoscope->horoscopeSell(0x0100); }, 1507, "0001"},
        {"HoroscopeMove", [&] { horoscope->HoroscopeMove(12, 3); }, 1509, "0C00 0300"},
        {"horoscopeOneKeyDo", [&] { horoscope->horoscopeOneKeyDo(); }, 1510, ""},
        {"horoscopeOneKeyFusion in the bag", [&] { horoscope->horoscopeOneKeyFusion(0); }, 1511, "00"},
        {"horoscopeOneKeyFusion in the pool", [&] { horoscope->horoscopeOneKeyFusion(1); }, 1511, "01"},
        {"horoscopeOneKeyPick", [&] { horoscope->horoscopeOneKeyPick(); }, 1512, ""},
        {"horoscopeOneKeySell", [&] { horoscope->horoscopeOneKeySell(); }, 1513, ""},
        {"horoscopeSetLock", [&] { horoscope->horoscopeSetLock(0x0110, true); }, 1515, "1001 01"},
        {"horoscopeSetLock unlocking", [&] { horoscope->horoscopeSetLock(3, false); }, 1515, "0300 00"},
    });
}

TEST_F(HoroscopeTest, PropsRaiseTheEarlyEventFirst) {
    // Before a bag message arrives, all 16 slots count as free.
    EXPECT_EQ(horoscope->freeBagSlots, 16);
    deliver(R"({"message": "horoscope_props", "integral": 70000, "stage": 3, "free": 2})");
    // 70000 does not fit in 16 bits, so a field or read that is too narrow would show up as 4464.
    EXPECT_EQ(horoscope->integral, 70000u);
    EXPECT_EQ(horoscope->stage, 3);
    EXPECT_EQ(horoscope->freeTimes, 2);
    EXPECT_EQ(raised.names, (Names{"propEarly", "prop"}));
}

TEST_F(HoroscopeTest, BagStonesReplaceAndLeaveAndCountTheFreeSlots) {
    // The cases run in sequence on the same bag. Position 10 alone takes a slot in the first, 16 -
    // 1 = 15. Positions 10 to 25 then fill all 16. Removing 10 and 11 frees two, while 0 is
    // outside the slots and 99 is not held. Adding 26 to 28 makes 14 + 3 = 17 stones, and the
    // count stays at 0 instead of going negative.
    const struct {
        std::string update;
        int freeSlots;
    } cases[] = {
        {R"("stones": [{"position": 0}, {"position": 9}, {"position": 10}])", 15},
        {R"("stones": [)" + bagStones(10, 16) + "]", 0},
        {R"("removed": [10, 11, 0, 99])", 2},
        // 17 stones past the worn ones: a server fault, none free
        {R"("stones": [)" + bagStones(26, 3) + "]", 0},
    };
    for (const auto& c : cases) {
        deliver(R"({"message": "horoscope_bag", )" + c.update + "}");
        EXPECT_EQ(horoscope->freeBagSlots, c.freeSlots) << c.update;
    }
    EXPECT_EQ(horoscope->bag.count(0), 0u);
    EXPECT_EQ(horoscope->bag.count(9), 1u);
    EXPECT_EQ(raised.names, (Names{"bag", "bag", "bag", "bag"}));

    // Position 12 is still held from the cases above, so this replaces that stone. Template 77 is
    // unknown: the stone is kept with a null template, and its other values are still read.
    deliver(R"({"message": "horoscope_bag", "stones": [{"position": 12, "tplid": 77, "level": 4, "experience": 70000, "locked": 1},
        {"position": 13, "locked": 2}]})");
    const dal::Horoscope::BagStone& unknown = *horoscope->bag.at(12);
    EXPECT_EQ(unknown.tpl, nullptr);
    EXPECT_EQ(unknown.level, 4);
    EXPECT_EQ(unknown.experience, 70000u);
    EXPECT_TRUE(unknown.locked);
    EXPECT_FALSE(horoscope->bag.at(13)->locked);  // only 1 locks
    EXPECT_EQ(horoscope->bag.at(13)->tpl->tplid, 1);
}

TEST_F(HoroscopeTest, TheSumLeavesOutPositionNineAndTheBag) {
    deliver(R"({"message": "horoscope_bag", "stones": [{"position": 0, "tplid": 4, "level": 5},
        {"position": 8, "tplid": 2, "level": 3}, {"position": 9, "tplid": 4, "level": 5},
        {"position": 10, "tplid": 4, "level": 5}, {"position": 3, "tplid": 77, "level": 9}]})");
    // The expected value is quality times quality times level for each counted stone: 45 for
    // template 4 at level 5 and 12 for template 2 at level 3, 57 in all. Position 3 adds nothing
    // because template 77 is unknown.
    EXPECT_EQ(horoscope->getSum(), 3u * 3 * 5 + 2 * 2 * 3);
}

TEST_F(HoroscopeTest, APoolStoneLeavesOnlyOnSuccess) {
    deliver(R"({"message": "horoscope_pool", "stones": [{"key": 1, "tplid": 1}, {"key": 2, "tplid": 3, "value": 9},
        {"key": 3, "tplid": 2}, {"key": 4, "tplid": 77}]})");
    ASSERT_EQ(horoscope->pool.size(), 4u);
    EXPECT_EQ(horoscope->pool.at(2)->value, 9u);
    EXPECT_EQ(horoscope->pool.at(4)->tpl, nullptr);
    // A result other than 0 leaves the stone in the pool, yet the event is still raised with that
    // result. Selling follows the same rule below.
    deliver(R"({"message": "horoscope_pick", "result": 1, "key": 1})");
    EXPECT_EQ(horoscope->pool.count(1), 1u);
    deliver(R"({"message": "horoscope_pick", "result": 0, "key": 1})");
    EXPECT_EQ(horoscope->pool.count(1), 0u);
    deliver(R"({"message": "horoscope_sell", "result": 2, "key": 2})");
    EXPECT_EQ(horoscope->pool.count(2), 1u);
    deliver(R"({"message": "horoscope_sell", "result": 0, "key": 2})");
    EXPECT_EQ(horoscope->pool.size(), 2u);
    // A pool message replaces the whole pool: keys 3 and 4 were still held and are gone
    // afterwards.
    deliver(R"({"message": "horoscope_pool", "stones": [{"key": 9}]})");
    ASSERT_EQ(horoscope->pool.size(), 1u);
    EXPECT_EQ(horoscope->pool.count(9), 1u);
    EXPECT_EQ(raised.names, (Names{"pool", "pick:1@1", "pick:0@1", "sell:2@2", "sell:0@2", "pool"}));
}
