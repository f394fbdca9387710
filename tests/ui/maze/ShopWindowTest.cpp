/*
 * Covers the maze shop: paging of the goods, locks by best step, the purchase dialog and the way
 * back to the maze. The goods come from a market table the fixture writes itself, so a subclass
 * changes the shop by overriding rows(). A purchase goes from a cell's buy button to the dialog,
 * then as opcode 1640 to the server, whose scripted result decides the toast and whether the
 * dialog closes. The result must therefore be scripted before the confirm button is used, and best
 * steps and coins set before that.
 */
#include "ui/maze/ShopWindow.h"

#include <sstream>
#include <string>
#include <vector>

#include "dal/Map.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "entities/HoroscopeTpl.h"
#include "entities/ItemTpl.h"
#include "shared/Retainer.h"
#include "support/GoldenRequests.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"
#include "ui/Pagebar.h"
#include "ui/ScrollLabel.h"
#include "ui/bag/ItemSlot.h"
#include "ui/maze/ItemPanel.h"
#include "ui/maze/MazeItemBuyWin.h"
#include "ui/maze/MazeWindow.h"
#include "ui/maze/ShopItemCell.h"

namespace {

using ui::maze::MazeItemBuyWin;
using ui::maze::ShopItemCell;
using ui::maze::ShopWindow;

// The maze shop over its own goods table: rows of "tplid price mode need_step".
class MazeShopFixture : public support::CityWindowFixture {
protected:
    struct Row {
        int tplid;
        int price;
        // mode picks the maze whose best step is held against needStep: 1 the first maze, 2 the
        // deep one.
        int mode;
        int needStep;
    };
    virtual std::vector<Row> rows() const { return {{2001, 30, 2, 20}, {1003, 50, 1, 5}}; }
    void SetUp() override {
        // The table is written before the base SetUp, so the goods are in place when the base
        // brings the game up. The virtual rows() reaches a subclass here because the fixture is
        // fully constructed by then.
        std::ostringstream market;
        market << "<market>";
        for (const Row& row : rows())
            market << R"(<item tplid=")" << row.tplid << R"(" price=")" << row.price << R"(" mode=")" << row.mode
                   << R"(" need_step=")" << row.needStep << R"(" need_profession="7"/>)";
        market << "</market>";
        tables.write("tpl/maze_market.xml", market.str());
        CityWindowFixture::SetUp();
    }
    ShopWindow* openShop(bool back = true) {
        ShopWindow* shop = ShopWindow::open(back);
        EXPECT_NE(shop, nullptr);
        engine::testing::TestClock::runFrames(1);
        return shop;
    }
    static std::vector<ShopItemCell*> cells(ShopWindow* shop, int page) {
        return engine::testing::findAll<ShopItemCell>(static_cast<engine::Node*>(shop->getPages()->at(size_t(page))));
    }
    void bestSteps(int first, int second) {
        deliver(R"({"message": "maze_info", "mazes": [{"best": )" + std::to_string(first) + R"(}, {"best": )" +
                std::to_string(second) + "}]}");
    }
    void coins(int count) {
        // count is the new total of the coin stack, not an addition.
        deliver(R"({"message": "bag_update", "items": [{"tplid": 100, "grid": 6, "uid": 66, "count": )" +
                std::to_string(count) + "}]}");
    }
    MazeItemBuyWin* buyFirst(ShopWindow* shop) {
        // The first default row needs step 20 in the deep maze; below that its buy button is
        // hidden, so bestSteps has to come first.
        click(cells(shop, 0)[0]->getBuyButton());
        auto* dialog = engine::testing::findByType<MazeItemBuyWin>(scene);
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    void scriptBuyResult(int result) {
        server.command(R"({"cmd": "on", "opcode": 1640, "packets": [{"message": "maze_buy_result", "result": )" +
                       std::to_string(result) + "}]}");
    }
};

class MazeShopPages : public MazeShopFixture, public testing::WithParamInterface<int> {
protected:
    // Copies of one row with no step to reach, so the number of goods is what differs between the
    // runs.
    std::vector<Row> rows() const override { return std::vector<Row>(size_t(GetParam()), Row{2001, 30, 1, 0}); }
};

