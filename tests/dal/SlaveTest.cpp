/*
 * Delivers scripted server messages to the slave service and checks the state it keeps and the
 * events it raises. The fixture attaches a recorder to the service's events, and the recorder
 * turns an event into a short text such as "rescue:7". Tests send requests or messages, read the
 * service's fields and compare the recorded texts in order, so a lost, doubled or reordered event
 * fails them too. Small helpers build log records and remember when a delivery began.
 */
#include "dal/Slave.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/ServiceFixture.h"

namespace {

using Names = std::vector<std::string>;

// What the service raises, in order: the event's name and its arguments after colons.
struct Raised {
    void onInfo() { add("info"); }
    void onCages() { add("cages"); }
    void onRescueList() { add("rescues"); }
    void onRescue(std::uint8_t result) { add("rescue", {result}); }
    void onInteractive(std::uint8_t result, entities::CurrencyType currency, std::uint32_t amount) {
        add("interactive", {result, currency, amount});
    }
    void onRelease(std::uint8_t result) { add("release", {result}); }
    void onResist(std::uint8_t result) { add("resist", {result}); }
    void onRansom(std::uint8_t result) { add("ransom", {result}); }
    void onCage(std::uint8_t result) { add("cage", {result}); }
    void onCatch() { add("catch"); }
    void onCollectExp(std::uint8_t result, std::uint32_t experience) { add("exp", {result, experience}); }
    void onLosers() { add("losers"); }
    void onEnemies() { add("enemies"); }
    void onBuyCatch(std::uint8_t result) { add("buyCatch", {result}); }
    void onRecords() { add("records"); }
    void onSeize(std::uint8_t result) { add("seize", {result}); }
    void onBuyResist(std::uint8_t result) { add("buyResist", {result}); }

    // Arguments are widened to 32 bits, so one vector takes results, currencies and amounts alike.
    // An event without arguments leaves just its name, while add("exp", {0, 90000}) stores
    // "exp:0:90000".
    void add(const std::string& name, const std::vector<std::uint32_t>& arguments = {}) {
        std::string text = name;
        for (std::uint32_t argument : arguments) text += ":" + std::to_string(argument);
        names.push_back(text);
    }
    Names names;
};

class SlaveTest : public support::ServiceFixture {
protected:
    // The base set-up runs first, and the service pointer is read after it. A null pointer ends
    // SetUp with a fatal failure, and googletest then skips the test body, so nothing dereferences
    // it. An event without a handler here goes unseen by the comparisons of names.
    void SetUp() override {
        support::ServiceFixture::SetUp();
        slave = dal::gSlave;
        ASSERT_NE(slave, nullptr);
        slave->slaveInfoEvent.attach(shared::bind(&Raised::onInfo, &raised));
        slave->cageUpdateEvent.attach(shared::bind(&Raised::onCages, &raised));
        slave->rescueListEvent.attach(shared::bind(&Raised::onRescueList, &raised));
        slave->rescueEvent.attach(shared::bind(&Raised::onRescue, &raised));
        slave->interactiveEvent.attach(shared::bind(&Raised::onInteractive, &raised));
        slave->releaseEvent.attach(shared::bind(&Raised::onRelease, &raised));
        slave->resistEvent.attach(shared::bind(&Raised::onResist, &raised));
        slave->ransomEvent.attach(shared::bind(&Raised::onRansom, &raised));
        slave->cageEvent.attach(shared::bind(&Raised::onCage, &raised));
        slave->catchEvent.attach(shared::bind(&Raised::onCatch, &raised));
        slave->collectExpEvent.attach(shared::bind(&Raised::onCollectExp, &raised));
        slave->loserListEvent.attach(shared::bind(&Raised::onLosers, &raised));
        slave->enemyListEvent.attach(shared::bind(&Raised::onEnemies, &raised));
        slave->buyCatchEvent.attach(shared::bind(&Raised::onBuyCatch, &raised));
        slave->recordListEvent.attach(shared::bind(&Raised::onRecords, &raised));
        slave->seizeEvent.attach(shared::bind(&Raised::onSeize, &raised));
        slave->buyResistEvent.attach(shared::bind(&Raised::onBuyResist, &raised));
    }

