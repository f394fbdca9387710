/*
 * Runs the mystery shop window against a scripted server. A test usually delivers cooldowns or
 * scripts the reply to an opcode first, then opens the shop, clicks through tip boxes and reads
 * labels, toasts and sent requests. Reading the sent opcodes or the toasts also empties them, so
 * each check covers what happened since the previous read. The window's state comes from messages:
 * offers fill the pooled cells, results set counters and clear the refresh guard, and cooldown 14
 * drives the countdown and its automatic refresh.
 */
#include "ui/mysteryShop/MysteryShopWindow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dal/Bag.h"
#include "dal/MysteryShop.h"
#include "engine/Label.h"
#include "shared/Retainer.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/CityWindowFixture.h"
#include "ui/ScrollBar.h"
#include "ui/mysteryShop/LeftPart.h"
#include "ui/mysteryShop/PriceDescribe.h"
#include "ui/mysteryShop/RichText.h"
#include "ui/mysteryShop/RightPart.h"
#include "ui/mysteryShop/SellItemCell.h"
#include "ui/mysteryShop/SkipTipContent.h"

namespace {

using ui::mysteryShop::MysteryShopWindow;
using ui::mysteryShop::SellItemCell;

class MysteryShopWindowTest : public support::CityWindowFixture {
protected:
    // What the server charges the purchases and refreshes it grants.
    std::string character() const override { return R"({"diamonds": 100})"; }
    // Cooldowns and the scripted reply to 2710 must be in place before this call, because the
    // offer is fetched on opening. The null check is an EXPECT since gtest allows ASSERT only in
    // functions returning void; a missing window is recorded as a failure and still returned.
    MysteryShopWindow* openShop() {
        MysteryShopWindow* shop = MysteryShopWindow::open();
        EXPECT_NE(shop, nullptr);
        deliver("");
        engine::testing::TestClock::runFrames(1);
        return shop;
    }
    // The next request of that opcode goes unanswered.
    void holdNext(int opcode) {
        // An empty packet list is what makes the reply silent: the request is counted as sent, but
        // no result message follows it.
        server.command(R"({"cmd": "on", "opcode": )" + std::to_string(opcode) + R"(, "packets": []})");
    }
    // Counts since the last read, because sentOpcodes() hands its list over and starts a new one.
    // A bare sentOpcodes() in a test therefore discards earlier traffic, and counting two opcodes
    // in a row would lose the second.
    int sentCount(int opcode) {
        const std::vector<int> sent = sentOpcodes();
        return int(std::count(sent.begin(), sent.end(), opcode));
    }
    // Advances in steps of 0.1 s, so that timers see many small updates instead of one jump; 2.5
    // gives 25 steps, and anything below a tenth is dropped.
    void seconds(float s) {
        for (int i = 0; i < int(s * 10); ++i) wait(0.1f);
    }
    // Ids come in cell order, unsorted, so comparisons also check the order in which the goods are
    // laid out.
    static std::vector<unsigned> cellIds(MysteryShopWindow* shop) {
        std::vector<unsigned> ids;
        for (SellItemCell* cell : shop->getRightPart()->getCells()) ids.push_back(cell->getItemId());
        return ids;
    }
    // Announces buyer number n under the name "p" plus n: lucky(22) sends the row [22, "p22", 1,
    // 2003].
    void lucky(int n, int tplid = 2003) {
        deliver(R"({"message": "mystery_lucky", "players": [[)" + std::to_string(n) + R"(, "p)" + std::to_string(n) +
                R"(", 1, )" + std::to_string(tplid) + "]]}");
    }
};

