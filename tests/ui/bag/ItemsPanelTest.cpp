/*
 * Drives the item grid of the bag window against a test server: drawing cells, unlocking rows,
 * selling and sending requests. The fixture starts from a JSON character and bag, opens the window
 * and keeps plain pointers to it and its panel. Cases tap cells by index, answer the confirmation
 * box and compare the packets that deliver returns with expected bytes. Cell 0 shows grid 20, so
 * the index is the grid minus 20. Replies change the bag, so a step that depends on one waits for
 * it first.
 */
#include "ui/bag/ItemsPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/MenuItemImage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/ItemInfo.h"
#include "support/GoldenRequests.h"
#include "testing/NodeQueries.h"
#include "ui/Button.h"
#include "ui/PageView.h"
#include "ui/bag/BagItemTip.h"
#include "ui/bag/BagScreen.h"
#include "ui/bag/BagWindow.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/SellWindow.h"

namespace {

using bagtest::bodyOf;
using bagtest::countOf;
using bagtest::toasts;
using ui::bag::BagWindow;
using ui::bag::ItemsPanel;
using ui::bag::ItemSlot;

// The price rises by 95 for each row of four cells opened beyond 32 and stops at 950. With 36 open
// it is ((36 - 32) / 4 + 1) x 95 = 190; with 68 it is 10 x 95 = 950, and 95 open cells cost no
// more. Counts inside a row round down, so 35 still gives 95, and so does 30, which lies below the
// starting size.
TEST(ItemsPanelPrice, RowPriceFollowsTheOpenCount) {
    const struct {
        std::uint16_t open;
        std::uint32_t price;
    } cases[] = {{30, 95}, {32, 95}, {33, 95}, {35, 95}, {36, 190}, {40, 285}, {68, 950}, {95, 950}, {180, 950}};
    for (const auto& c : cases) EXPECT_EQ(ItemsPanel::unlockPrice(c.open), c.price) << c.open << " open cells";
}

// A warrior of level 30 with a bag of every kind the sale tells apart.
class ItemsPanelTest : public bagtest::BagScreenTest {
protected:
    // Reads the wallet members when it is called, so a derived fixture can change them in its
    // constructor, which googletest runs before SetUp.
    std::string character() const override {
        return R"({"level": 30, "profession": 1, "gold": 20000, "diamonds": )" + diamonds + R"(, "bound_diamonds": )" + bound + "}";
    }
    // The contents cover the sale outcomes: 1001 has a price, 1003 has none, 1002 holds gem 2001,
    // 1004 has holes without gems, 2101 is a stack of one and 2001 a stack of two. The uids 31 to
    // 36 reappear in hex in the expected request bytes.
    std::string startState() const override {
        return R"({"open_count": )" + std::to_string(openCount) + R"(, "bag": [
            {"tplid": 1001, "grid": 20, "uid": 31, "price": 120},
            {"tplid": 1003, "grid": 21, "uid": 32},
            {"tplid": 1002, "grid": 22, "uid": 33, "gems": [2001, 0, 4294967295]},
            {"tplid": 1004, "grid": 23, "uid": 34, "gems": [0, 4294967295]},
            {"tplid": 2101, "grid": 24, "uid": 35, "count": 1, "price": 5},
            {"tplid": 2001, "grid": 25, "uid": 36, "count": 2, "price": 10}]})";
    }
    void SetUp() override {
        bagtest::BagScreenTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so this check keeps
        // the window from being opened on a half-built scene.
        if (HasFatalFailure()) return;
        BagWindow::open(0);
        frames(1);
        window = dynamic_cast<BagWindow*>(engine::testing::findByTag(scene, ui::BaseWindow::kTag, false));
        ASSERT_NE(window, nullptr);
        panel = window->getItemsPanel();
    }
    // Turns to the page that holds the cell and runs a frame before looking it up. The cases call
    // this again after each update instead of keeping the pointer, so they read the slot as it is
    // now.
    ItemSlot* cell(unsigned index) {
        panel->turnToPage(static_cast<int>(index / ItemsPanel::CellsPerPage), false);
        frames(1);
        return panel->findSlot(index);
    }
    void tapCell(unsigned index) { tap(cell(index)); }
    void enterSelling() {
        panel->getSellItem()->activate();
        frames(1);
        ASSERT_TRUE(panel->isSelling());
    }
    // Returns the text itself when the box shows it, so a failed comparison prints the wanted text
    // beside "(not in the box)". It gives the same answer when no box is open.
    std::string boxText(const std::string& text) const {
        return box() && engine::testing::findLabel(box(), text) ? text : "(not in the box)";
    }

    std::string diamonds = "500";
    std::string bound = "0";
    std::uint16_t openCount = 32;
    BagWindow* window = nullptr;
    ItemsPanel* panel = nullptr;
};

