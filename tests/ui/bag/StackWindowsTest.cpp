/*
 * Sells or uses part of a stack through the two wheel windows and checks the total, the questions
 * asked and the packet sent. A test opens a window on a bag grid, may move the wheel, and presses
 * confirm; the request then goes out at once or waits for the answer to a box. Opcode 55 sells and
 * opcode 57 uses, both with the item's uid in eight little-endian bytes and the amount in two.
 * Calling deliver with an empty string hands over what was sent since the last call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Label.h"
#include "support/LogLines.h"
#include "ui/ScrollLabel.h"
#include "ui/bag/BagScreen.h"
#include "ui/bag/SellWindow.h"
#include "ui/bag/UseWindow.h"

namespace {

using bagtest::bodyOf;
using bagtest::countOf;
using bagtest::toasts;
using ui::bag::SellWindow;
using ui::bag::UseWindow;

// Stacks to sell part of (a grey feather of quality 0, rubies of quality 2, a rich stack) and
// energy cards to use part of.
class StackWindowsTest : public bagtest::BagScreenTest {
protected:
    // With 150 energy, 50 is left below the cap of 200, so one energy card fits exactly and two
    // overflow.
    std::string character() const override { return R"({"level": 30, "gold": 777, "energy": 150})"; }
    std::string startState() const override {
        // Grids 20, 26, 21 and 25 are stacks to sell, 23 holds the energy cards, 24 another usable
        // stack and 22 a piece of equipment without a count.
        return R"({"bag": [{"tplid": 2502, "grid": 20, "uid": 40, "count": 6},
            {"tplid": 2001, "grid": 21, "uid": 41, "count": 5}, {"tplid": 1001, "grid": 22, "uid": 42},
            {"tplid": 2302, "grid": 23, "uid": 43, "count": 4}, {"tplid": 2101, "grid": 24, "uid": 44, "count": 7},
            {"tplid": 2503, "grid": 25, "uid": 45, "count": 3}, {"tplid": 2501, "grid": 26, "uid": 46, "count": 2}]})";
    }
    template <class W>
    W* open(std::uint16_t grid) {
        // The grid must hold an item, since the lookup is dereferenced. The result is null when
        // the window refuses to open for that item.
        W::open(*dal::gBag->findItemByGrid(grid));
        frames(1);
        return bagtest::findIn<W>(scene);
    }
    void press(ui::Scale9Button* button) {
        button->activate(nullptr);
        frames(1);
    }
};

TEST_F(StackWindowsTest, TheSellTotalFollowsTheWheel) {
    SellWindow* window = open<SellWindow>(21);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getWheel()->getValue(), 5) << "starts at the stack";
    // Five rubies at 10 gold each; with the wheel at 2 the total falls to 20.
    EXPECT_EQ(window->getTotal(), 50u);
    EXPECT_EQ(window->getTotalLabel()->getText(), "50");
    EXPECT_NE(engine::testing::findLabel(window, "777"), nullptr) << "the gold owned";
    window->getWheel()->setPublicNodePos(2);
    EXPECT_EQ(window->getTotalLabel()->getText(), "20");
}

TEST_F(StackWindowsTest, ARichTotalDoesNotWrap) {
    SellWindow* window = open<SellWindow>(25);
    // Three items at 2000000000 each. In 32 bits the product would wrap to 1705032704, so both the
    // label and the question have to carry the wide value.
    EXPECT_EQ(window->getTotal(), 6000000000u);
    EXPECT_EQ(window->getTotalLabel()->getText(), "6000000000");
    press(window->getConfirmButton());
    ASSERT_NE(box(), nullptr);
    EXPECT_NE(engine::testing::findLabel(box(), "for 6000000000 gold?"), nullptr);
}

TEST_F(StackWindowsTest, LowQualitiesSellAtOnceOthersAsk) {
    press(open<SellWindow>(20)->getConfirmButton());
    EXPECT_EQ(box(), nullptr);
    // Uid 40 is 0x28 and the amount is 6, giving 28 with seven zero bytes and then 06 00.
    EXPECT_EQ(bodyOf(deliver(""), 55), "28000000000000000600");
    EXPECT_EQ(bagtest::findIn<SellWindow>(scene), nullptr);

    press(open<SellWindow>(26)->getConfirmButton());
    EXPECT_EQ(box(), nullptr) << "quality 1";
    EXPECT_EQ(bodyOf(deliver(""), 55), "2E000000000000000200");

    press(open<SellWindow>(21)->getConfirmButton());
    ASSERT_NE(box(), nullptr);
    // Nothing may leave while the question is open; the sale goes out only after the yes.
    EXPECT_EQ(countOf(deliver(""), 55), 0);
    answerBox(true);
    EXPECT_EQ(bodyOf(deliver(""), 55), "29000000000000000500");
    EXPECT_EQ(bagtest::findIn<SellWindow>(scene), nullptr);
}

TEST_F(StackWindowsTest, NothingIsSoldWhenTheItemIsGone) {
    SellWindow* window = open<SellWindow>(21);
    press(window->getConfirmButton());
    // The item goes while the question is open, so the yes has to look it up again. It sends
    // nothing and still closes the window.
    deliver(R"({"message": "bag_update", "clears": [21]})");
    answerBox(true);
    EXPECT_EQ(countOf(deliver(""), 55), 0);
    EXPECT_EQ(bagtest::findIn<SellWindow>(scene), nullptr);

    window = open<SellWindow>(20);
    // Quality 0 asks no question, so here the lookup after the confirm button is what stops the
    // sale.
    deliver(R"({"message": "bag_update", "clears": [20]})");
    press(window->getConfirmButton());
    EXPECT_EQ(countOf(deliver(""), 55), 0);
}

TEST_F(StackWindowsTest, NothingIsUsedWhenTheItemIsGone) {
    UseWindow* window = open<UseWindow>(24);
    deliver(R"({"message": "bag_update", "clears": [24]})");
    press(window->getConfirmButton());
    EXPECT_EQ(countOf(deliver(""), 57), 0);
    EXPECT_EQ(bagtest::findIn<UseWindow>(scene), nullptr);

    window = open<UseWindow>(23);
    // Two cards would bring 100 energy where 50 fits, which forces the question the item then
    // disappears under.
    window->getWheel()->setPublicNodePos(2);
    press(window->getConfirmButton());
    ASSERT_NE(box(), nullptr) << "the overflow question";
    deliver(R"({"message": "bag_update", "clears": [23]})");
    answerBox(true);
    EXPECT_EQ(countOf(deliver(""), 57), 0);
}

TEST_F(StackWindowsTest, EquipmentAndEmptyStacksHaveNoWindow) {
    EXPECT_EQ(open<SellWindow>(22), nullptr);
    EXPECT_EQ(open<UseWindow>(22), nullptr);
    // A stack of count 0 can come from the server. It gets no window, and the log names it by its
    // uid, 47.
    deliver(R"({"message": "bag_update", "items": [{"tplid": 2001, "grid": 27, "uid": 47, "count": 0}]})");
    EXPECT_EQ(open<SellWindow>(27), nullptr);
    EXPECT_EQ(open<UseWindow>(27), nullptr);
    EXPECT_TRUE(support::logged("sell window: item 47 has an empty stack"));
}

TEST_F(StackWindowsTest, UseWindowStartsAtTheStackOrAtOneEnergyCard) {
    UseWindow* window = open<UseWindow>(24);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getWheel()->getValue(), 7);
    press(window->getConfirmButton());
    EXPECT_EQ(bodyOf(deliver(""), 57), "2C000000000000000700");

    window = open<UseWindow>(23);
    // Energy cards start at one instead of the whole stack of 4, so a plain confirm doesn't waste
    // cards above the cap.
    EXPECT_EQ(window->getWheel()->getValue(), 1);
    press(window->getConfirmButton());
    EXPECT_EQ(toasts().back(), "You gained 50 energy.");
    EXPECT_EQ(bodyOf(deliver(""), 57), "2B000000000000000100");
}

TEST_F(StackWindowsTest, UseWindowAsksBeforeAnOverflowAndStopsAtTheCap) {
    UseWindow* window = open<UseWindow>(23);
    window->getWheel()->setPublicNodePos(2);
    press(window->getConfirmButton());
    ASSERT_NE(box(), nullptr);
    EXPECT_NE(engine::testing::findLabel(box(), "Only 50 energy fits before the cap. Use the card anyway?"), nullptr);
    answerBox(true);
    // The toast tells the energy really gained, 50 of the 100, while the packet still spends both
    // cards.
    EXPECT_EQ(toasts().back(), "You gained 50 energy.");
    EXPECT_EQ(bodyOf(deliver(""), 57), "2B000000000000000200");
    EXPECT_EQ(bagtest::findIn<UseWindow>(scene), nullptr);

    // Set directly to the cap. Confirming then sends nothing and leaves the window open.
    dal::gCharacter->energy = 200;
    window = open<UseWindow>(23);
    press(window->getConfirmButton());
    EXPECT_EQ(toasts().back(), "Your energy is full.");
    EXPECT_NE(bagtest::findIn<UseWindow>(scene), nullptr) << "stays open";
    EXPECT_EQ(countOf(deliver(""), 57), 0);
}

}  // namespace
