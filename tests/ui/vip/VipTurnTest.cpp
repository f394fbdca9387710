/*
 * Exercises the lottery wheel window: what a draw costs, how the highlight spins to the prize, and
 * how a cycle of draws ends. Messages supply the tickets and the lottery state, openTurn() shows
 * them, and a click sends a draw whose reply is either scripted with answerNext() or worked out by
 * the server. A single draw spins first and refreshes the cells after the stop, while draw-all
 * refreshes at once. A reply must be scripted before the click that asks for it. The last fixture
 * leaves the replies to the server and checks the tickets spent.
 */
#include "ui/vip/VipTurn.h"

#include <string>
#include <vector>

#include "dal/Vip.h"
#include "engine/Label.h"
#include "testing/TestClock.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"
#include "ui/bag/ItemSlot.h"
#include "ui/vip/TurnItem.h"

namespace {

using ui::vip::VipTurn;

// Ten lottery prizes, ids 1 to 10.
class VipTurnTest : public support::CityWindowFixture {
protected:
    void SetUp() override {
        std::string lotteries;
        // Odd ids give item 2001 and even ids 2301, each with a count equal to its id, so
        // neighbouring prizes differ.
        for (int id = 1; id <= 10; ++id)
            lotteries += R"(<lottery id=")" + std::to_string(id) + R"(" type="1" item_tplid=")" +
                         (id % 2 ? "2001" : "2301") + R"(" item_count=")" + std::to_string(id) + R"("/>)";
        // Written before the base set-up runs, so the table is in place by the time the fixture
        // starts.
        tables.write("tpl/vip.xml", R"(<?xml version="1.0" encoding="utf-8"?><vip><levels/><lotteries>)" + lotteries +
                                        "</lotteries></vip>");
        CityWindowFixture::SetUp();
    }
    void tickets(int count) {
        deliver(R"({"message": "bag_update", "items": [{"tplid": 102, "grid": 5, "uid": 77, "count": )" +
                std::to_string(count) + "}]}");
    }
    // The state is the number of draws made in this cycle, wheel lists the prize ids around the
    // ring and results the ids drawn so far.
    static std::string lottery(int state, const std::string& wheel, const std::string& results) {
        return R"({"message": "vip_lottery", "state": )" + std::to_string(state) + R"(, "wheel": [)" + wheel +
               R"(], "results": [)" + results + "]}";
    }
    VipTurn* openTurn() {
        VipTurn* window = VipTurn::open();
        EXPECT_NE(window, nullptr);
        engine::testing::TestClock::runFrames(1);
        return window;
    }
    void answerNext(int opcode, const std::string& reply) {
        server.command(R"({"cmd": "on", "opcode": )" + std::to_string(opcode) + R"(, "packets": [)" + reply + "]}");
    }
    static const char* const kTen;
};

const char* const VipTurnTest::kTen = "1, 2, 3, 4, 5, 6, 7, 8, 9, 10";