// With 32 cells open, index 32 is the first locked one. Cell 6 follows the six items, so it is
// open but has no template.
TEST_F(ItemsPanelTest, OpenCellsShowTheBagAndTheRestStayLocked) {
    EXPECT_EQ(cell(0)->grid, 20);
    EXPECT_EQ(cell(0)->tplid, 1001u);
    EXPECT_EQ(cell(5)->tplid, 2001u);
    EXPECT_EQ(cell(6)->locked, 0) << "open and empty";
    EXPECT_EQ(cell(6)->itemTpl, nullptr);
    EXPECT_EQ(cell(32)->locked, 1);
    EXPECT_EQ(panel->findSlot(ItemsPanel::CellCount), nullptr) << "past the eighth page";
}

TEST_F(ItemsPanelTest, AnUpdateRedrawsWhatChangedInACell) {
    deliver(R"({"message": "bag_update", "items": [{"tplid": 2001, "grid": 25, "uid": 36, "count": 7},
               {"tplid": 1005, "grid": 20, "uid": 31}]})");
    EXPECT_EQ(cell(5)->amountLabel->getText(), "7") << "same item, new stack";
    EXPECT_EQ(cell(0)->tplid, 1005u) << "same id, new template";
    deliver(R"({"message": "level", "level": 3})");
    // This update names grid 26 alone, so cell 0 can turn red just if the panel also redraws cells
    // whose item did not change.
    deliver(R"({"message": "bag_update", "items": [{"tplid": 2001, "grid": 26, "uid": 38, "count": 1}]})");
    EXPECT_EQ(cell(0)->icon->getNormalImage()->getColor(), (engine::Rgb{255, 0, 0}))
        << "a level change shows in the unusable tint at the next update";
}

TEST_F(ItemsPanelTest, TappingAnItemOpensItsTipAndALockedCellOffersARow) {
    tapCell(0);
    ASSERT_NE(bubble(), nullptr);
    const auto* tip = bagtest::findIn<ui::bag::BagItemTip>(bubble());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getItemUid(), 31u);
    EXPECT_NE(tip->getPutOnButton(), nullptr);
    bubble()->removeFromParent();
    tapCell(33);
    EXPECT_EQ(boxText("Unlock a new row of cells for 95 diamonds?"), "Unlock a new row of cells for 95 diamonds?");
    ASSERT_TRUE(answerBox(true));
    auto sent = deliver("");
    // One row as a little-endian 16-bit number. The server then opens four cells, 32 to 36, and
    // takes 95 of the 500 diamonds, leaving 405.
    EXPECT_EQ(bodyOf(sent, 52), "0100");
    awaitReply([] { return dal::gBag->openCount == 36; });
    EXPECT_EQ(dal::gBag->openCount, 36);
    EXPECT_EQ(dal::gCharacter->wallet.diamonds, 405u);
    EXPECT_EQ(toasts().back(), "A new row of cells is open.");
    EXPECT_EQ(cell(33)->locked, 0) << "redrawn";
    tapCell(36);
    EXPECT_EQ(boxText("Unlock a new row of cells for 190 diamonds?"), "Unlock a new row of cells for 190 diamonds?")
        << "the second row is priced at the new count";
}

