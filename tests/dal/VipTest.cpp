/*
 * Tests the VIP state, its privileges and the lottery wheel. Messages pushed by the scripted
 * server update dal::gVip, and the active flag and end time are also held by dal::gCharacter, so
 * the tests check that the two agree. Raised notes which events follow. The request test pins the
 * bytes sent, and the last test runs purchases and a draw through the server's real answers.
 */
#include "dal/Vip.h"

#include <string>
#include <vector>

#include "dal/Character.h"
#include "engine/Clock.h"
#include "entities/TemplateLoader.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/ServiceFixture.h"

namespace {

struct Raised {
    void onVip() { names.push_back("vip"); }
    void onLottery() { names.push_back("lottery"); }
    std::vector<std::string> names;
};

using Names = std::vector<std::string>;

// A character of VIP level 1 whose VIP period has not started.
class VipTest : public support::ServiceFixture {
protected:
    // Diamonds for a card and three tickets for the first two draws of a cycle.
    std::string character() const override { return R"({"vip_level": 1, "diamonds": 3000})"; }
    std::string startState() const override { return R"({"bag": [{"tplid": 102, "grid": 20, "uid": 5, "count": 3}]})"; }
    void SetUp() override {
        // The base set-up logs in and has to come before dal::gVip is read.
        support::ServiceFixture::SetUp();
        vip = dal::gVip;
        ASSERT_NE(vip, nullptr);
        vip->vipUpdateEvent.attach(shared::bind(&Raised::onVip, &raised));
        vip->lotteryUpdateEvent.attach(shared::bind(&Raised::onLottery, &raised));
    }
    // The lottery ids on the wheel, 0 for an empty slot or an id without a template.
    std::vector<std::uint32_t> wheelIds() const {
        std::vector<std::uint32_t> ids;
        // The wheel holds pointers that may be null, so they are turned into plain ids that can be
        // compared and printed.
        for (const entities::VipLotteryTpl* lottery : vip->wheel) ids.push_back(lottery ? lottery->id : 0);
        return ids;
    }
    std::vector<std::uint32_t> resultIds() const {
        std::vector<std::uint32_t> ids;
        for (const entities::VipLotteryTpl* lottery : vip->lotteryResults) ids.push_back(lottery ? lottery->id : 0);
        return ids;
    }

    dal::Vip* vip = nullptr;
    Raised raised;
};

// The same character with its VIP state pushed after the login-ready notice.
class VipAtLoginTest : public VipTest {
protected:
    // Replaces the base class's bag, so this character logs in without the tickets.
    std::string startState() const override { return R"({"vip": {"kind": 3, "seconds": 7200, "weekly": 1767300000}})"; }
};

using Ids = std::vector<std::uint32_t>;

}  // namespace

TEST_F(VipTest, EveryRequestMatchesItsBytes) {
    // The body starts with the kind and the way, one byte each. Way 2 adds the number as four
    // bytes, lowest first; way 3 adds the text behind a 16-bit length, so "ab" becomes 0200 6162.
    // The argument a way does not use is left out, and an unknown way sends just the two bytes.
    support::expectGoldenRequests(server, {
        {"vipOpen way 1", [&] { vip->vipOpen(2, 1, 0, ""); }, 2401, "02 01"},
        {"vipOpen way 2", [&] { vip->vipOpen(2, 2, 0x01020304, "ignored"); }, 2401, "02 02 04030201"},
        {"vipOpen way 3", [&] { vip->vipOpen(1, 3, 7, "ab"); }, 2401, "01 03 0200 6162"},
        {"vipOpen another way", [&] { vip->vipOpen(1, 9, 7, "ab"); }, 2401, "01 09"},
        {"vipDrawWeekly", [&] { vip->vipDrawWeekly(); }, 2402, ""},
        {"vipLotteryOpen", [&] { vip->vipLotteryOpen(); }, 2404, ""},
        {"vipLotteryOpenUp", [&] { vip->vipLotteryOpenUp(); }, 2405, ""},
        {"vipLotteryReset", [&] { vip->vipLotteryReset(); }, 2406, ""},
    });
}

TEST_F(VipAtLoginTest, TheFirstSessionGetsTheVipState) {
    EXPECT_EQ(vip->vipKind, 3);
    EXPECT_EQ(vip->weeklyTime, 1767300000);
    EXPECT_TRUE(dal::gCharacter->selfInfo.vipActive);
    EXPECT_EQ(vip->vipEndTime, dal::gCharacter->selfInfo.vipEndTime);
    // The message gives the seconds left, which the client turns into an end time. The tolerance
    // of 5 allows for time passing during the login.
    EXPECT_NEAR(static_cast<double>(vip->vipEndTime), static_cast<double>(Now + 7200), 5);
}

TEST_F(VipTest, AVipInfoGoesThroughTheCharacter) {
    deliver(R"({"message": "vip_info", "kind": 2, "seconds": 600, "weekly": 99})");
    EXPECT_EQ(raised.names, Names{"vip"});
    EXPECT_EQ(vip->vipKind, 2);
    EXPECT_EQ(vip->weeklyTime, 99);
    // Exact, because both sides use the client's own clock.
    EXPECT_EQ(vip->vipEndTime, engine::Clock::nowSeconds() + 600);
    EXPECT_EQ(vip->vipEndTime, dal::gCharacter->selfInfo.vipEndTime);
    // A negative remaining time counts as ended, so the flag set by the first message is cleared.
    deliver(R"({"message": "vip_info", "seconds": -5})");
    EXPECT_FALSE(dal::gCharacter->selfInfo.vipActive);
}