// Mend: one automatic refresh per end time of cooldown 14, whatever the answer.
TEST_F(MysteryShopWindowTest, TheCountdownSendsOneRefreshPerEndTime) {
    // Delivered before opening, so the window starts with a running countdown of 2 s.
    cooldowns(R"({"kind": 14, "seconds": 2})");
    MysteryShopWindow* shop = openShop();
    // Drops what opening the shop sent, so the counts below hold refreshes only.
    sentOpcodes();
    // Result 2 refuses the refresh and renews no cooldown. The end time stays in the past, which
    // is the state where a window without memory would send again and again.
    server.command(R"({"cmd": "on", "opcode": 2720, "packets": [{"message": "mystery_refresh_result", "result": 2}]})");
    seconds(4);
    EXPECT_EQ(sentCount(2720), 1);
    EXPECT_EQ(toasts(), std::vector<std::string>{"No refreshes left."});
    seconds(3);
    EXPECT_EQ(sentCount(2720), 0) << "the same end time is not refreshed again";
    EXPECT_EQ(shop->getCountdownLabel()->getText(), "00:00:00");
    // A new end time arms the automatic refresh again; being 1 s away, it passes well within the 3
    // s that follow.
    cooldowns(R"({"kind": 14, "seconds": 1})");
    seconds(3);
    EXPECT_EQ(sentCount(2720), 1) << "a renewed end time gets its refresh";
}

// With no cooldown 14 the label rests at zero, and that zero must not be taken for an end time
// just reached. Once a cooldown arrives the label follows it: 3661 s is 01:01:01, and 1.1 s of
// steps carries it just past one second, to 01:01:00.
TEST_F(MysteryShopWindowTest, WithoutTheCooldownNothingIsSent) {
    MysteryShopWindow* shop = openShop();
    sentOpcodes();
    seconds(3);
    EXPECT_EQ(shop->getCountdownLabel()->getText(), "00:00:00");
    EXPECT_EQ(sentCount(2720), 0);
    cooldowns(R"({"kind": 14, "seconds": 3661})");
    seconds(1.1f);
    EXPECT_EQ(shop->getCountdownLabel()->getText(), "01:01:00");
}

// Mend: the guard is read when sending, and only a refresh result clears it.
TEST_F(MysteryShopWindowTest, ABoxOpenedBeforeAnAutomaticRefreshSendsNothing) {
    cooldowns(R"({"kind": 14, "seconds": 1})");
    MysteryShopWindow* shop = openShop();
    // The box opens while the countdown still runs, so no refresh is in flight yet; the automatic
    // one overtakes it after 1 s.
    click(shop->getRefreshButton());
    ASSERT_NE(tipBox(), nullptr);
    // Without an answer the guard stays set, which keeps the refresh in flight while the box is
    // confirmed.
    holdNext(2720);
    sentOpcodes();
    seconds(2.5f);
    EXPECT_TRUE(shop->isRefreshInFlight());
    EXPECT_EQ(sentCount(2720), 1);
    answerTipBox(true);
    lucky(1);
    EXPECT_TRUE(shop->isRefreshInFlight()) << "a lucky buyer is no refresh result";
    // The read two checks earlier emptied the list, so this covers only the confirmation and the
    // lucky message.
    EXPECT_EQ(sentCount(2720), 0);
    deliver(R"({"message": "mystery_refresh_result", "result": 0})");
    EXPECT_FALSE(shop->isRefreshInFlight());
}

// The flag is kept in dal::gMysteryShop and not in the window, so a second window finds it. The
// box is declined here, which shows that ticking the check box is enough; with the flag set, the
// next click sends 2720 at once, without a box.
TEST_F(MysteryShopWindowTest, TheSkipFlagsOutliveTheWindow) {
    MysteryShopWindow* shop = openShop();
    click(shop->getRefreshButton());
    auto* content = engine::testing::findByType<ui::mysteryShop::SkipTipContent>(scene);
    ASSERT_NE(content, nullptr);
    content->getCheckBox()->setChecked(true);
    // The handler is called by hand after the state is set, as it reads the check box it is given.
    content->onToggle(content->getCheckBox());
    answerTipBox(false);
    shop->closeWindow(false);
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(dal::gMysteryShop->refreshTipOff, 1);
    shop = openShop();
    sentOpcodes();
    click(shop->getRefreshButton());
    EXPECT_EQ(tipBox(), nullptr);
    EXPECT_EQ(sentCount(2720), 1);
}

