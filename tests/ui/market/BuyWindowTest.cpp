/*
 * Takes the buy dialog from the count on its wheel through confirm and the purchase request to the
 * toast that ends it. What the server will answer is scripted before confirm is pressed, by
 * answerNextBuy or holdNextBuy; without either the server decides itself. The answer is then
 * brought in with deliver, and a frame is usually run before the open dialogs are counted. A
 * bought purchase closes its dialog, while a refused or unanswered one leaves it open with confirm
 * on again.
 */
#include "ui/market/BuyWindow.h"

#include <string>
#include <vector>

#include "dal/Bag.h"
#include "dal/Market.h"
#include "engine/Label.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/CityWindowFixture.h"
#include "ui/ScrollLabel.h"

namespace {

using ui::market::BuyWindow;

// Shown for a purchase that ends without a result, whether it timed out or a later purchase was
// answered first. Its outcome is unknown to the client, hence the advice to check before buying
// again.
constexpr const char* kNoAnswer = "The market did not answer. Check your bag and diamonds before buying again.";

class BuyWindowTest : public support::CityWindowFixture {
protected:
    // What the server charges the purchases it grants.
    std::string character() const override { return R"({"diamonds": 1000})"; }
    // Sets the three fields the tests vary and leaves the rest at their defaults. A limit of 0
    // sets no limit: the wheel then offers the item's own maximum, such as 20 for 2001.
    static entities::MarketGoodsInfo goods(std::uint32_t tplid, std::uint16_t limit, std::uint32_t price) {
        entities::MarketGoodsInfo record;
        record.item = entities::gTemplate->findItemTpl(tplid);
        record.buyLimit = limit;
        record.price = price;
        return record;
    }
    // The record is often a temporary that is gone once the calling statement ends, so nothing may
    // read it through the pointer after BuyWindow::open returns.
    BuyWindow* open(const entities::MarketGoodsInfo& record, unsigned short count = 1) {
        BuyWindow* dialog = BuyWindow::open(&record, count);
        EXPECT_NE(dialog, nullptr);
        engine::testing::TestClock::runFrames(1);
        return dialog;
    }
    void wallet(int diamonds, int bound) {
        deliver(R"({"message": "wallet", "diamonds": )" + std::to_string(diamonds) + R"(, "bound_diamonds": )" +
                std::to_string(bound) + "}");
    }
    // The answer the server gives to the next purchase.
    void answerNextBuy(int result) {
        // The scripted answer serves one purchase; the one after it gets the server's own answer
        // again. Tests with two dialogs rely on this to give each a different outcome.
        server.command(R"({"cmd": "on", "opcode": 1400, "packets": [{"message": "market_buy_result", "result": )" +
                       std::to_string(result) + "}]}");
    }
    // The next purchase stays unanswered.
    void holdNextBuy() { server.command(R"({"cmd": "on", "opcode": 1400, "packets": []})"); }
    std::vector<BuyWindow*> dialogs() const { return engine::testing::findAll<BuyWindow>(scene); }
    static std::string lastValue(BuyWindow* dialog) {
        const std::vector<std::string>& values = dialog->getWheel()->getValues();
        // Two more entries follow the highest count in the wheel's list, so with a limit of 12 the
        // text "12" sits third from the end. The list needs at least three entries, or the
        // unsigned index wraps.
        return values[values.size() - 3];
    }
};

// Each total is the count times the price of 7, so 5 gives 35 and 50 gives 350. The limit is not
// applied to every item: 104 has a limit of 3 and still offers 999.
TEST_F(BuyWindowTest, TheWheelStartsAtTheCountAndOffersTheLimit) {
    struct Case {
        std::uint32_t tplid;
        std::uint16_t limit;
        unsigned short count;
        std::string last, total;
    } cases[] = {
        {2001, 0, 1, "20", "7"},
        {2001, 12, 5, "12", "35"},
        {103, 0, 10, "999", "70"},
        {104, 3, 50, "999", "350"},
    };
    for (const Case& c : cases) {
        // The template id alone would not tell the first two cases apart; with the count they read
        // 200101 and 200105.
        SCOPED_TRACE(c.tplid * 100 + c.count);
        BuyWindow* dialog = open(goods(c.tplid, c.limit, 7), c.count);
        EXPECT_EQ(lastValue(dialog), c.last);
        EXPECT_EQ(dialog->getWheel()->getValue(), c.count);
        EXPECT_EQ(dialog->getTotalLabel()->getText(), c.total);
        dialog->getWheel()->setPublicNodePos(1);
        EXPECT_EQ(dialog->getTotalLabel()->getText(), "7") << "the total follows the wheel";
        dialog->closeWindow(false);
        // The closed dialog gets a frame to go away before the next case opens its own.
        engine::testing::TestClock::runFrames(1);
    }
}

// The wallet counts 10 + 15 = 25 diamonds. Three at 9 cost 27 and are stopped before any request
// is sent; two cost 18 and go through.
TEST_F(BuyWindowTest, BoundDiamondsCountAndAShortfallAsksToRecharge) {
    wallet(10, 15);
    BuyWindow* dialog = open(goods(2001, 0, 9), 3);
    EXPECT_EQ(dialog->getWalletLabel()->getText(), "25");
    // Reading the sent bodies also empties them, so the later checks see just what confirm sent.
    sentBodies();
    click(dialog->getConfirmButton());
    ASSERT_NE(tipBox(), nullptr);
    EXPECT_NE(engine::testing::findLabel(tipBox(), "Not enough diamonds. Recharge now?"), nullptr);
    EXPECT_TRUE(sentBodies().empty());
    answerTipBox(false);
    dialog->getWheel()->setPublicNodePos(2);
    // With the answer held back the dialog stays open and waiting, which is the state the last
    // check looks at.
    holdNextBuy();
    click(dialog->getConfirmButton());
    // Behind the first two bytes come the template id and the count, four bytes each, lowest
    // first: D1070000 is 2001 and 02000000 is 2.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"0100D107000002000000"}) << "18 of 25 diamonds";
    EXPECT_FALSE(dialog->getConfirmButton()->isEnabled());
}

TEST_F(BuyWindowTest, EachResultIsShownAndOnlyABuyCloses) {
    wallet(1000, 0);
    struct Case {
        int result;
        std::vector<std::string> toasts;
        bool open;
    } cases[] = {
        {0, {"Bought."}, false},
        {1, {"That is more than you may buy."}, true},
        {2, {"These goods are no longer offered."}, true},
        {3, {"Your bag is full."}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        BuyWindow* dialog = open(goods(2001, 0, 9));
        answerNextBuy(c.result);
        click(dialog->getConfirmButton());
        deliver("");
        engine::testing::TestClock::runFrames(1);
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(dialogs().size(), c.open ? 1u : 0u);
        // After a successful buy the dialog has left the scene, so its pointer must not be used
        // again.
        if (!c.open) continue;
        EXPECT_TRUE(dialog->getConfirmButton()->isEnabled());
        dialog->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

// Mend: two dialogs in flight each get the answer to their own purchase.
TEST_F(BuyWindowTest, TwoPurchasesInFlightEachGetTheirOwnResult) {
    wallet(1000, 0);
    BuyWindow* first = open(goods(2001, 0, 9));
    BuyWindow* second = open(goods(2101, 0, 9));
    // Refusal 3 is meant for the first dialog. If the results were swapped, the second dialog
    // would be the one left open.
    answerNextBuy(3);
    click(first->getConfirmButton());
    click(second->getConfirmButton());
    deliver("");
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Your bag is full.", "Bought."}));
    EXPECT_EQ(dialogs(), std::vector<BuyWindow*>{first});
    EXPECT_TRUE(first->getConfirmButton()->isEnabled());
}

// Mend: a dialog closed while its purchase is pending does not take the next dialog's result.
TEST_F(BuyWindowTest, AClosedDialogsAnswerGoesNowhere) {
    wallet(1000, 0);
    BuyWindow* closed = open(goods(2001, 0, 9));
    // The refusal belongs to the dialog about to be closed. Were it passed on, the next dialog
    // would show "Your bag is full." and stay open.
    answerNextBuy(3);
    // Closed before any frame could bring the answer to it.
    closed->getConfirmButton()->activate(nullptr);
    closed->getCancelButton()->activate(nullptr);
    BuyWindow* next = open(goods(2101, 0, 9));
    click(next->getConfirmButton());
    deliver("");
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Bought."});
    EXPECT_TRUE(dialogs().empty());
}

// Mend: the dialog keeps its own copy; a goods list arriving meanwhile frees the market's records.
TEST_F(BuyWindowTest, TheDialogOutlivesTheGoodsList) {
    wallet(1000, 0);
    deliver(R"({"message": "market_goods", "stamp": 1, "tabs": [[[2001, 0, 4, 9]]]})");
    // The record passed in belongs to the market's page 1, which the second list replaces with
    // other goods. The dialog must still show 2001 at price 9 and send that id.
    BuyWindow* dialog = open(dal::gMarket->getPageData(1)->front(), 2);
    deliver(R"({"message": "market_goods", "stamp": 2, "tabs": [[[2101, 0, 0, 1], [2301, 0, 0, 1]]]})");
    EXPECT_EQ(dialog->getGoods().item->tplid, 2001u);
    EXPECT_EQ(dialog->getGoods().price, 9u);
    sentBodies();
    holdNextBuy();
    click(dialog->getConfirmButton());
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"0100D107000002000000"});
    EXPECT_FALSE(dialog->getConfirmButton()->isEnabled());
}

// The server drops the first purchase: it ends with its own message and the next dialog gets its own answer.
TEST_F(BuyWindowTest, ADroppedPurchaseEndsAndTheNextDialogGetsItsOwnAnswer) {
    wallet(1000, 0);
    BuyWindow* dropped = open(goods(2001, 0, 9));
    holdNextBuy();
    click(dropped->getConfirmButton());
    BuyWindow* next = open(goods(2101, 0, 9));
    click(next->getConfirmButton());
    deliver("");
    engine::testing::TestClock::runFrames(1);
    // The dropped purchase is not waited for: once the second answer is in, it has already ended,
    // and its toast comes ahead of "Bought."
    EXPECT_EQ(toasts(), (std::vector<std::string>{kNoAnswer, "Bought."}));
    EXPECT_EQ(dialogs(), std::vector<BuyWindow*>{dropped});
    EXPECT_TRUE(dropped->getConfirmButton()->isEnabled());
}

TEST_F(BuyWindowTest, ConfirmStaysOffUntilThePurchaseTimesOut) {
    wallet(1000, 0);
    // Set before confirm is pressed, so that the purchase below runs under this timeout.
    dal::gMarket->buyAnswerTimeout = 5.f;
    BuyWindow* dialog = open(goods(2001, 0, 9));
    holdNextBuy();
    click(dialog->getConfirmButton());
    deliver("");
    EXPECT_FALSE(dialog->getConfirmButton()->isEnabled()) << "still waiting";
    // Running on without a packet lets the timeout pass. The button coming back on marks the end
    // of the purchase, and the dialog stays open for another try.
    ASSERT_TRUE(server.runUntil([&] { return dialog->getConfirmButton()->isEnabled(); }));
    EXPECT_EQ(toasts(), std::vector<std::string>{kNoAnswer});
    EXPECT_EQ(dialogs(), std::vector<BuyWindow*>{dialog});
}

// A null record and a record without an item are both turned down with a null result, and no
// dialog is left in the scene.
TEST_F(BuyWindowTest, NoGoodsNoDialog) {
    entities::MarketGoodsInfo empty;
    EXPECT_EQ(BuyWindow::open(nullptr), nullptr);
    EXPECT_EQ(BuyWindow::open(&empty), nullptr);
    EXPECT_TRUE(dialogs().empty());
}

// 20 times 4294967295 is 85899345900. Cut to a signed 32-bit value it would be -20, which a wallet
// of 5 could pay, and the request would go out.
TEST_F(BuyWindowTest, CountTimesPriceIsNotCutTo32Bits) {
    wallet(5, 0);
    BuyWindow* dialog = open(goods(2001, 20, 0xFFFFFFFFu), 20);
    EXPECT_EQ(dialog->getTotalLabel()->getText(), "85899345900");
    sentBodies();
    click(dialog->getConfirmButton());
    EXPECT_TRUE(sentBodies().empty());
}

}  // namespace

namespace {

// The server's own answers: it charges its price (20 a ruby) and fills the bag, or refuses.
TEST_F(BuyWindowTest, TheServersAnswerFillsTheBagAndTheWalletOrRefuses) {
    // The dialog is given a price of 1, yet two rubies take 2 * 20 = 40 from 1000 and leave 960:
    // the charge is the server's. The wallet carries over from case to case, so the granted
    // purchase comes last and the refusals still find 1000.
    struct Case {
        std::uint32_t tplid;
        unsigned short count;
        std::vector<std::string> toasts;
        unsigned inBag, diamonds;
    } cases[] = {
        {2501, 1, {"These goods are no longer offered."}, 0, 1000},
        {2301, 4, {"That is more than you may buy."}, 0, 1000},
        {2001, 2, {"Bought."}, 2, 960},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tplid);
        BuyWindow* dialog = open(goods(c.tplid, 0, 1), c.count);
        click(dialog->getConfirmButton());
        deliver("");
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(dal::gBag->getBagItemCountByTplId(c.tplid), c.inBag);
        EXPECT_EQ(dal::gCharacter->wallet.diamonds, c.diamonds);
        // Refused purchases leave their dialog open. After the granted one there is none, and the
        // pointer must not be touched.
        if (!dialogs().empty()) dialog->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

}  // namespace
