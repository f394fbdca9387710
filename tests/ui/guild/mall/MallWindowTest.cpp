/*
 * Drives the guild mall window and its buy dialog against a scripted server and checks tiles,
 * texts, toasts and request bytes. A test usually starts with openMall, which joins a guild,
 * pushes a contribution and opens the window, and goes on with openBuy, which presses a tile's
 * button and sets the amount wheel. Confirming in the dialog sends opcode 1726, so a test that
 * wants a certain result calls answerNextBuy before it confirms. The goods come from the table the
 * fixture builds, while the contribution comes from a pushed member list that also makes an open
 * mall rebuild its pages.
 */
#include "ui/guild/mall/MallWindow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "entities/ItemTpl.h"
#include "shared/Retainer.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "ui/LayoutBox.h"
#include "ui/PageView.h"
#include "ui/Pagebar.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollLabel.h"
#include "ui/guild/BuildItem.h"
#include "ui/guild/GuildBuilding.h"
#include "ui/guild/GuildFixture.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/mall/BuyWindow.h"
#include "ui/guild/mall/GoodsItem.h"

namespace {

using ui::guild::BuyWindow;
using ui::guild::GoodsItem;
using ui::guild::MallWindow;

// Eight goods of mall level 1 (30 each, the first three rubies), one of each level 2 to 4, and a
// level-1 row whose item is missing.
class MallWindowTest : public guildtest::GuildFixture {
protected:
    // Puts twelve rows in the place of the empty markets element of kTable. If kTable lost that
    // exact text, find would return npos and replace would throw std::out_of_range, so the tests
    // would stop instead of running with an empty mall.
    std::string guildTable() const override {
        std::string markets = "<markets>";
        for (int id = 1; id <= 8; ++id) markets += goods(id, 2001, 1, 30);
        // At mall level 2 these rows cover each outcome: goods 9 is for sale, goods 10 is shown
        // locked one level ahead, and goods 11 is two levels ahead and gets no tile. Goods 12
        // needs only level 1, so its absence can come only from the unknown item 999999.
        markets += goods(9, 2301, 2, 80) + goods(10, 2002, 3, 120) + goods(11, 2003, 4, 300) + goods(12, 999999, 1, 5);
        markets += "</markets>";
        std::string table = kTable;
        table.replace(table.find("<markets/>"), std::string("<markets/>").size(), markets);
        return table;
    }
    static std::string goods(int id, int tplid, int level, int consume) {
        return "<market id=\"" + std::to_string(id) + "\" tpl_id=\"" + std::to_string(tplid) + "\" need_level=\"" +
               std::to_string(level) + "\" consume=\"" + std::to_string(consume) + "\"/>";
    }
    void SetUp() override {
        // Set ahead of the base SetUp, so that everything the base does already finds a level 30
        // member of guild 7.
        characterJson = R"({"level": 30, "guild_id": 7})";
        guildtest::GuildFixture::SetUp();
    }
    // The points arrive as a member list whose single row is the player, uid 1001. An open mall
    // rebuilds its pages on this message, so look tiles up again afterwards instead of keeping
    // their pointers. An open buy dialog stays usable.
    void contribution(std::uint32_t points) {
        deliver(R"({"message": "guild_members", "members": [{"uid": 1001, "nickname": "hero", "duty": 1, "contribution": )" +
                std::to_string(points) + "}]}");
    }
    // Membership and points are in place before the window opens, so its first drawing already
    // shows them. The closing empty delivery lets the outstanding requests be answered, which
    // keeps them out of a later check that no request was sent.
    MallWindow* openMall(int shopLevel = 2, std::uint32_t points = 1000) {
        joinAs(1, "", R"(, "shop": )" + std::to_string(shopLevel));
        contribution(points);
        MallWindow* mall = MallWindow::open();
        EXPECT_NE(mall, nullptr);
        deliver("");
        return mall;
    }
    static std::vector<GoodsItem*> tiles(MallWindow* mall) { return engine::testing::findAll<GoodsItem>(mall); }
    // Finds a tile by goods id and not by position, so tests don't depend on the page order. It
    // returns null for goods that got no tile.
    static GoodsItem* tile(MallWindow* mall, std::uint32_t id) {
        for (GoodsItem* item : tiles(mall))
            if (item->getGoods().id == id) return item;
        return nullptr;
    }
    // Returns null after a failed expectation, because the ASSERT macros can't be used in a
    // function that returns a value. Callers therefore assert on the result before using it. The
    // button is activated directly, so this also works for a locked tile whose button is hidden.
    BuyWindow* openBuy(MallWindow* mall, std::uint32_t id, int count) {
        GoodsItem* item = tile(mall, id);
        EXPECT_NE(item, nullptr);
        if (!item) return nullptr;
        item->getBuyButton()->activate(nullptr);
        BuyWindow* dialog = first<BuyWindow>();
        EXPECT_NE(dialog, nullptr);
        if (dialog) dialog->getWheel()->setPublicNodePos(static_cast<float>(count));
        return dialog;
    }
    // Scripts the reply to opcode 1726 and sends nothing itself, so it has to run before the
    // confirm button is pressed. Without it the server answers from its own goods table.
    void answerNextBuy(int result) {
        server.command(R"({"cmd": "on", "opcode": 1726, "packets": [{"message": "guild_buy_result", "result": )" +
                       std::to_string(result) + "}]}");
    }
};

TEST_F(MallWindowTest, OffersGoByTheMallLevelOnTwoPages) {
    engine::logcapture::clear();
    MallWindow* mall = openMall(2, 77);
    EXPECT_EQ(mall->getLevelDigits()->getText(), "2");
    EXPECT_EQ(mall->getContributionLabel()->getText(), "77");
    std::vector<std::uint32_t> ids;
    for (GoodsItem* item : tiles(mall)) ids.push_back(item->getGoods().id);
    // The search returns tiles in tree order; sorting makes the comparison depend only on which
    // goods are offered.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "level 4 absent, the missing item left out";
    EXPECT_TRUE(support::logged("guild mall: goods 12 names a missing item 999999"));
    ASSERT_NE(mall->getPageView(), nullptr);
    EXPECT_EQ(mall->getPageView()->getPageCount(), 2);
    // The page with tag 1 is the second one. Ten tiles over two pages leave nine on the first and
    // a single one here.
    EXPECT_EQ(engine::testing::findAll<GoodsItem>(mall->getPageView()->getContainer()->getChildByTag(1)).size(), 1u);
    EXPECT_EQ(mall->getPagebar()->getCurrentPage(), 0);
    const struct {
        std::uint32_t id;
        bool available;
    } cases[] = {{1, true}, {9, true}, {10, false}};
    // With the mall at level 2, needs of 1 and 2 are met and a need of 3 is not. The buy button
    // and the locked label must swap, so exactly one of them is visible on a tile.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        GoodsItem* item = tile(mall, c.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getBuyButton()->isVisible(), c.available);
        EXPECT_EQ(item->getLockedLabel()->isVisible(), !c.available);
        EXPECT_EQ(item->getNameLabel()->getColor(), c.available ? (engine::Rgb{255, 255, 0}) : (engine::Rgb{166, 166, 166}));
    }
    EXPECT_EQ(tile(mall, 10)->getLockedLabel()->getText(), "Opens at mall level 3");
    contribution(600);
    EXPECT_EQ(mall->getContributionLabel()->getText(), "600") << "the member list rebuilds the pages";
}