// Mend: the box buys what it named, though a goods reply refilled the cell meanwhile.
TEST_F(MysteryShopWindowTest, TheBoxBuysTheItemItNamed) {
    setCharacter(20, R"("diamonds": 100)");
    // The same single offer is delivered now and scripted as the reply to 2710, so opening the
    // shop cannot replace it with the server's usual goods.
    deliver(R"({"message": "mystery_offer", "items": [[2003, 1]], "left": 4, "total": 5, "points": 9})");
    server.command(R"({"cmd": "on", "opcode": 2710, "packets": [{"message": "mystery_offer", "items": [[2003, 1]],
                      "left": 4, "total": 5, "points": 9}]})");
    MysteryShopWindow* shop = openShop();
    ASSERT_EQ(cellIds(shop), std::vector<unsigned>{2003});
    SellItemCell* cell = shop->getRightPart()->getCells()[0];
    // Keeps the cell alive through the refill, since the test goes on reading it after the goods
    // reply has changed the cell list.
    shared::Retainer held(cell);
    click(cell->getBuyButton());
    ASSERT_NE(tipBox(), nullptr);
    // Arrives while the box is open and puts 2301 into the cell the box was opened from. A
    // purchase that asked the cell for its id on confirmation would now buy the wrong item.
    deliver(R"({"message": "mystery_offer", "items": [[2301, 1]], "left": 4, "total": 5, "points": 9})");
    EXPECT_EQ(cell->getItemId(), 2301u) << "the pooled cell took the new goods";
    sentBodies();
    server.command(R"({"cmd": "on", "opcode": 2700, "packets": [{"message": "mystery_buy_result", "left": 3,
                      "total": 5, "value": 2003, "points": 120}]})");
    answerTipBox(true);
    // 2003 is 0x07D3, sent low byte first as D3 07; had the refilled cell been asked, 2301
    // (0x08FD) would have given FD 08.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"D307000001"});
    EXPECT_EQ(shop->getBuyCountLabel()->getText(), "3/5") << "the counters of the purchase result";
    EXPECT_EQ(shop->getScoreLabel()->getText(), "120");
}

// Each result is delivered without a request before it. Result 9 has no text and must stay silent,
// and a successful refresh is silent as well. Because toasts() empties its list, a toast left over
// from one case would fail the next.
TEST_F(MysteryShopWindowTest, ResultsToastTheirReason) {
    MysteryShopWindow* shop = openShop();
    const struct {
        const char* message;
        int result;
        std::vector<std::string> toasts;
    } cases[] = {
        {"mystery_buy_result", 0, {"Bought."}},           {"mystery_buy_result", 1, {"Your bag is full."}},
        {"mystery_buy_result", 2, {"Not enough diamonds."}}, {"mystery_buy_result", 3, {"Not enough points."}},
        {"mystery_buy_result", 4, {"No purchases left."}}, {"mystery_buy_result", 9, {}},
        {"mystery_refresh_result", 0, {}},                 {"mystery_refresh_result", 1, {"Not enough diamonds."}},
        {"mystery_refresh_result", 2, {"No refreshes left."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.message) + std::to_string(c.result));
        deliver(R"({"message": ")" + std::string(c.message) + R"(", "result": )" + std::to_string(c.result) + "}");
        EXPECT_EQ(toasts(), c.toasts);
    }
    EXPECT_FALSE(shop->isRefreshInFlight());
}

// Availability 0 keeps the cell and disables its button, while 9999, having no template, is
// dropped entirely. Tab 1 shows the catalogue instead, where the item has a score price and the
// refresh button is hidden.
TEST_F(MysteryShopWindowTest, TheOfferAndTheCatalogue) {
    server.command(R"({"cmd": "on", "opcode": 2710, "packets": [{"message": "mystery_offer",
                      "items": [[2003, 0], [9999, 1]], "left": 1, "total": 5, "points": 0}]})");
    MysteryShopWindow* shop = openShop();
    EXPECT_EQ(cellIds(shop), std::vector<unsigned>{2003}) << "goods without a template get no cell";
    SellItemCell* offered = shop->getRightPart()->getCells()[0];
    EXPECT_FALSE(offered->getBuyButton()->isEnabled()) << "availability 0";
    EXPECT_FALSE(offered->getPrices()->getScoreLabel()->isVisible()) << "no score price";
    EXPECT_FALSE(shop->getRightPart()->getScrollBar()->isVisible());
    shop->selectTab(1);
    EXPECT_EQ(cellIds(shop), std::vector<unsigned>{2301});
    EXPECT_TRUE(shop->getRightPart()->getCells()[0]->getPrices()->getScoreLabel()->isVisible());
    EXPECT_FALSE(shop->getRefreshButton()->isVisible());
}