    // Log entries with the given times, oldest first in the body.
    static std::string records(std::uint32_t first, std::uint32_t count) {
        // Covers first up to, but not including, first + count, so records(1000, 40) gives the
        // times 1000 to 1039. uid1 repeats the time, which lets a test tell which entry it holds.
        std::string list;
        for (std::uint32_t time = first; time < first + count; ++time) {
            list += (list.empty() ? "" : ", ") + std::string(R"({"event": 5, "uid1": )") + std::to_string(time) +
                    R"(, "name1": "p", "time": )" + std::to_string(time) + "}";
        }
        return R"({"message": "slave_records", "records": [)" + list + "]}";
    }
    std::vector<std::uint64_t> recordTimes() const {
        std::vector<std::uint64_t> times;
        for (const auto& record : slave->records) times.push_back(record->time);
        return times;
    }

    // Whether the time was taken while the last deliver ran (frames move the clock on).
    bool takenDuringDeliver(std::int64_t time) const { return time >= deliveredFrom && time <= engine::Clock::nowSeconds(); }
    // Notes the clock before the delivery as the lower bound for takenDuringDeliver. After a plain
    // deliver the bound is still that of an earlier timed one, or 0, and the check would accept
    // too much.
    std::vector<std::string> deliverTimed(const std::string& messages) {
        deliveredFrom = engine::Clock::nowSeconds();
        return deliver(messages);
    }

    dal::Slave* slave = nullptr;
    Raised raised;
    std::int64_t deliveredFrom = 0;
};

}  // namespace

// A row holds a label, the call, the request number and the expected body in hex. Multi-byte
// values go out lowest byte first: 0x01020304 becomes 04030201, and 0x0100 as the second argument
// of slaveSeize becomes 00010000, which shows that it is four bytes wide.
TEST_F(SlaveTest, EveryRequestMatchesItsBytesAndGetsItsDefaultAnswer) {
    const auto kind = static_cast<entities::SlaveInteractiveType>(3);
    // The answers raise events as well, and these are compared below. Sixteen calls give fifteen
    // events, because slaveBuyInteractiveTime sends no request and so gets no answer.
    support::expectGoldenRequests(server, {
        {"slaveRescueList", [&] { slave->slaveRescueList(); }, 2202, ""},
        {"slaveRescue", [&] { slave->slaveRescue(0x01020304); }, 2204, "04030201"},
        {"slaveInteractive", [&] { slave->slaveInteractive(9, kind); }, 2206, "09000000 03"},
        {"slaveRelease", [&] { slave->slaveRelease(10); }, 2208, "0A000000"},
        {"slaveResist", [&] { slave->slaveResist(); }, 2210, ""},
        {"slaveRansom", [&] { slave->slaveRansom(); }, 2212, ""},
        {"slaveCage", [&] { slave->slaveCage(5); }, 2213, "05"},
        {"slaveCatch", [&] { slave->slaveCatch(0xA0B0C0D0); }, 2215, "D0C0B0A0"},
        {"slaveCollectExp", [&] { slave->slaveCollectExp(11, entities::SLAVE_EXP_CLEAN); }, 2217, "0B000000 03"},
        {"slaveLoserList", [&] { slave->slaveLoserList(); }, 2219, ""},
        {"slaveEnemyList", [&] { slave->slaveEnemyList(); }, 2221, ""},
        {"slaveBuyInteractiveTime", [&] { slave->slaveBuyInteractiveTime(); }, support::NoRequest, ""},
        {"slaveBuyCatchTime", [&] { slave->slaveBuyCatchTime(); }, 2225, ""},
        {"slaveSeize", [&] { slave->slaveSeize(7, 0x0100); }, 2228, "07000000 00010000"},
        {"slaveBuyResistTime", [&] { slave->slaveBuyResistTime(); }, 2230, ""},
        {"slaveGetCageUpdate", [&] { slave->slaveGetCageUpdate(12); }, 2232, "0C000000"},
    });
    // No capture state: the interaction, the release and the cage are refused (1), the catch too;
    // without diamonds a bought catch is refused as well.
    EXPECT_EQ(raised.names, (Names{"rescues", "rescue:0", "interactive:1:0:0", "release:1", "resist:0", "ransom:0",
                                   "cage:1", "catch", "exp:0:0", "losers", "enemies", "buyCatch:1", "seize:0",
                                   "buyResist:0", "cages"}));
}

