/*
 * Drives the medal shop and its buy window from opening to purchase, against tables written for
 * the test. The fixture replaces the market and item tables, opens the shop and finds its tiles;
 * the tests then click, push server answers with deliver and read labels, toasts and sent
 * requests. The order matters in the purchase test: the medals must be in the bag before the
 * confirm button is pressed, and the server's answer comes after the request.
 */
#include "ui/arena/MarketWindow.h"

#include "shared/Retainer.h"

#include <fstream>
#include <sstream>

#include "dal/Arena.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "support/TableSet.h"
#include "ui/CityWindowFixture.h"
#include "ui/LayoutBox.h"
#include "ui/PageView.h"
#include "ui/Pagebar.h"
#include "ui/ScrollLabel.h"
#include "ui/arena/BuyWindow.h"
#include "ui/arena/GoodsItem.h"

namespace {

using ui::arena::BuyWindow;
using ui::arena::GoodsItem;
using ui::arena::MarketWindow;

// Ten goods for every profession, the last one a rank above the character's; and the medal item.
class MarketWindowTest : public support::CityWindowFixture {
protected:
    // The rank of 2 lies between the two ranks the goods ask for, 1 and 3, so the same character
    // sees both open and locked tiles.
    std::string character() const override { return R"({"profession": 1, "rank_level": 2})"; }
    // Both tables are written before the base SetUp runs, so that they are in place by the time it
    // sets up the game state.
    void SetUp() override {
        std::ostringstream market;
        market << "<market>";
        const int items[] = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009};
        for (int tplid : items) market << R"(<item tplid=")" << tplid << R"(" price="30" need_rank="1" need_profession="7" sort="1"/>)";
        market << R"(<item tplid="2001" price="30" need_rank="3" need_profession="7" sort="1"/></market>)";
        tables.write("tpl/arena_market.xml", market.str());
        std::ifstream file(support::sampleDir() + "tpl/item.xml");
        std::string itemTable((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The medal is added to the sample item table just before its last closing tag, which
        // keeps the sample's own items and leaves the XML well formed.
        itemTable.insert(itemTable.rfind("</items>"),
                         R"(<item tplid="101" name="Medal" icon="medal" description="Arena medal" quality="1" recycle_price="-1">
                              <prop prop_type="1" max_stack="999" param1="1" param2="1" param3="1"/></item>)");
        tables.write("tpl/item.xml", itemTable);
        CityWindowFixture::SetUp();
    }
    // Grid and uid are the same on each call, so a second call changes the count of one stack: 80
    // and then 90 leaves 90 medals, not 170.
    void medals(int count) {
        deliver(R"({"message": "bag_update", "items": [{"tplid": 101, "grid": 5, "uid": 77, "count": )" +
                std::to_string(count) + "}]}");
    }
    MarketWindow* openShop() {
        MarketWindow* shop = MarketWindow::open();
        EXPECT_NE(shop, nullptr);
        engine::testing::TestClock::runFrames(1);
        return shop;
    }
    // Pages count from 0. An index past the last page throws from at(), so a test that reads page
    // 1 first makes sure there are two.
    static std::vector<GoodsItem*> tiles(MarketWindow* shop, int page) {
        return engine::testing::findAll<GoodsItem>(static_cast<engine::Node*>(shop->getPages()->at(size_t(page))));
    }
    // Goes through the first tile's own button, so the buy window gets its goods the way a
    // player's click hands them over. The expectation doesn't stop the test, hence the caller
    // checks for null again.
    BuyWindow* buyFirst(MarketWindow* shop) {
        click(tiles(shop, 0)[0]->getBuyButton());
        auto* buy = engine::testing::findByType<BuyWindow>(scene);
        EXPECT_NE(buy, nullptr);
        engine::testing::TestClock::runFrames(1);
        return buy;
    }
};

TEST_F(MarketWindowTest, TenGoodsMakeTwoPagesTheLockedOneLast) {
    MarketWindow* shop = openShop();
    ASSERT_EQ(dal::gArena->rankGoods.size(), 10u);
    ASSERT_EQ(shop->getPages()->size(), 2u);
    EXPECT_EQ(tiles(shop, 0).size(), 9u);
    const std::vector<GoodsItem*> second = tiles(shop, 1);
    // A page holds nine tiles, so ten goods leave one for the second page. It is the item that
    // needs rank 3.
    ASSERT_EQ(second.size(), 1u);
    GoodsItem* locked = second[0];
    EXPECT_FALSE(locked->isBuyable());
    EXPECT_FALSE(locked->getBuyButton()->isVisible());
    EXPECT_TRUE(locked->getRankLabel()->isVisible());
    EXPECT_EQ(locked->getRankLabel()->getText(), "Needs rank Captain");
    EXPECT_EQ(locked->getNameLabel()->getColor(), (engine::Rgb{166, 166, 166}));
    GoodsItem* open = tiles(shop, 0)[0];
    EXPECT_TRUE(open->isBuyable());
    EXPECT_TRUE(open->getBuyButton()->isVisible());
    EXPECT_FALSE(open->getRankLabel()->isVisible());
}

TEST_F(MarketWindowTest, APurchaseRebuildsThePagesAndKeepsThePage) {
    MarketWindow* shop = openShop();
    shop->getPageView()->turnToPage(1, false);
    engine::testing::TestClock::runFrames(1);
    ASSERT_EQ(shop->getPageView()->getCurrentPage(), 1);
    // held, so a rebuilt array cannot take the old one's address
    shared::Retainer before(shop->getPages());
    deliver(R"({"message": "arena_market_buy", "result": 0})");
    EXPECT_NE(shop->getPages(), before.get());
    // The view and the bar each hold a page number of their own; both have to survive the rebuild,
    // or the bar would point at a page that isn't shown.
    EXPECT_EQ(shop->getPageView()->getCurrentPage(), 1);
    EXPECT_EQ(shop->getPagebar()->getCurrentPage(), 1);
}

TEST_F(MarketWindowTest, RefusedPurchasesToastTheReason) {
    openShop();
    struct Case {
        // Results 1 and 2 have a text of their own; a result without one, here 9, stays silent.
        // The empty list in the last case also shows that toasts() hands out each toast once.
        int result;
        std::vector<std::string> toasts;
    } cases[] = {{1, {"Your bag is full."}}, {2, {"Not enough medals."}}, {9, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        deliver(R"({"message": "arena_market_buy", "result": )" + std::to_string(c.result) + "}");
        EXPECT_EQ(toasts(), c.toasts);
    }
}

TEST_F(MarketWindowTest, TheQuantityIsPaidInMedals) {
    MarketWindow* shop = openShop();
    medals(80);
    BuyWindow* buy = buyFirst(shop);
    ASSERT_NE(buy, nullptr);
    // Three pieces at 30 medals make 90, which 80 medals can't pay and 90 pay exactly.
    buy->getWheel()->setPublicNodePos(3);
    ASSERT_EQ(buy->getWheel()->getValue(), 3);
    EXPECT_EQ(buy->getTotalLabel()->getText(), "90");
    // Called for its effect on the record of sent requests; the checks below expect to find just
    // what the confirm button sends.
    sentOpcodes();
    click(buy->getConfirmButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough medals."});
    // The shortage is found on the client, so the server isn't asked at all.
    EXPECT_TRUE(sentBodies().empty());
    medals(90);
    click(buy->getConfirmButton());
    // Two little-endian 32-bit numbers: E9030000 is 0x3E9, the item 1001, and 03000000 is the
    // quantity 3.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"E903000003000000"});
    // With the button off, a second press can't send the same purchase again while the answer is
    // on its way.
    EXPECT_FALSE(buy->getConfirmButton()->isEnabled());
    // The shop's rebuild frees the goods before the buy window hears of the purchase.
    deliver(R"({"message": "arena_market_buy", "result": 0})");
    EXPECT_EQ(engine::testing::findByType<BuyWindow>(scene), nullptr);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Bought."});
}

// Mend: without goods the buy window answers false and nothing opens.
TEST_F(MarketWindowTest, NoGoodsNoBuyWindow) {
    EXPECT_EQ(BuyWindow::open(nullptr), nullptr);
    EXPECT_EQ(engine::testing::findByType<BuyWindow>(scene), nullptr);
}

TEST_F(MarketWindowTest, OpenedFromTheBagItClosesWithoutCallback) {
    MarketWindow* shop = openShop();
    // No callback is set on this path, so closing has to cope with an empty one.
    EXPECT_FALSE(static_cast<bool>(shop->closeCallback));
    shop->closeWindow(false);
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(window(ui::WINDOW_ARENA_MARKET), nullptr);
}

}  // namespace