TEST_P(MazeShopPages, NineGoodsAPageAndAlwaysOnePage) {
    ShopWindow* shop = openShop();
    const int goods = GetParam();
    // 0 and 9 goods give one page and 10 give two: an empty shop still has a page to show.
    const int pages = goods > 9 ? 2 : 1;
    ASSERT_EQ(shop->getGoods().size(), size_t(goods));
    ASSERT_EQ(shop->getPages()->size(), size_t(pages));
    EXPECT_EQ(cells(shop, 0).size(), size_t(std::min(goods, 9)));
    if (pages == 2) {
        const std::vector<ShopItemCell*> second = cells(shop, 1);
        ASSERT_EQ(second.size(), 1u);
        EXPECT_EQ(second[0]->getTag(), 9) << "the tag is the goods index";
        EXPECT_EQ(second[0]->getPosition(), engine::Point(-400, 60));
    }
    if (goods == 9) {
        // The ninth slot ends the page, 560 to the right of the first slot and 260 below it.
        EXPECT_EQ(cells(shop, 0)[8]->getPosition(), engine::Point(160, -200));
    }
}

INSTANTIATE_TEST_SUITE_P(GoodsCounts, MazeShopPages, testing::Values(0, 9, 10));

// Keeps the two default rows; MazeShopPages cannot serve here, since its tests need a parameter.
class MazeShopTest : public MazeShopFixture {};