TEST_F(MallWindowTest, TwentyPiecesAtThirtyNeedSixHundred) {
    // 20 pieces at 30 cost 600, so 599 points are one short. The dialog must refuse by itself with
    // a toast and send nothing.
    MallWindow* mall = openMall(2, 599);
    BuyWindow* dialog = openBuy(mall, 1, 20);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTotalLabel()->getText(), " 600");
    ui::TipText::clearShownRecord();
    dialog->getConfirmButton()->activate(nullptr);
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("guild.contribution.enough")});
    EXPECT_TRUE(deliver("").empty()) << "no request";
    // The same dialog is confirmed again with exactly 600 points, which shows that the limit is
    // inclusive and that the refused click did not use up the confirm button.
    contribution(600);
    answerNextBuy(4);
    // The body is two little-endian 32-bit numbers, the goods id and the amount: 01000000 is 1 and
    // 14000000 is 0x14, or 20.
    support::expectGoldenRequests(server, {{"20 of goods 1", [&] { dialog->getConfirmButton()->activate(nullptr); }, 1726,
                                            "01000000 14000000"}});
}

// Result 0 is the only code that closes the dialog, and 5 stands for a code without a toast. One
// piece of goods 9 costs 80 of the 1000 points, so the dialog's own check passes and the toast
// comes from the server's code.
TEST_F(MallWindowTest, EachPurchaseCodeHasItsAnswer) {
    const struct {
        int result;
        const char* toast;  // null: none
        bool open;
    } cases[] = {{0, "market.buy_ok", false},         {1, "guild.mall.not.level", true}, {2, "guild.mall.not.enough", true},
                 {3, "market.buy_bag_full", true},    {4, "guild.contribution.enough", true}, {5, nullptr, true}};
    MallWindow* mall = openMall();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        BuyWindow* dialog = openBuy(mall, 9, 1);
        ASSERT_NE(dialog, nullptr);
        // Result 0 takes the dialog off its parent, which could free it; the retainer keeps it
        // alive for the getParent check.
        const shared::Retainer keep(dialog);
        answerNextBuy(c.result);
        ui::TipText::clearShownRecord();
        dialog->getConfirmButton()->activate(nullptr);
        deliver("");
        EXPECT_EQ(toasts(), c.toast ? std::vector<std::string>{localized(c.toast)} : std::vector<std::string>{});
        EXPECT_EQ(dialog->getParent() != nullptr, c.open);
        if (!c.open) continue;
        // After an answer that leaves the dialog open, a second confirm must send nothing. The
        // dialog is then closed so that the next round's search finds the new one.
        dialog->getConfirmButton()->activate(nullptr);
        EXPECT_TRUE(deliver("").empty()) << "the confirm works once";
        dialog->closeWindow(false);
    }
}