// The result 7 differs from the 0 and 1 of the default answers, so an event that carried a fixed
// value instead of the message's would show.
TEST_F(SlaveTest, TheResultRepliesRaiseTheirEventWithTheResult) {
    for (const char* name : {"slave_rescue", "slave_release", "slave_resist", "slave_ransom", "slave_cage",
                             "slave_buy_catch", "slave_seize", "slave_buy_resist"}) {
        deliver(std::string(R"({"message": ")") + name + R"(", "result": 7})");
    }
    EXPECT_EQ(raised.names, (Names{"rescue:7", "release:7", "resist:7", "ransom:7", "cage:7", "buyCatch:7", "seize:7",
                                   "buyResist:7"}));
}

// Identity 2 is read as Master and identity 3 as Captive. Both messages go to the same ownState,
// so the second also shows that held values are overwritten.
TEST_F(SlaveTest, TheOwnStateReadsTheMasterOnlyForASlave) {
    EXPECT_EQ(slave->ownState.identity, entities::SlaveItem::Free);
    // 258 is 0x0102 and 16909060 is 0x01020304: the bytes within a number differ, so a dropped or
    // swapped byte changes the value.
    deliverTimed(R"({"message": "slave_info", "identity": 2, "catches": 3, "bought": 258, "interactions": 4,
                "resists": 5, "value16": 6, "value32": 7, "experience": 16909060})");
    const entities::SlaveItem& own = slave->ownState;
    EXPECT_EQ(own.identity, entities::SlaveItem::Master);
    EXPECT_EQ(own.catchesLeft, 3);
    EXPECT_EQ(own.timesBought, 0x0102);
    EXPECT_EQ(own.interactionsLeft, 4);
    EXPECT_EQ(own.resistsLeft, 5);
    EXPECT_EQ(own.value16, 6);
    EXPECT_EQ(own.value32, 7u);
    EXPECT_EQ(own.experienceToday, 0x01020304u);
    EXPECT_TRUE(takenDuringDeliver(own.receivedAt)) << own.receivedAt;
    // The first message names no master, and the uid stays at 0.
    EXPECT_EQ(own.master.uid, 0u);

    deliver(R"({"message": "slave_info", "identity": 3, "experience": 9, "servitude": 3600, "cooldown": 60,
                "master": {"uid": 77, "nickname": "Ann", "profession": 2, "gender": 1, "level": 300, "guild": "Oaks"}})");
    EXPECT_EQ(own.identity, entities::SlaveItem::Captive);
    EXPECT_EQ(own.master.uid, 77u);
    EXPECT_EQ(own.master.nickname, "Ann");
    EXPECT_EQ(own.master.profession, 2);
    EXPECT_EQ(own.master.gender, 1);
    EXPECT_EQ(own.master.level, 300);
    EXPECT_EQ(own.master.guildName, "Oaks");
    EXPECT_EQ(own.servitudeSeconds, 3600u);
    EXPECT_EQ(own.interactionCooldown, 60u);
    EXPECT_EQ(own.experienceToday, 9u);
    EXPECT_EQ(raised.names, (Names{"info", "info"}));
}

// Position in the list and cageIndex are separate things: an index that fits updates the cage at
// that position, and one past the end adds a single cage, with no fillers for the gap.
TEST_F(SlaveTest, CagesAreUpdatedInPlaceAndAnIndexBeyondTheListAppendsOne) {
    deliverTimed(R"({"message": "slave_cages", "cages": [{"index": 0, "state": 1},
                {"index": 1, "state": 2, "uid": 9, "nickname": "Bob", "level": 12, "guild": "Elms",
                 "servitude": 100, "cooldown": 20, "value16": 3, "experience": 40}]})");
    ASSERT_EQ(slave->cages.size(), 2u);
    const entities::CageItem& held = *slave->cages[1];
    EXPECT_EQ(held.slave.nickname, "Bob");
    EXPECT_EQ(held.slave.guildName, "Elms");
    EXPECT_EQ(held.servitudeSeconds, 100u);
    EXPECT_EQ(held.interactionCooldown, 20u);
    EXPECT_EQ(held.value16, 3);
    EXPECT_EQ(held.experience, 40u);
    EXPECT_TRUE(takenDuringDeliver(held.receivedAt)) << held.receivedAt;
    EXPECT_EQ(slave->cages[0]->receivedAt, 0) << "an empty cage keeps its time";
    EXPECT_EQ(slave->getCageSlaveInfo(9), &held);

    // Index 5 with two cages held goes to position 2 and keeps cageIndex 5; index 1 is updated
    // where it stands.
    deliver(R"({"message": "slave_cages", "cages": [{"index": 5, "state": 2, "uid": 10}, {"index": 1, "state": 1}]})");
    ASSERT_EQ(slave->cages.size(), 3u);
    EXPECT_EQ(slave->cages[2]->cageIndex, 5);
    EXPECT_EQ(slave->cages[2]->slave.uid, 10u);
    EXPECT_EQ(slave->cages[1]->state, 1);
    EXPECT_EQ(slave->cages[1]->slave.uid, 9u) << "the slave fields are read only for an occupied cage";
    // The uid 9 is still stored, so the lookup has to go by the state as well as by the uid.
    EXPECT_EQ(slave->getCageSlaveInfo(9), nullptr) << "the cage is no longer occupied";
    EXPECT_EQ(slave->getCageSlaveInfo(10), slave->cages[2].get());
    EXPECT_EQ(raised.names, (Names{"cages", "cages"}));
}