TEST_F(MysteryShopWindowTest, The22ndLuckyBuyerReusesTheOldestLine) {
    MysteryShopWindow* shop = openShop();
    // A reference to the live container, so the later size checks see new lines without fetching
    // it again.
    const auto& messages = shop->getLeftPart()->getMessages();
    lucky(1, 9999);
    EXPECT_TRUE(messages.empty()) << "a buyer of an unknown item gets no line";
    for (int n = 1; n <= 21; ++n) lucky(n);
    ASSERT_EQ(messages.size(), 21u);
    // Remembered to prove reuse: after buyer 22 the same object must stand at the back with new
    // text, and the count must stay at 21.
    ui::mysteryShop::RichText* oldest = messages.front();
    lucky(22);
    EXPECT_EQ(messages.size(), 21u);
    EXPECT_EQ(messages.back(), oldest);
    // A line holds one label per character, so the sentence has to be joined before it can be
    // compared.
    std::string text;
    for (engine::Label* c : oldest->getCharacters()) text += c->getText();
    EXPECT_EQ(text, "p22 found Great ruby");
}

}  // namespace

namespace {

// The server's own answers: the energy card costs 50 of the 120 points; a refresh costs 10 of
// the 100 diamonds, puts everything on sale again and renews cooldown 14; the lucky ruby then
// costs 20 diamonds and names the buyer.
TEST_F(MysteryShopWindowTest, TheServerSellsRefreshesAndNamesTheLuckyBuyer) {
    MysteryShopWindow* shop = openShop();
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    ASSERT_EQ(cellIds(shop), (std::vector<unsigned>{2003, 2301}));
    // Looks the cell up by index on every call, because a refresh changes the order: index 1 is
    // the energy card first and the ruby afterwards.
    auto buy = [&](std::size_t cell) {
        click(shop->getRightPart()->getCells()[cell]->getBuyButton());
        answerTipBox(true);
        deliver("");
    };
    buy(1);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Bought."});
    EXPECT_EQ(dal::gBag->getBagItemCountByTplId(2301), 1u);
    // 120 points less the 50 for the card.
    EXPECT_EQ(shop->getScoreLabel()->getText(), "70");
    EXPECT_EQ(shop->getBuyCountLabel()->getText(), "3/5");
    EXPECT_FALSE(shop->getRightPart()->getCells()[0]->getBuyButton()->isEnabled()) << "the ruby is sold out";
    click(shop->getRefreshButton());
    answerTipBox(true);
    deliver("");
    EXPECT_TRUE(toasts().empty());
    EXPECT_FALSE(shop->isRefreshInFlight());
    // 100 diamonds less 10 for the refresh; the ruby bought next takes another 20 and leaves 70.
    EXPECT_EQ(dal::gCharacter->wallet.diamonds, 90u);
    // Lets the countdown label update at least once after the renewal before it is read.
    wait(1.1f);
    EXPECT_NE(shop->getCountdownLabel()->getText(), "00:00:00") << "cooldown 14 renewed";
    ASSERT_EQ(cellIds(shop), (std::vector<unsigned>{2301, 2003}));
    buy(1);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Bought."});
    EXPECT_EQ(dal::gBag->getBagItemCountByTplId(2003), 1u);
    EXPECT_EQ(dal::gCharacter->wallet.diamonds, 70u);
    EXPECT_EQ(shop->getLeftPart()->getMessages().size(), 1u) << "the lucky buyer's line";
}

}  // namespace