TEST_F(ItemsPanelTest, OneRowUnlockAtATime) {
    // Makes the server answer the unlock request with no packets, so the request stays pending
    // until the count is delivered by hand further down.
    server.command(R"({"cmd": "on", "opcode": 52, "packets": []})");
    tapCell(33);
    ASSERT_TRUE(answerBox(true));
    EXPECT_EQ(countOf(deliver(""), 52), 1);
    EXPECT_TRUE(panel->isUnlockPending());
    tapCell(33);
    EXPECT_EQ(box(), nullptr) << "no second offer while the first is unanswered";
    EXPECT_EQ(countOf(deliver(R"({"message": "bag_open_count", "count": 36})"), 52), 0);
    EXPECT_FALSE(panel->isUnlockPending());
    tapCell(36);
    EXPECT_NE(box(), nullptr);
}

class PoorItemsPanelTest : public ItemsPanelTest {
protected:
    PoorItemsPanelTest() {
        // The two balances add up to 90, five short of the 95 for the first row, so the tap ends
        // in a toast without a box.
        diamonds = "50";
        bound = "40";
    }
};

TEST_F(PoorItemsPanelTest, AShortfallToastsAndSendsNothing) {
    tapCell(33);
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(toasts().back(), "Not enough diamonds.");
    EXPECT_EQ(countOf(deliver(""), 52), 0);
}

class RichItemsPanelTest : public ItemsPanelTest {
protected:
    RichItemsPanelTest() {
        diamonds = "4294967295";
        bound = "4294967295";
        // Cell 70 lies in the next locked row, 68 to 71, which is offered at the top price of 950.
        openCount = 68;
    }
};

TEST_F(RichItemsPanelTest, TheDiamondSumDoesNotWrap) {
    tapCell(70);
    EXPECT_EQ(boxText("Unlock a new row of cells for 950 diamonds?"), "Unlock a new row of cells for 950 diamonds?");
}

// The taps run in one selling session: a refusal, a declined box and a completed sale all leave
// the mode on, so the next tap is still treated as a sale.
TEST_F(ItemsPanelTest, SellingModeSortsEachTap) {
    enterSelling();
    EXPECT_TRUE(cell(0)->sellingBadge->isVisible());
    EXPECT_FALSE(cell(1)->sellingBadge->isVisible()) << "a template without a price";

    tapCell(1);
    EXPECT_EQ(toasts().back(), "This item cannot be sold.");
    tapCell(2);
    EXPECT_EQ(toasts().back(), "Take the gems out before selling.");
    EXPECT_EQ(box(), nullptr);

    tapCell(3);
    ASSERT_NE(box(), nullptr) << "open holes without gems do not stop a sale";
    answerBox(false);
    tapCell(4);
    ASSERT_NE(box(), nullptr) << "a stack of one goes through the box";
    answerBox(true);
    // The id 35 is 0x23 and fills eight little-endian bytes, followed by the count 1 in two bytes.
    EXPECT_EQ(bodyOf(deliver(""), 55), "23000000000000000100");
    EXPECT_TRUE(panel->isSelling());

    tapCell(5);
    EXPECT_NE(dynamic_cast<ui::bag::SellWindow*>(scene->getChildren().back()), nullptr) << "a stack of two";
}

// Selling is entered again in each round because the tap before ended it. Cell 33 is locked and
// would offer a row outside this mode; cell 6 is open but empty.
TEST_F(ItemsPanelTest, ALockedOrEmptyCellEndsSellingWithoutAnOffer) {
    for (unsigned index : {33u, 6u}) {
        enterSelling();
        tapCell(index);
        EXPECT_FALSE(panel->isSelling());
        EXPECT_FALSE(cell(0)->sellingBadge->isVisible());
        EXPECT_EQ(box(), nullptr);
    }
}