TEST_F(VipTest, PrivilegesNeedTheVipFlagAndTheLevelsRow) {
    // The cases build on one another: those with no messages rely on the VIP period started by the
    // second case, and the level stays as last delivered. Reordering them changes the results.
    // Privilege 1 gives 2 at level 1 and 4 at level 2, but 0 whenever VIP is inactive or the level
    // has no row.
    struct Case {
        const char* name;
        std::string before;  // messages delivered first
        std::uint32_t privilege;
        std::uint32_t expected;
    } cases[] = {
        {"level 1 without VIP", "", 1, 0},
        {"level 1 with VIP", R"({"message": "vip_info", "seconds": 3600})", 1, 2},
        {"its second pair", "", 16, 1},
        {"a privilege the row lacks", "", 5, 0},
        {"level 2", R"({"message": "vip_level", "vip_level": 2})", 1, 4},
        {"level 10 has no row", R"({"message": "vip_level", "vip_level": 10})", 1, 0},
        {"level 2 once the VIP ended", R"({"message": "vip_level", "vip_level": 2}, {"message": "vip_info"})", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.before.empty()) deliver(c.before);
        EXPECT_EQ(vip->getPrivilege(static_cast<entities::VipPrivilegeType>(c.privilege)), c.expected);
    }
}

TEST_F(VipTest, AWheelOfTwentyIdsKeepsEighteen) {
    std::string ids;
    // Cycles through three ids, starting 2, 3, 1, because id 1 gives 1 % 3 + 1 = 2.
    for (int id = 1; id <= 20; ++id) ids += (id > 1 ? ", " : "") + std::to_string(id % 3 + 1);
    // The results follow the wheel in the message, so the two surplus ids must still be read past;
    // otherwise they would be taken for the start of the results.
    deliver(R"({"message": "vip_lottery", "state": 1, "wheel": [)" + ids + R"(], "results": [1]})");
    Ids expected;
    for (int id = 1; id <= 18; ++id) expected.push_back(id % 3 + 1 == 3 ? 0 : id % 3 + 1);  // 3 has no item
    EXPECT_EQ(wheelIds(), expected);
    EXPECT_EQ(vip->lotteryState, 1);
    EXPECT_EQ(resultIds(), Ids{1});
    EXPECT_EQ(raised.names, Names{"lottery"});
}

TEST_F(VipTest, ResultsAccumulateUntilStateZero) {
    struct Case {
        int state;
        std::string results;
        Ids expected;
    } cases[] = {{1, "1", {1}}, {2, "2, 3, 77", {1, 2, 0, 0}}, {0, "2", {2}}, {0, "", {}}};
    // The list carries over between cases. State 2 appends to the 1 already there, with 0 for the
    // ids that have no usable template (3 and 77). State 0 empties the list before adding its own
    // results, leaving just 2, then nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        deliver(R"({"message": "vip_lottery", "state": )" + std::to_string(c.state) + R"(, "wheel": [2], "results": [)" +
                c.results + "]}");
        EXPECT_EQ(resultIds(), c.expected);
    }
    EXPECT_EQ(wheelIds()[0], 2u);
}

TEST_F(VipTest, AShortWheelLeavesTheLaterSlots) {
    deliver(R"({"message": "vip_lottery", "state": 1, "wheel": [1, 1, 1]})");
    // Only the first slot is overwritten: the second keeps its 1 from the message before, and the
    // fourth was never filled.
    deliver(R"({"message": "vip_lottery", "state": 1, "wheel": [2]})");
    EXPECT_EQ((Ids{wheelIds()[0], wheelIds()[1], wheelIds()[3]}), (Ids{2, 1, 0}));
}

TEST_F(VipTest, ACutLotteryReplyChangesNothing) {
    // The raw message announces two results but brings one. Its state 0 would clear the results
    // and its wheel would put 2 in the first slot, so the unchanged values below show that nothing
    // is applied until the whole message has been read.
    deliver(R"({"message": "vip_lottery", "state": 1, "wheel": [1], "results": [1]},
               {"opcode": 2403, "body": [["u8", 0], ["u16", 1], ["u32", 2], ["u16", 2], ["u32", 2]]})");
    EXPECT_EQ(vip->lotteryState, 1);
    EXPECT_EQ(wheelIds()[0], 1u);
    EXPECT_EQ(resultIds(), Ids{1});
}

TEST_F(VipTest, TheServerAnswersPurchasesAndTheLottery) {
    // Way 1 is paid with the diamonds that character() grants.
    vip->vipOpen(3, 1, 0, "");
    ASSERT_TRUE(server.runUntil([&] { return vip->vipKind == 3; }));
    EXPECT_TRUE(dal::gCharacter->selfInfo.vipActive);
    vip->vipDrawWeekly();
    // The weekly time is still 0 here, since this login brings no VIP state, so a change marks the
    // answer.
    ASSERT_TRUE(server.runUntil([&] { return vip->weeklyTime != 0; }));
    vip->vipLotteryOpenUp();
    // Waiting for results is enough, as the state and the wheel arrive in the same message.
    ASSERT_TRUE(server.runUntil([&] { return !vip->lotteryResults.empty(); }));
    EXPECT_EQ(vip->lotteryState, 2);
    EXPECT_EQ((Ids{wheelIds()[0], wheelIds()[1], wheelIds()[2]}), (Ids{1, 2, 0}));
}
