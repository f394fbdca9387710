/*
 * Opens the market window on a scripted goods list and checks its tabs, goods cells, VIP locks and
 * wallet labels. Opening sends a fetch with the stamp of the list the client holds, and the answer
 * fills one panel per tab, so the answer has to be scripted before the window opens. Later
 * messages for the wallet, the character or a new list reach the open window through deliver.
 */
#include "ui/market/MarketWindow.h"

#include <string>
#include <vector>

#include "dal/Market.h"
#include "engine/Label.h"
#include "ui/CityWindowFixture.h"
#include "ui/PageView.h"
#include "ui/Tabs.h"
#include "ui/TabItem.h"
#include "ui/market/GoodsItem.h"
#include "ui/market/PagePanelA.h"

namespace {

using ui::market::GoodsItem;
using ui::market::MarketWindow;

// Tab 1 holds ten goods; server pages 2 to 4 (tabs 3 to 5) one VIP record each.
const char* const kGoods = R"({"message": "market_goods", "stamp": 4, "tabs": [
    [[1001, 4, 0, 10], [1002, 0, 0, 10], [1003, 0, 0, 10], [1004, 0, 0, 10], [1005, 0, 0, 10],
     [1006, 0, 0, 10], [1007, 0, 0, 10], [1008, 0, 0, 10], [1009, 0, 0, 10], [2001, 2, 0, 10]],
    [[2101, 1, 0, 5]], [[2301, 0, 0, 8]], [[2302, 0, 0, 8]], [[2303, 0, 0, 8]]]})";

class DiamondMarketWindowTest : public support::CityWindowFixture {
protected:
    // The fetch on opening is answered with kGoods.
    MarketWindow* openMarket() {
        // Scripted ahead of the open call, because that call already sends the fetch with opcode
        // 1300.
        server.command(std::string(R"({"cmd": "on", "opcode": 1300, "packets": [)") + kGoods + "]}");
        MarketWindow* market = MarketWindow::open();
        EXPECT_NE(market, nullptr);
        deliver("");
        engine::testing::TestClock::runFrames(1);
        return market;
    }
    // The cells come back in the order of the goods list, so index 9 on tab 1 is the tenth record.
    static std::vector<GoodsItem*> cells(MarketWindow* market, int tab) {
        return engine::testing::findAll<GoodsItem>(static_cast<engine::Node*>(market->getPanel(tab)));
    }
    // Level and remaining seconds are set apart, since a level with 0 seconds left is an inactive
    // VIP.
    void vip(int level, int seconds) {
        deliver(R"({"message": "character", "vip_level": )" + std::to_string(level) +
                R"(, "vip_seconds": )" + std::to_string(seconds) + "}");
    }
};

TEST_F(DiamondMarketWindowTest, TenGoodsMakeTwoPagesAndTheFeaturedTab) {
    MarketWindow* market = openMarket();
    ASSERT_NE(market->getPanel(1)->getPageView(), nullptr);
    EXPECT_EQ(market->getPanel(1)->getPageView()->getPageCount(), 2);
    EXPECT_EQ(cells(market, 1).size(), 10u);
    // Record 1001 is shown twice: on featured tab 0 and still among the ten of tab 1.
    EXPECT_EQ(cells(market, 0).size(), 1u) << "the record flagged 4";
    const std::vector<GoodsItem*> goods = cells(market, 1);
    EXPECT_EQ(goods[0]->getFlagSprite(), nullptr) << "featured only: no flag picture";
    EXPECT_NE(goods[9]->getFlagSprite(), nullptr) << "hot";
    EXPECT_EQ(goods[9]->getGoods().item->tplid, 2001u);
    EXPECT_EQ(cells(market, 2)[0]->getPriceLabel()->getText(), "5");
}

// The level alone decides which tabs show, so level 9 with 0 seconds shows both. Buying needs
// active VIP as well. At level 6 tab 4 is visible, but its goods stay locked and carry the label
// "VIP 7".
TEST_F(DiamondMarketWindowTest, VipLevelShowsTabsAndActiveVipUnlocksGoods) {
    struct Case {
        int level, seconds;
        bool tab4, tab5;
        std::vector<bool> available;  // the records of tabs 3, 4 and 5
        std::string label4;
    } cases[] = {
        {0, 0, false, false, {false, false, false}, "VIP 7"},
        {6, 3600, true, false, {true, false, false}, "VIP 7"},
        {9, 0, true, true, {false, false, false}, "VIP 7"},
        {9, 3600, true, true, {true, true, true}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 10000 + c.seconds);
        // Sent before the market opens, so the window is built with this VIP state.
        vip(c.level, c.seconds);
        MarketWindow* market = openMarket();
        EXPECT_EQ(market->getTabs()->getTabByIndex(4)->isVisible(), c.tab4);
        EXPECT_EQ(market->getTabs()->getTabByIndex(5)->isVisible(), c.tab5);
        for (int tab = 3; tab <= 5; ++tab) {
            GoodsItem* cell = cells(market, tab)[0];
            EXPECT_EQ(cell->isAvailable(), c.available[std::size_t(tab - 3)]) << tab;
            EXPECT_EQ(cell->getBuyButton()->isVisible(), cell->isAvailable());
        }
        engine::Label* label = cells(market, 4)[0]->getVipLabel();
        // An unlocked cell may have no VIP label at all, which counts as an empty text here.
        EXPECT_EQ(label ? label->getText() : std::string(), c.label4);
        market->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(DiamondMarketWindowTest, TheWalletAndEachGoodsListRedraw) {
    MarketWindow* market = openMarket();
    setCharacter(20, R"("diamonds": 120, "bound_diamonds": 35)");
    // The two balances have a label each and are not added up, unlike the single sum in the buy
    // dialog.
    EXPECT_EQ(market->getDiamondLabel()->getText(), "120");
    EXPECT_EQ(market->getBoundDiamondLabel()->getText(), "35");
    // The new list holds one page, and that page is empty. Tab 1 is cleared, while tab 3, which
    // the list does not mention, keeps its record.
    deliver(R"({"message": "market_goods", "stamp": 5, "tabs": [[]]})");
    EXPECT_EQ(market->getPanel(1)->getPageView(), nullptr) << "an empty page leaves the panel empty";
    EXPECT_EQ(cells(market, 3).size(), 1u) << "a page the market lacks keeps its panel";
}

TEST_F(DiamondMarketWindowTest, OpeningFetchesWithTheHeldStamp) {
    openMarket()->closeWindow(false);
    // Drops the first fetch from the record. The second must carry stamp 4 from the list just
    // received, as two bytes with the lowest first: 0400.
    sentBodies();
    MarketWindow::open();
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"0400"});
    EXPECT_NE(window(ui::WINDOW_MARKET), nullptr);
}

}  // namespace