// The box remembers the item by uid, not by cell. Uid 35 moves to grid 40 while the box is open
// and is still the one sold; when the named item is cleared instead, confirming sends nothing.
TEST_F(ItemsPanelTest, TheSaleConfirmsTheItemTheBoxNamed) {
    enterSelling();
    tapCell(4);
    ASSERT_NE(box(), nullptr);
    // A reward moves the box away and puts another item where it lay.
    deliver(R"({"message": "bag_update", "items": [{"tplid": 2101, "grid": 40, "uid": 35, "count": 1},
               {"tplid": 1005, "grid": 24, "uid": 37}]})");
    answerBox(true);
    EXPECT_EQ(bodyOf(deliver(""), 55), "23000000000000000100") << "the box, not what lies at its old cell";
    awaitReply([] { return dal::gBag->findItemByGrid(24) == nullptr; });  // the server's own idea of the sale

    deliver(R"({"message": "bag_update", "items": [{"tplid": 1005, "grid": 24, "uid": 37}]})");
    tapCell(4);
    ASSERT_NE(box(), nullptr);
    deliver(R"({"message": "bag_update", "clears": [24]})");
    answerBox(true);
    EXPECT_EQ(countOf(deliver(""), 55), 0) << "the item is gone";
}

// Each bag request the screens send, as the server got it, against bytes written from the layouts.
TEST_F(ItemsPanelTest, RequestsAsTheServerGotThem) {
    // Takes the button getter as a member pointer, so one helper covers the use, show and put-on
    // buttons of the tip that the tap opens.
    const auto pressTip = [this](unsigned index, ui::Scale9Button* (ui::bag::BagItemTip::*button)() const) {
        tapCell(index);
        ((*bagtest::findIn<ui::bag::BagItemTip>(scene)).*button)()->activate(nullptr);
        frames(1);
    };
    // The steps share one server and one bag, so their order matters: most of them first wait
    // until the bag shows the effect of an earlier request. Spaces in the expected bytes separate
    // the fields.
    support::expectGoldenRequests(server, {
        {"unlock a row (u16 rows)", [&] { tapCell(33); answerBox(true); }, 52, "0100"},
        {"use the box (u64 id, u16 count)",
         [&] {
             awaitReply([] { return dal::gBag->openCount == 36; });
             pressTip(4, &ui::bag::BagItemTip::getUseButton);
         },
         57,
         "2300000000000000 0100"},
        {"show the staff (u64 id)", [&] { pressTip(1, &ui::bag::BagItemTip::getShowButton); answerBox(true); }, 58,
         "2000000000000000"},
        {"sell the sword (u64 id, u16 count)",
         [&] {
             awaitReply([] { return dal::gBag->findItemByGrid(24) == nullptr; });
             enterSelling();
             tapCell(0);
             answerBox(true);
             // Tapping the empty cell ends selling mode, so that the later tap on cell 1 opens a
             // tip instead of starting a sale.
             tapCell(6);
         },
         55,
         "1F00000000000000 0100"},
        {"tidy (no fields)",
         [&] {
             awaitReply([] { return dal::gBag->findItemByGrid(20) == nullptr; });
             panel->getTidyItem()->activate();
         },
         56, ""},
        {"put the helmet on (u16 from, u16 to)",
         [&] {
             // Tidying moves the helmet, uid 33, to grid 21, which is cell 1. The request then
             // carries 21 as 0x15 for the source and 1 for the target.
             awaitReply([] { return dal::gBag->findItemByGrid(21) && dal::gBag->findItemByGrid(21)->uid == 33; });
             pressTip(1, &ui::bag::BagItemTip::getPutOnButton);
         },
         54,
         "1500 0100"},
    });
}

}  // namespace