TEST_F(MallWindowTest, TheServerAnswersFromItsOwnGoodsTable) {
    MallWindow* mall = openMall();
    BuyWindow* dialog = openBuy(mall, 9, 1);
    ASSERT_NE(dialog, nullptr);
    ui::TipText::clearShownRecord();
    dialog->getConfirmButton()->activate(nullptr);
    // No reply is scripted here, so the test waits until the server's own refusal has produced a
    // toast.
    ASSERT_TRUE(server.runUntil([&] { return !toasts().empty(); }));
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("guild.mall.not.enough")}) << "its table has no goods 9";
}

TEST_F(MallWindowTest, APurchaseKeepsThePage) {
    MallWindow* mall = openMall();
    // The page is turned before the purchase, because page 0 is also where a fresh mall starts and
    // would prove nothing. Goods 10 is locked at mall level 2, but its button is activated
    // directly and result 0 is scripted.
    mall->getPageView()->turnToPage(1, false);
    answerNextBuy(0);
    BuyWindow* dialog = openBuy(mall, 10, 1);
    ASSERT_NE(dialog, nullptr);
    dialog->getConfirmButton()->activate(nullptr);
    deliver("");
    EXPECT_TRUE(open<BuyWindow>().empty());
    EXPECT_EQ(mall->getPageView()->getCurrentPage(), 1);
    EXPECT_EQ(mall->getPagebar()->getCurrentPage(), 1);
}

// Mend: the service's offer copies are rebuilt under an open buy window.
TEST_F(MallWindowTest, TheBuyWindowKeepsItsOwnRow) {
    MallWindow* mall = openMall(2, 5000);
    BuyWindow* dialog = openBuy(mall, 9, 3);
    ASSERT_NE(dialog, nullptr);
    // The member list makes the mall rebuild, and then the service's rows are emptied and their
    // storage is given up. A dialog that only pointed at its row would now read freed memory, so
    // it has to own a copy. Three pieces at 80 cost 240, well within the 4000 points.
    contribution(4000);
    dal::gGuild->markets.clear();
    dal::gGuild->markets.shrink_to_fit();
    EXPECT_EQ(dialog->getGoods().id, 9u);
    EXPECT_EQ(dialog->getGoods().item->name, "Energy card");
    answerNextBuy(5);
    support::expectGoldenRequests(server, {{"3 of goods 9", [&] { dialog->getConfirmButton()->activate(nullptr); }, 1726,
                                            "09000000 03000000"}});
}

