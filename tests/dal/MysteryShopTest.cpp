/*
 * Exercises dal::gMysteryShop: the bytes of its requests, and how its replies change the offer,
 * the counters and the list of lucky players. The fixture binds the shop's four events to one
 * recorder, which turns each into a short string, so a test can compare which events came, in what
 * order and with which values. Replies come either from the server answering a real request,
 * awaited with runUntil, or from a message given to deliver.
 */
#include "dal/MysteryShop.h"

#include <string>
#include <vector>

#include "entities/TemplateLoader.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/ServiceFixture.h"

namespace {

// What the shop raised: "buy:<result>:<value>", "refresh:<result>:<value>", "info", "lucky:<type>:<player>".
struct Raised {
    void onBuy(std::uint8_t result, std::uint32_t value) { add("buy", result, value); }
    void onRefresh(std::uint8_t result, std::uint32_t value) { add("refresh", result, value); }
    void onInfo() { names.push_back("info"); }
    void onLucky(dal::LuckPlayerInfoFreshType type, entities::LuckyPlayerInfo* player) {
        // Copies the id during the callback and keeps no pointer, because the shop drops old
        // players from its list.
        add("lucky", type, player->playerId);
    }
    void add(const char* what, unsigned a, unsigned b) {
        names.push_back(std::string(what) + ":" + std::to_string(a) + ":" + std::to_string(b));
    }
    std::vector<std::string> names;
};

using Names = std::vector<std::string>;

// Gives each test a character with 100 diamonds and a recorder already bound to the shop. The base
// SetUp has to run first, as the shop pointer is read after it; a null shop ends SetUp before
// anything is attached.
class MysteryShopTest : public support::ServiceFixture {
protected:
    std::string character() const override { return R"({"diamonds": 100})"; }
    void SetUp() override {
        support::ServiceFixture::SetUp();
        shop = dal::gMysteryShop;
        ASSERT_NE(shop, nullptr);
        shop->buyResultEvent.attach(shared::bind(&Raised::onBuy, &raised));
        shop->refreshResultEvent.attach(shared::bind(&Raised::onRefresh, &raised));
        shop->shopInfoEvent.attach(shared::bind(&Raised::onInfo, &raised));
        shop->luckyPlayerEvent.attach(shared::bind(&Raised::onLucky, &raised));
    }
    // Keeps the order of the shop's list, so front() and back() of the result can be compared with
    // its newest and oldest player.
    std::vector<std::uint32_t> luckyIds() const {
        std::vector<std::uint32_t> ids;
        for (const auto& player : shop->luckyPlayers) ids.push_back(player->playerId);
        return ids;
    }

    dal::MysteryShop* shop = nullptr;
    Raised raised;
};

}  // namespace

// 2003 is 0x07D3 and goes out as D3070000, low byte first, followed by one byte for the flag.
// 0x01020304 has four different bytes, so any swap would show.
TEST_F(MysteryShopTest, EveryRequestMatchesItsBytes) {
    support::expectGoldenRequests(server, {
        {"csBuyItem lucky", [&] { shop->csBuyItem(2003, true); }, 2700, "D3070000 01"},
        {"csBuyItem", [&] { shop->csBuyItem(0x01020304, false); }, 2700, "04030201 00"},
        {"csShopParticularInfo", [&] { shop->csShopParticularInfo(); }, 2710, ""},
        {"csFreshShopItemList", [&] { shop->csFreshShopItemList(); }, 2720, ""},
    });
}

TEST_F(MysteryShopTest, TheOfferIsReplacedEntryByEntry) {
    EXPECT_EQ(shop->buyTipOff, 0);
    EXPECT_EQ(shop->refreshTipOff, 0);
    shop->csShopParticularInfo();
    // The recorder is empty until the reply raises its event, which makes it the sign that the
    // offer has been read.
    ASSERT_TRUE(server.runUntil([&] { return !raised.names.empty(); }));
    EXPECT_EQ(raised.names, Names{"info"});
    ASSERT_EQ(shop->items.size(), 2u);
    EXPECT_EQ(shop->items[0].tpl, entities::gTemplate->findMysteryShopItemTpl(2003));
    EXPECT_EQ(shop->items[1].bought, 1);
    EXPECT_EQ(shop->buyLeft, 4);
    EXPECT_EQ(shop->buyTotal, 5);
    EXPECT_EQ(shop->points, 120u);

    // Shorter than the offer held, so it checks both that the second entry goes and that the first
    // is overwritten.
    deliver(R"({"message": "mystery_offer", "items": [[4242, 7]], "left": 1, "total": 2, "points": 3})");
    ASSERT_EQ(shop->items.size(), 1u) << "the surplus entry is dropped";
    EXPECT_EQ(shop->items[0].tpl, nullptr) << "an id the table lacks";
    // The entry is kept although its tpl is null, so users of items must test tpl before reading
    // through it.
    EXPECT_EQ(shop->items[0].bought, 7);
    EXPECT_EQ(shop->buyLeft, 1);
}

TEST_F(MysteryShopTest, BuyAndRefreshKeepTheCountersAndPassTheirValue) {
    shop->csBuyItem(2301, false);
    ASSERT_TRUE(server.runUntil([&] { return !raised.names.empty(); }));
    EXPECT_EQ(raised.names, Names{"buy:0:2301"});
    // No csShopParticularInfo call and no "info" event came before, so the counters are right
    // after a purchase without asking for the offer again.
    EXPECT_EQ(shop->buyLeft, 3);
    EXPECT_EQ(shop->buyTotal, 5);
    EXPECT_EQ(shop->points, 70u) << "50 points for the card";
    // A result other than 0 is passed on as it is, and the points are still replaced.
    deliver(R"({"message": "mystery_refresh_result", "result": 2, "value": 9, "points": 77})");
    EXPECT_EQ(raised.names.back(), "refresh:2:9");
    EXPECT_EQ(shop->points, 77u);
}

TEST_F(MysteryShopTest, TheTwentySecondLuckyPlayerPushesOutTheOldest) {
    std::string players;
    // Builds 22 entries in one message, ids 1 to 22, each with the nickname "p" plus its id.
    for (int id = 1; id <= 22; ++id)
        players += (id > 1 ? ", " : "") + std::string("[") + std::to_string(id) + R"(, "p)" + std::to_string(id) +
                   R"(", 5, 2003])";
    deliver(R"({"message": "mystery_lucky", "players": [)" + players + "]}");
    ASSERT_EQ(shop->luckyPlayers.size(), 21u);
    EXPECT_EQ(luckyIds().front(), 22u) << "newest first";
    EXPECT_EQ(luckyIds().back(), 2u) << "player 1 is out";
    EXPECT_EQ(shop->luckyPlayers.front()->nickname, "p22");
    // One event per player received, including player 1, who is pushed out by the end: 22 events
    // for 21 entries kept.
    ASSERT_EQ(raised.names.size(), 22u);
    EXPECT_EQ(raised.names.back(), "lucky:0:22");
}

TEST_F(MysteryShopTest, ACutOfferLeavesTheOneHeld) {
    deliver(R"({"message": "mystery_offer", "items": [[2003, 0]], "left": 4, "total": 5, "points": 6},
               {"opcode": 2711, "body": [["u16", 2], ["u32", 2301], ["u8", 1]]})");
    // The second message announces two entries and carries one, 2301. Neither that entry nor a
    // second "info" may show; the points stay at 6 from the first message.
    ASSERT_EQ(shop->items.size(), 1u);
    EXPECT_EQ(shop->points, 6u);
    EXPECT_EQ(raised.names, Names{"info"});
}
