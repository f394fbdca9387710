/*
 * Checks how the market service takes goods lists and how it pairs purchases with their answers,
 * against a scripted server. An answer carries a result but no purchase id, so the service matches
 * answers to waiting callbacks by the order of sending. Most tests therefore disturb that order
 * with a dropped, late, stray or unsent purchase and check that the next purchase still gets its
 * own result. An "on" command scripts the reply to the next request of an opcode; later requests
 * get the server's usual reply again.
 */
#include "dal/Market.h"

#include <functional>
#include <string>
#include <vector>

#include "dal/AccountInstance.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "entities/ItemTpl.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"

namespace {

// callbacks is filled by the callback handed to buy(), answers by the service's buyEvent, so a
// test can compare the two routes.
struct Results {
    void onCallback(dal::Market::RC_buy result) { callbacks.push_back(result); }
    void onAnswer(dal::Market::RC_buy result) { answers.push_back(result); }
    void onUpdate() { ++updates; }
    std::vector<dal::Market::RC_buy> callbacks, answers;
    int updates = 0;
};

using Codes = std::vector<dal::Market::RC_buy>;

class MarketTest : public support::ServiceFixture {
protected:
    // The wallet tests count down from these 1000 diamonds.
    std::string character() const override { return R"({"diamonds": 1000})"; }
    void SetUp() override {
        support::ServiceFixture::SetUp();
        market = dal::gMarket;
        ASSERT_NE(market, nullptr);
        // Only the update event is attached for every test. buyEvent is left to the test that
        // needs it, so answers stays empty elsewhere.
        market->marketUpdateEvent.attach(shared::bind(&Results::onUpdate, &results));
    }
    // Each call binds the same Results, so the results of several purchases land in one list in
    // the order they were answered.
    dal::Market::BuyCallback callback() { return shared::bind(&Results::onCallback, &results); }
    // A new session that has not connected yet; logIn() connects it.
    void startUnconnected() {
        // Tests go through dal::gMarket after this call, because the market member still holds the
        // pointer taken in SetUp.
        dal::FrontServer::destroyInstance();
        dal::AccountInstance::destroyInstance();
        ASSERT_NE(dal::FrontServer::getInstance(), nullptr);
    }
    // "<tplid>@<tab>" of each goods line of a tab.
    std::vector<std::string> tab(std::size_t index) const {
        // getPageData() gives null before the first list and for an index past the last page, so
        // call this only for a page that exists. The number after the @ is the goods' own tab,
        // which is one less than its page, except on page 0, where goods of several tabs meet.
        std::vector<std::string> lines;
        for (const entities::MarketGoodsInfo& goods : *market->getPageData(index))
            lines.push_back(std::to_string(goods.item->tplid) + "@" + std::to_string(goods.tab));
        return lines;
    }
    // Waits for the count to rise above its value at the start, so earlier updates do not end the
    // wait. A failed ASSERT leaves only this helper, and the calling test goes on.
    void fetch() {
        const int before = results.updates;
        market->tryFetch();
        ASSERT_TRUE(server.runUntil([&] { return results.updates > before; }));
    }