// The list and its stamp move together. A message whose stamp is equal or lower leaves both as
// they were, yet still raises the event, so a handler must not take the event as proof of new
// entries.
TEST_F(SlaveTest, StampedListsAreReplacedOnlyByANewerStamp) {
    deliver(R"({"message": "slave_rescue_list", "stamp": 4, "rescues": [
                {"captive": {"uid": 1, "nickname": "Cid", "level": 8},
                 "master": {"uid": 2, "nickname": "Dan", "gender": 1, "guild": "Ashes"}}]})");
    ASSERT_EQ(slave->rescues.size(), 1u);
    EXPECT_EQ(slave->rescueStamp, 4u);
    EXPECT_EQ(slave->rescues[0]->captive.nickname, "Cid");
    EXPECT_EQ(slave->rescues[0]->captive.level, 8);
    EXPECT_EQ(slave->rescues[0]->master.uid, 2u);
    EXPECT_EQ(slave->rescues[0]->master.guildName, "Ashes");

    deliver(R"({"message": "slave_rescue_list", "stamp": 4, "short": true})");
    deliver(R"({"message": "slave_rescue_list", "stamp": 3, "short": true})");
    EXPECT_EQ(slave->rescues.size(), 1u) << "the held stamp keeps the old entries";
    EXPECT_EQ(slave->rescueStamp, 4u);

    // The list and stamp are references to the service's own members, so they show the current
    // state after each delivery with no further lookup.
    struct Case {
        const char* message;
        std::vector<std::unique_ptr<entities::UserInfo>>& list;
        const std::uint32_t& stamp;
        const char* event;
    } cases[] = {{"slave_loser_list", slave->losers, slave->loserStamp, "losers"},
                 {"slave_enemy_list", slave->enemies, slave->enemyStamp, "enemies"}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The text stops right after the stamp's key, so each delivery appends the number and the
        // rest of the object.
        const std::string head = std::string(R"({"message": ")") + c.message + R"(", "stamp": )";
        deliver(head + R"(2, "players": [{"uid": 5, "nickname": "Eve", "guild": "Firs", "value": 1}, {"uid": 6}]})");
        ASSERT_EQ(c.list.size(), 2u);
        EXPECT_EQ(c.list[0]->guildName, "Firs");
        EXPECT_EQ(c.list[0]->identity, 1);
        deliver(head + R"(2, "short": true})");
        EXPECT_EQ(c.list.size(), 2u);
        // 3 is newer than the held 2, so even an empty list counts and clears the entries.
        deliver(head + R"(3, "players": []})");
        EXPECT_TRUE(c.list.empty()) << "a newer stamp replaces the list";
        EXPECT_EQ(c.stamp, 3u);
    }
    EXPECT_EQ(raised.names, (Names{"rescues", "rescues", "rescues", "losers", "losers", "losers", "enemies",
                                   "enemies", "enemies"}));
}

// A message that names no other player resets the other uid, name and value, so nothing from an
// earlier catch is held together with a new one.
TEST_F(SlaveTest, ACatchClearsWhatThePreviousContestedCatchLeft) {
    deliver(R"({"message": "slave_catch", "uid": 9, "result": 4, "other_uid": 8, "other_name": "Gus", "other_value": 513})");
    EXPECT_EQ(slave->catchUid, 9u);
    EXPECT_EQ(slave->catchResult, 4);
    EXPECT_EQ(slave->catchOtherUid, 8u);
    EXPECT_EQ(slave->catchOtherName, "Gus");
    EXPECT_EQ(slave->catchOtherValue, 513);

    deliver(R"({"message": "slave_catch", "uid": 10, "result": 3})");
    EXPECT_EQ(slave->catchUid, 10u);
    EXPECT_EQ(slave->catchResult, 3);
    EXPECT_EQ(slave->catchOtherUid, 0u);
    EXPECT_EQ(slave->catchOtherName, "");
    EXPECT_EQ(slave->catchOtherValue, 0);
    EXPECT_EQ(raised.names, (Names{"catch", "catch"}));
}