TEST_F(VipTurnTest, StageAndTicketsDecideTheDraw) {
    // A cycle has eight draws, so the number left is 8 minus the stage and never below 0. The next
    // draw costs stage + 1 tickets, back to 1 once none are left: at stage 3 five draws are left
    // and the next costs 4. Both buttons need a draw left and enough tickets to pay for it.
    struct Case {
        int stage, tickets;
        std::string left, cost;
        bool possible, red;
    } cases[] = {
        {0, 1, "8", "1", true, false}, {3, 3, "5", "4", false, false}, {5, 3, "3", "6", false, true},
        {8, 9, "0", "1", false, false}, {12, 9, "0", "1", false, false},
    };
    for (const Case& c : cases) {
        // Packs both numbers into one trace: 503 is stage 5 with three tickets.
        SCOPED_TRACE(c.stage * 100 + c.tickets);
        tickets(c.tickets);
        deliver(lottery(c.stage, kTen, ""));
        VipTurn* window = openTurn();
        EXPECT_EQ(window->getLeftLabel()->getText(), c.left);
        EXPECT_EQ(window->getCostLabel()->getText(), c.cost);
        EXPECT_EQ(window->getDrawButton()->isEnabled(), c.possible);
        EXPECT_EQ(window->getDrawAllButton()->isEnabled(), c.possible);
        EXPECT_EQ(window->getTicketLabel()->getColor(), c.red ? (engine::Rgb{255, 0, 0}) : (engine::Rgb{255, 255, 255}));
        window->removeFromParent();
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(VipTurnTest, ASpinRunsThreeLapsAndStopsOnThePrizeDrawn) {
    // The arguments are target, start and ring size. The result is three laps, the forward
    // distance and one more step: from 5 to 2 on ten cells is 30 + 7 + 1 = 38, from 2 to 5 it is
    // 30 + 3 + 1 = 34.
    EXPECT_EQ(VipTurn::spinSteps(2, 5, 10), 38u);
    EXPECT_EQ(VipTurn::spinSteps(5, 2, 10), 34u);
    tickets(5);
    deliver(lottery(0, kTen, ""));
    VipTurn* window = openTurn();
    ASSERT_EQ(window->getRunList().size(), 10u);
    EXPECT_TRUE(window->isIdleRunning());
    // Read right before the click, because the idle highlight keeps walking and the spin starts
    // from where it stands.
    const unsigned from = window->getPosition();
    answerNext(2404, lottery(1, kTen, "3"));
    click(window->getDrawButton());
    deliver("");
    ASSERT_TRUE(window->isSpinning());
    // Prize 3 sits at index 2 of the ring, hence the target 2.
    EXPECT_EQ(window->getTotalSteps(), VipTurn::spinSteps(2, from, 10));
    EXPECT_FALSE(window->getDrawButton()->isEnabled());
    float seconds = 0;
    // The limit of 20 simulated seconds ends the loop if the spin never stops, and the check after
    // it then fails.
    while (window->isSpinning() && seconds < 20) {
        engine::testing::TestClock::step(0.01f);
        seconds += 0.01f;
    }
    EXPECT_FALSE(window->isSpinning());
    EXPECT_EQ(window->getRunList()[window->getPosition()]->getLotteryId(), 3u);
    EXPECT_GT(seconds, 0.8f) << "the last step alone takes 0.8 s";
    // The drawn cells change in a refresh that comes after the stop, so the test waits for it.
    wait(1.1f);
    EXPECT_EQ(window->getDrawnCells()[0]->getLotteryId(), 3u) << "the refresh after the stop";
    EXPECT_TRUE(window->getDrawButton()->isEnabled());
}

TEST_F(VipTurnTest, DrawAllAsksAndClosingAfterADrawEndsTheCycle) {
    // Exactly the price of a whole cycle: 1 + 2 + ... + 8 = 36.
    tickets(36);
    deliver(lottery(0, kTen, ""));
    VipTurn* window = openTurn();
    click(window->getDrawAllButton());
    // The highlight stands still while the question is open.
    EXPECT_FALSE(window->isIdleRunning());
    EXPECT_NE(engine::testing::findLabel(tipBox(), "Draw every prize left in this cycle?"), nullptr);
    answerTipBox(false);
    EXPECT_TRUE(window->isIdleRunning()) << "cancel walks on";
    // Nine results for eight places, to show that the extra one is left out.
    answerNext(2405, lottery(8, kTen, "1, 2, 3, 4, 5, 6, 7, 8, 9"));
    click(window->getDrawAllButton());
    sentOpcodes();
    answerTipBox(true);
    EXPECT_EQ(sentOpcodes(), std::vector<int>{2405});
    EXPECT_FALSE(window->isSpinning()) << "draw-all refreshes at once";
    EXPECT_EQ(window->getDrawnCells()[7]->getLotteryId(), 8u) << "only the first eight prizes show";
    // Something has been drawn, so closing asks first, and the window stays until the answer.
    window->closeWindow(true);
    EXPECT_NE(engine::testing::findLabel(tipBox(), "Leaving ends this cycle of draws. Leave?"), nullptr);
    answerTipBox(true);
    EXPECT_EQ(sentOpcodes(), std::vector<int>{2406});
    EXPECT_EQ(engine::testing::findByType<VipTurn>(scene), nullptr);
}

// Mend: a ring without prizes has no highlight, and an answer without a drawn prize no spin.
TEST_F(VipTurnTest, NothingRunsWithoutPrizes) {
    tickets(5);
    // Neither id is in the lottery table, which holds 1 to 10, so the ring ends up with no prize
    // to run over.
    deliver(lottery(0, "99, 98", ""));
    VipTurn* window = openTurn();
    EXPECT_TRUE(window->getRunList().empty());
    EXPECT_EQ(window->getRingCells()[0]->getLotteryId(), 0u) << "an unknown id is an empty cell";
    EXPECT_FALSE(window->isIdleRunning());
    // Leaves time for an idle step or a spin to happen if one had been started by mistake.
    wait(2);
    window->closeWindow(true);
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(engine::testing::findByType<VipTurn>(scene), nullptr) << "nothing drawn: it closes at once";

    deliver(lottery(0, kTen, ""));
    window = openTurn();
    // The state says one draw was made but no prize is named, so there is no cell to stop on. The
    // button must come back, as five tickets cover the next cost of 2.
    answerNext(2404, lottery(1, kTen, ""));
    click(window->getDrawButton());
    deliver("");
    EXPECT_FALSE(window->isSpinning());
    EXPECT_TRUE(window->getDrawButton()->isEnabled());
}

TEST_F(VipTurnTest, EveryPrizeSitsOnItsOwnTile) {
    deliver(lottery(2, kTen, "1, 2"));
    VipTurn* window = openTurn();
    std::vector<ui::vip::TurnItem*> cells = window->getRingCells();
    cells.insert(cells.end(), window->getDrawnCells().begin(), window->getDrawnCells().end());
    int prizes = 0;
    for (ui::vip::TurnItem* cell : cells) {
        // Empty places have no slot and are passed over.
        if (!cell || !cell->getSlot()) continue;
        ++prizes;
        // The first child of each is its background.
        const engine::Rect tile = engine::testing::worldBoundingBox(cell->getChildren().front());
        const engine::Rect prize = engine::testing::worldBoundingBox(cell->getSlot()->getChildren().front());
        EXPECT_EQ(prize.origin, tile.origin) << "cell " << cell->getIndex();
    }
    // Proves that the loop compared all the prizes and did not skip them as empty.
    EXPECT_EQ(prizes, 12) << "ten on the ring, two drawn";
}

}  // namespace

namespace {

// Three tickets in the server's bag: it charges each draw and draws the wheel's prizes in turn.
class VipTurnOnTheServerTest : public VipTurnTest {
protected:
    std::string startState() const override { return R"({"bag": [{"tplid": 102, "grid": 20, "uid": 77, "count": 3}]})"; }
    void spinToTheEnd(VipTurn* window) {
        // At most 2000 steps of 0.01 s, so a spin that never ends cannot hang the test.
        for (int step = 0; step < 2000 && window->isSpinning(); ++step) engine::testing::TestClock::step(0.01f);
        wait(1.1f);
    }
};

TEST_F(VipTurnOnTheServerTest, DrawsSpendTicketsAndLeavingEndsTheCycle) {
    deliver(lottery(0, kTen, ""));
    VipTurn* window = openTurn();
    click(window->getDrawButton());
    deliver("");
    ASSERT_TRUE(window->isSpinning());
    spinToTheEnd(window);
    EXPECT_EQ(window->getDrawnCells()[0]->getLotteryId(), 1u);
    EXPECT_EQ(window->getTicketLabel()->getText(), "2") << "the first draw costs one";
    EXPECT_EQ(window->getCostLabel()->getText(), "2");
    // Two tickets pay for the second draw at a cost of 2; the third would cost 3, so draw-all
    // stops there with 6 of the 8 draws left.
    click(window->getDrawAllButton());
    answerTipBox(true);
    deliver("");
    EXPECT_EQ(window->getDrawnCells()[1]->getLotteryId(), 2u) << "two tickets pay for one more";
    EXPECT_EQ(window->getTicketLabel()->getText(), "0");
    EXPECT_EQ(window->getLeftLabel()->getText(), "6");
    EXPECT_FALSE(window->getDrawButton()->isEnabled());
    window->closeWindow(true);
    sentOpcodes();
    answerTipBox(true);
    deliver("");
    // Confirming the exit resets the cycle in the data as well: no draws made and no results kept.
    EXPECT_EQ(dal::gVip->lotteryState, 0);
    EXPECT_TRUE(dal::gVip->lotteryResults.empty());
}

}  // namespace