    dal::Market* market = nullptr;
    Results results;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(MarketTest, EveryRequestMatchesItsBytes) {
    // A fetch sends the stamp held in two bytes, 0 before any list. A purchase sends a two-byte
    // number of goods, then four bytes each for id and count, low byte first: 2001 is 0x07D1 and
    // becomes D1070000. The count 0x10000 would be lost in 16 bits.
    support::expectGoldenRequests(server, {
        {"tryFetch before any list", [&] { market->tryFetch(); }, 1300, "0000"},
        {"buy of one goods", [&] { market->buy(2001, 3, callback()); }, 1400, "0100 D1070000 03000000"},
        {"buy of three goods", [&] { market->buy({{2001, 1}, {2301, 10}, {0xA1B2C3D4, 0x10000}}, callback()); }, 1400,
         "0300 D1070000 01000000 FD080000 0A000000 D4C3B2A1 00000100"},
        {"buyGold", [&] { market->buyGold(); }, 1402, ""},
        {"buySoul", [&] { market->buySoul(); }, 1403, ""},
    });
}

TEST_F(MarketTest, FeaturedGoodsAppearInTheirTabAndInTabZero) {
    EXPECT_EQ(market->getPageData(0), nullptr) << "nothing before the first list";
    fetch();
    EXPECT_EQ(market->stamp, 3);
    // The server's five tabs become pages 1 to 5, with the featured goods gathered in page 0
    // before them.
    ASSERT_EQ(market->tabs.size(), 6u);
    EXPECT_EQ(tab(0), (Lines{"2001@0", "2301@1", "103@3", "2003@4"})) << "flags 4 and 6";
    EXPECT_EQ(tab(1), (Lines{"2001@0", "2101@0"}));
    EXPECT_EQ(tab(2), Lines{"2301@1"}) << "goods without a template are left out";
    EXPECT_TRUE(support::logged("market: goods 9999 without an item template, skipped"));
    EXPECT_EQ(tab(4), (Lines{"103@3", "2002@3"})) << "the first VIP page";
    EXPECT_EQ(market->getPageData(6), nullptr);
    const entities::MarketGoodsInfo& card = market->tabs[2][0];
    EXPECT_EQ(card.flags, 6);
    EXPECT_EQ(card.buyLimit, 3);
    EXPECT_EQ(card.price, 8u);
    // The stamp 3 from the list goes back with the next fetch, as 0300.
    support::expectGoldenRequests(server, {{"tryFetch with the stamp held", [&] { market->tryFetch(); }, 1300, "0300"}});
}

TEST_F(MarketTest, EachListReplacesTheGoodsAndTheStampWhole) {
    fetch();
    // One tab gives two pages, since page 0 is made even when nothing is featured.
    deliver(R"({"message": "market_goods", "stamp": 1, "tabs": [[[2101, 0, 0, 1]]]})");
    EXPECT_EQ(market->stamp, 1) << "an older stamp is taken as it is";
    ASSERT_EQ(market->tabs.size(), 2u);
    EXPECT_TRUE(tab(0).empty());
    EXPECT_EQ(tab(1), Lines{"2101@0"});
    // A list without tabs leaves just the empty page 0; the old goods do not linger.
    deliver(R"({"message": "market_goods", "stamp": 9})");
    EXPECT_EQ(market->tabs.size(), 1u);
    // One update from fetch() and one for each of the two delivered lists.
    EXPECT_EQ(results.updates, 3);
}

TEST_F(MarketTest, ACutListKeepsTheGoodsHeld) {
    fetch();
    // The body announces stamp 8 and a tab of two goods but ends after the first. Nothing of it
    // may be applied, neither the stamp nor the one complete line, and no update is raised.
    deliver(R"({"opcode": 1301, "body": [["u16", 8], ["u16", 1], ["u16", 2], ["u32", 2001], ["u8", 0], ["u16", 0],
               ["u32", 1]]})");
    EXPECT_EQ(market->stamp, 3);
    EXPECT_EQ(tab(1), (Lines{"2001@0", "2101@0"}));
    EXPECT_EQ(results.updates, 1);
}

// Mend: each purchase keeps its own callback, answered in the order the purchases were sent.
TEST_F(MarketTest, EachPurchaseGetsItsOwnAnswer) {
    market->buyEvent.attach(shared::bind(&Results::onAnswer, &results));
    // Only the first purchase meets this reply, so the two results differ and a swapped pairing
    // would show.
    server.command(R"({"cmd": "on", "opcode": 1400, "packets": [{"message": "market_buy_result", "result": 1}]})");
    market->buy(2001, 1, callback());
    market->buy(2101, 1, callback());
    ASSERT_TRUE(server.runUntil([&] { return results.answers.size() == 2; }));
    EXPECT_EQ(results.answers, (Codes{dal::Market::RC_BUY_OVER_LIMIT, dal::Market::RC_BUY_OK}));
    EXPECT_EQ(results.callbacks, results.answers);
}

// A purchase whose window went away still takes its answer: the next purchase gets its own.
TEST_F(MarketTest, AnEmptyCallbackStillTakesItsAnswer) {
    // Result 3 belongs to the purchase with the empty callback. If that purchase were not queued,
    // the second callback would receive the 3.
    server.command(R"({"cmd": "on", "opcode": 1400, "packets": [{"message": "market_buy_result", "result": 3}]})");
    market->buy(2001, 1, dal::Market::BuyCallback());
    market->buy(2101, 1, callback());
    ASSERT_TRUE(server.runUntil([&] { return !results.callbacks.empty(); }));
    EXPECT_EQ(results.callbacks, Codes{dal::Market::RC_BUY_OK});
}

TEST_F(MarketTest, AnAnswerWithoutAPurchaseIsLogged) {
    deliver(R"({"message": "market_buy_result", "result": 2})");
    EXPECT_TRUE(support::logged("market: purchase result 2 without a purchase"));
    market->buy(2001, 1, callback());
    ASSERT_TRUE(server.runUntil([&] { return !results.callbacks.empty(); }));
    EXPECT_EQ(results.callbacks, Codes{dal::Market::RC_BUY_OK}) << "the stray answer is not kept for later";
}

// The account's council 2 and barrack 1, five purchases a day of each, three of gold and all of
// soul left: the first gold purchase costs 50 + 2 x 10 diamonds, the first soul one 50.
class ResourcePurchaseTest : public MarketTest {
protected:
    std::string startState() const override {
        return R"({"buildings": [{"type": 0, "level": 2}, {"type": 1, "level": 1}],
                   "cooldowns": [{"kind": 10, "count": 3, "limit": 5}, {"kind": 11, "count": 5, "limit": 5}]})";
    }
};