TEST_F(MazeShopTest, ARowLocksUntilItsMazesBestStep) {
    struct Case {
        // 19 and 20 lie on either side of the first row's limit, while best step 4 in the first
        // maze keeps the second row locked in both cases.
        int secondBest;
        bool locked;
    } cases[] = {{19, true}, {20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondBest);
        bestSteps(4, c.secondBest);
        ShopWindow* shop = openShop();
        ShopItemCell* cell = cells(shop, 0)[0];
        EXPECT_EQ(cell->isLocked(), c.locked);
        EXPECT_EQ(cell->getBuyButton()->isVisible(), !c.locked);
        EXPECT_EQ(cell->getPriceLabel()->isVisible(), !c.locked);
        EXPECT_EQ(cell->getConditionLabel()->isVisible(), c.locked);
        EXPECT_EQ(cell->getConditionLabel()->getText(), c.locked ? "Needs best step 20 in the deep maze" : "");
        EXPECT_EQ(cell->getPriceLabel()->getText(), "30");
        EXPECT_EQ(cell->getNameLabel()->getText(), "Ruby");
        EXPECT_EQ(cell->getItemTplId(), 2001u);
        // The mode-1 row reads the first maze's best step, 4, below its 5.
        EXPECT_EQ(cells(shop, 0)[1]->getConditionLabel()->getText(), "Needs best step 5 in the maze");
        shop->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(MazeShopTest, TheCountIsPaidInMazeCoins) {
    bestSteps(5, 20);
    // 20 pieces at 30 coins make 600, so 599 is one short and the later 600 just enough.
    coins(599);
    ShopWindow* shop = openShop();
    EXPECT_EQ(shop->getCoinLabel()->getText(), "599");
    MazeItemBuyWin* dialog = buyFirst(shop);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTotalLabel()->getText(), "30");
    dialog->getWheel()->setPublicNodePos(20);
    ASSERT_EQ(dialog->quantity(), 20u);
    EXPECT_EQ(dialog->getTotalLabel()->getText(), "600");
    sentOpcodes();
    click(dialog->getConfirmButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough maze coins."});
    EXPECT_TRUE(sentOpcodes().empty());
    // The refusal comes before a request goes out, so the button stays ready and the same dialog
    // can buy once the coins arrive.
    EXPECT_TRUE(dialog->getConfirmButton()->isEnabled());
    coins(600);
    scriptBuyResult(9);
    // D1070000 is 0x07D1 = 2001 and 14000000 is 0x14 = 20, both with the low byte first.
    support::expectGoldenRequests(server, {
        {"purchase (u32 item template, i32 count)", [dialog] { dialog->getConfirmButton()->activate(nullptr); }, 1640,
         "D1070000 14000000"},
    });
}

TEST_F(MazeShopTest, EachPurchaseResult) {
    const struct Case {
        // Result 0 closes the dialog; the other results listed leave it open, and 7 does so
        // without a toast.
        int result;
        std::vector<std::string> toasts;
        bool closes;
    } cases[] = {
        {0, {"Bought."}, true},
        {1, {"That is more than you may buy."}, false},
        {2, {"These goods are no longer offered."}, false},
        {3, {"Your bag is full."}, false},
        {4, {"Not enough maze coins."}, false},
        {7, {}, false},
    };
    bestSteps(5, 20);
    coins(100);
    ShopWindow* shop = openShop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        MazeItemBuyWin* dialog = buyFirst(shop);
        ASSERT_NE(dialog, nullptr);
        scriptBuyResult(c.result);
        // One piece at 30 coins: 100 - 30 = 70, which still pays for the later cases.
        if (c.closes) coins(70);  // the server takes the coins before it answers
        dialog->getConfirmButton()->activate(nullptr);
        EXPECT_FALSE(dialog->getConfirmButton()->isEnabled()) << "disabled while the request is out";
        // Result 0 closes the dialog while the answer is handled; the extra hold keeps the pointer
        // valid until the end of this round.
        shared::Retainer held(dialog);
        deliver("");
        engine::testing::TestClock::runFrames(1);
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(engine::testing::findByType<MazeItemBuyWin>(scene) != nullptr, !c.closes);
        if (!c.closes) {
            EXPECT_TRUE(dialog->getConfirmButton()->isEnabled());
            dialog->closeWindow(false);
            engine::testing::TestClock::runFrames(1);
        }
    }
    EXPECT_EQ(shop->getCoinLabel()->getText(), "70") << "a purchase refreshes the coin count";
}

// Mend: the dialog keeps its own copy of the goods row, so it outlives the shop's list.
TEST_F(MazeShopTest, TheBuyDialogOutlivesTheShop) {
    bestSteps(5, 20);
    coins(100);
    ShopWindow* shop = openShop();
    MazeItemBuyWin* dialog = buyFirst(shop);
    ASSERT_NE(dialog, nullptr);
    shop->closeWindow(false);
    engine::testing::TestClock::runFrames(2);
    // The shop has to be gone at this point, or the checks below would prove nothing about the
    // dialog standing alone.
    ASSERT_EQ(engine::testing::findByType<ShopWindow>(scene), nullptr);
    ASSERT_NE(dialog->getGoods().item, nullptr);
    EXPECT_EQ(dialog->getGoods().item->tplid, 2001u);
    EXPECT_EQ(dialog->getGoods().price, 30);
    // Without the shop behind it the dialog still has to buy, show the toast and close itself.
    scriptBuyResult(0);
    dialog->getConfirmButton()->activate(nullptr);
    deliver("");
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Bought."});
    EXPECT_EQ(engine::testing::findByType<MazeItemBuyWin>(scene), nullptr);
}

TEST_F(MazeShopTest, TheBackButtonReturnsToTheMazeOffAMazeMap) {
    // The flag given to open decides whether the back button shows.
    EXPECT_FALSE(openShop(false)->getBackButton()->isVisible());
    engine::testing::findByType<ShopWindow>(scene)->closeWindow(false);
    engine::testing::TestClock::runFrames(1);
    struct Case {
        // On a maze map the back button just closes the shop; elsewhere it opens the maze window
        // in its place.
        bool onMazeMap;
        bool mazeOpens;
    } cases[] = {{true, false}, {false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onMazeMap);
        if (c.onMazeMap) {
            deliver(R"({"message": "map_reload", "map_id": 2, "type": 5, "value16": 3, "value8": 1})");
        } else {
            // The map of the first case stays in the data layer, so it is cleared to be off the
            // maze map again.
            dal::gMap->clearAll();
        }
        ShopWindow* shop = openShop(true);
        ASSERT_TRUE(shop->getBackButton()->isVisible());
        click(shop->getBackButton());
        engine::testing::TestClock::runFrames(1);
        EXPECT_EQ(engine::testing::findByType<ShopWindow>(scene), nullptr);
        auto* maze = engine::testing::findByType<ui::maze::MazeWindow>(scene);
        EXPECT_EQ(maze != nullptr, c.mazeOpens);
        if (maze) maze->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

}  // namespace