// Closing the mall itself leads back to the guild home, while revmoveWindow followed by clearWins
// takes the registered windows down without opening the home again. The second half repeats that
// with a buy dialog on top, and both must go.
TEST_F(MallWindowTest, ClosingReturnsHomeAndTheCommonCloseReopensNothing) {
    MallWindow* mall = openMall();
    {
        const shared::Retainer keep(mall);
        mall->closeWindow(false);
        const auto& wins = ui::guild::GuildUtils::sharedGuildUtils()->registeredWindows();
        EXPECT_EQ(std::count(wins.begin(), wins.end(), static_cast<ui::BaseWindow*>(mall)), 0) << "unregistered on exit";
    }
    EXPECT_TRUE(open<MallWindow>().empty());
    EXPECT_NE(first<ui::guild::GuildInfoWindow>(), nullptr);
    ui::guild::GuildUtils::sharedGuildUtils()->revmoveWindow();
    ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
    EXPECT_TRUE(open<ui::guild::GuildInfoWindow>().empty());

    mall = MallWindow::open();
    openBuy(mall, 1, 1);
    ui::guild::GuildUtils::sharedGuildUtils()->revmoveWindow();
    ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
    EXPECT_TRUE(open<MallWindow>().empty());
    EXPECT_TRUE(open<BuyWindow>().empty());
    EXPECT_TRUE(open<ui::guild::GuildInfoWindow>().empty());
}

// A null row and a row without an item are both refused before a dialog reaches the scene, each
// with its own assertion line. The log is cleared first and then checked in call order: two lines
// from the dialog, one from the tile.
TEST_F(MallWindowTest, AMissingRowBuildsNoTileAndNoBuyWindow) {
    engine::logcapture::clear();
    EXPECT_EQ(BuyWindow::open(nullptr), nullptr);
    EXPECT_TRUE(open<BuyWindow>().empty());
    entities::GuildMarketTpl itemless;
    itemless.id = 5;
    EXPECT_EQ(BuyWindow::open(&itemless), nullptr);
    EXPECT_FALSE(GoodsItem::create()->initItem(nullptr));
    EXPECT_TRUE(support::loggedInOrder({"assertion failed: rank buywindow item is null (Classes/ui/guild/mall/BuyWindow initWithItem)",
                                        "assertion failed: rank buywindow item is null (Classes/ui/guild/mall/BuyWindow initWithItem)",
                                        "assertion failed: RankGoodsItems is null (Classes/ui/guild/mall/GoodsItem initItem)"}));
}

TEST_F(MallWindowTest, TheHomesMallRowOpensItAndBackReturns) {
    joinAs(1, "", R"(, "level": 3, "shop": 1)");
    ui::guild::GuildInfoWindow* home = ui::guild::GuildInfoWindow::open();
    deliver("");
    const auto rows = engine::testing::findAll<ui::guild::BuildItem>(home->getHomeTab()->getRows());
    // Guards the index below: the mall is the third row of the home tab.
    ASSERT_GT(rows.size(), 2u);
    rows[2]->getGoButton()->activate(nullptr);
    MallWindow* mall = first<MallWindow>();
    ASSERT_NE(mall, nullptr);
    // At mall level 1 the eight level 1 goods are for sale and goods 9 is shown one level ahead.
    // Goods 10 needs level 3 and gets no tile yet.
    EXPECT_EQ(tiles(mall).size(), 8u + 1u);
    mall->onBackClick(nullptr);
    EXPECT_TRUE(open<MallWindow>().empty());
    EXPECT_NE(first<ui::guild::GuildInfoWindow>(), nullptr);
}

}  // namespace