TEST_F(ResourcePurchaseTest, GoldAndSoulPurchasesAreAnsweredWithTheWallet) {
    market->buyGold();
    // buyGold() takes no callback, so the wallet itself is the signal; a wrong amount shows up as
    // a failed wait.
    ASSERT_TRUE(server.runUntil([] { return dal::gCharacter->wallet.gold == 2 * 3200 + 11600; }));
    EXPECT_EQ(dal::gCharacter->wallet.diamonds, 1000u - 70);
    market->buySoul();
    ASSERT_TRUE(server.runUntil([] { return dal::gCharacter->wallet.soul == 1500; }));
    EXPECT_EQ(dal::gCharacter->wallet.diamonds, 1000u - 70 - 50);
}

TEST_F(MarketTest, APurchaseThatCannotBeSentQueuesNoCallback) {
    startUnconnected();
    // The refusal must also leave the queue untouched, or the answer delivered after the login
    // would reach this callback.
    EXPECT_FALSE(dal::gMarket->buy(2001, 1, callback()));
    EXPECT_TRUE(support::logged("market: purchase not sent, no connection"));
    logIn();
    deliver(R"({"message": "market_buy_result"})");
    EXPECT_TRUE(support::logged("market: purchase result 0 without a purchase"));
    EXPECT_TRUE(results.callbacks.empty());
}

// The server drops the first purchase: the fetch sent before the second one is answered first.
TEST_F(MarketTest, APurchaseTheServerDropsEndsBeforeTheNextOneIsAnswered) {
    // A fetch made without a connection gets no answer. Counting it as outstanding would put the
    // matching of later fetch answers off by one, which the second row would reveal.
    struct Case {
        const char* before;
        std::function<void()> prepare;
    } cases[] = {
        {"nothing", [] {}},
        {"a fetch made without a connection",
         [&] {
             startUnconnected();
             dal::gMarket->tryFetch();
             logIn();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        c.prepare();
        // An empty packet list makes the server stay silent on the first purchase; the second gets
        // the usual reply.
        server.command(R"({"cmd": "on", "opcode": 1400, "packets": []})");
        Results first, second;
        ASSERT_TRUE(dal::gMarket->buy(2001, 1, shared::bind(&Results::onCallback, &first)));
        ASSERT_TRUE(dal::gMarket->buy(2101, 1, shared::bind(&Results::onCallback, &second)));
        ASSERT_TRUE(server.runUntil([&] { return !second.callbacks.empty(); }));
        // There is no separate wait for the first purchase: it must already have ended when the
        // second is answered.
        EXPECT_EQ(first.callbacks, Codes{dal::Market::RC_BUY_NO_ANSWER});
        EXPECT_EQ(second.callbacks, Codes{dal::Market::RC_BUY_OK});
    }
}

// Neither the purchase nor the fetch sent at its time-out is answered in time.
TEST_F(MarketTest, AnUnansweredPurchaseTimesOutAndItsLateAnswerIsDropped) {
    // Shortened so the test does not sit through the normal time-out.
    market->buyAnswerTimeout = 0.2f;
    server.command(R"({"cmd": "on", "opcode": 1400, "packets": []})");
    server.command(R"({"cmd": "on", "opcode": 1300, "packets": []})");
    ASSERT_TRUE(market->buy(2001, 1, callback()));
    ASSERT_TRUE(server.runUntil([&] { return !results.callbacks.empty(); }));
    EXPECT_EQ(results.callbacks, Codes{dal::Market::RC_BUY_NO_ANSWER});
    EXPECT_TRUE(support::loggedStartingWith("market: purchase unanswered after "));
    // The late answer arrives with no purchase waiting, but is told apart from a stray one and
    // logged as late. It must not go to the purchase that follows.
    deliver(R"({"message": "market_buy_result"})");
    EXPECT_TRUE(support::logged("market: late purchase result 0 dropped"));
    ASSERT_TRUE(market->buy(2101, 1, callback()));
    ASSERT_TRUE(server.runUntil([&] { return results.callbacks.size() == 2; }));
    EXPECT_EQ(results.callbacks.back(), dal::Market::RC_BUY_OK);
}

TEST_F(MarketTest, APurchaseWaitingWhenTheConnectionDropsEnds) {
    // Silence on this opcode keeps the purchase waiting until the connection closes, so the
    // closing is what ends it.
    server.command(R"({"cmd": "on", "opcode": 1400, "packets": []})");
    ASSERT_TRUE(market->buy(2001, 1, callback()));
    server.command(R"({"cmd": "close"})");
    ASSERT_TRUE(server.runUntil([&] { return !results.callbacks.empty(); }));
    EXPECT_EQ(results.callbacks, Codes{dal::Market::RC_BUY_NO_ANSWER});
}