// A message without a result counts as result 0 and hands its gains on. With another result the
// event still comes, with zeros in place of the gains.
TEST_F(SlaveTest, GainsAreReadOnlyForResultZero) {
    // 70000, like 90000 below, is past the 16-bit limit of 65535, so a narrowed amount would show.
    deliver(R"({"message": "slave_interactive", "currency": 2, "amount": 70000})");
    deliver(R"({"message": "slave_interactive", "result": 2})");
    deliver(R"({"message": "slave_collect_exp", "experience": 90000})");
    deliver(R"({"message": "slave_collect_exp", "result": 1})");
    EXPECT_EQ(raised.names, (Names{"interactive:0:2:70000", "interactive:2:0:0", "exp:0:90000", "exp:1:0"}));
}

// Records arrive oldest first and are held newest first. 40 entries fit under the limit of 45; 10
// more make 50, so the times 1000 to 1004 go and 1005 becomes the last, with 10 new entries and 35
// old ones held.
TEST_F(SlaveTest, TheLogKeepsTheNewest45NewestFirst) {
    deliver(records(1000, 40));
    ASSERT_EQ(slave->records.size(), 40u);
    EXPECT_EQ(slave->records.front()->time, 1039u);
    EXPECT_EQ(slave->records.back()->time, 1000u);

    deliver(records(2000, 10));
    ASSERT_EQ(slave->records.size(), dal::Slave::MaxRecords);
    EXPECT_EQ(slave->records.front()->time, 2009u);
    EXPECT_EQ(slave->records.back()->time, 1005u) << "the 5 oldest are gone";
    const std::vector<std::uint64_t> times = recordTimes();
    // Read from the back the times must not fall, which means newest first from the front.
    EXPECT_TRUE(std::is_sorted(times.rbegin(), times.rend()));

    const entities::SlaveLogItem& newest = *slave->records.front();
    EXPECT_EQ(newest.event, static_cast<entities::SlaveEventType>(5));
    EXPECT_EQ(newest.uid1, 2009u);
    EXPECT_EQ(newest.name1, "p");
    EXPECT_EQ(raised.names, (Names{"records", "records"}));
}

// Shows what a full log does with entries older than those it holds: the arrivals take the places
// of held entries, except for the newest one at the front.
TEST_F(SlaveTest, AFullLogKeepsItsNewestEntryAndOlderArrivalsAreSorted) {
    deliver(R"({"message": "slave_records", "records": [{"event": 9, "uid1": 1, "name1": "a", "role": 2, "uid2": 3,
                "name2": "b", "uid3": 4, "name3": "c", "interaction": 1, "value": 5, "time": 1099511627776}]})");
    const entities::SlaveLogItem& only = *slave->records.front();
    EXPECT_EQ(only.role, static_cast<entities::SlaveType>(2));
    EXPECT_EQ(only.name2, "b");
    EXPECT_EQ(only.uid3, 4u);
    EXPECT_EQ(only.name3, "c");
    EXPECT_EQ(only.interaction, static_cast<entities::SlaveInteractiveType>(1));
    EXPECT_EQ(only.value, 5u);
    EXPECT_EQ(only.time, 1ull << 40) << "all eight bytes of the time";

    // 44 entries with times 500 to 543 join the one held and fill the log to exactly 45, with
    // nothing dropped yet.
    deliver(records(500, 44));
    ASSERT_EQ(slave->records.size(), dal::Slave::MaxRecords);
    // Times 10 to 53 are older than the held ones. These 44 arrivals push out the whole block from
    // 500 to 543, so the log ends as the front entry followed by 53 down to 10. The log is
    // therefore not simply the 45 latest times received.
    deliver(records(10, 44));
    ASSERT_EQ(slave->records.size(), dal::Slave::MaxRecords);
    EXPECT_EQ(slave->records.front()->time, 1ull << 40) << "the newest held entry is never dropped";
    EXPECT_EQ(slave->records[1]->time, 53u) << "older arrivals follow it, newest first";
    EXPECT_EQ(slave->records.back()->time, 10u);
}
