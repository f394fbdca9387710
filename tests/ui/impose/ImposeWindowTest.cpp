/*
 * Drives the gold collection window through the city fixture: a test sets buildings, cooldown
 * entries and the character, opens the window, clicks, then reads the toasts and the requests
 * sent. Yield and capacity follow from the buildings, and a press is either refused with a toast
 * or sent out. The gain is shown once a later cooldown entry of kind 3 answers the press, so the
 * order of press and entry matters. Reading the toasts empties them, so a second read holds what
 * came after the first.
 */
#include "ui/impose/ImposeWindow.h"

#include "ui/CityWindowFixture.h"
#include "engine/Label.h"
#include "ui/Button.h"

namespace {

using ui::impose::ImposeWindow;

class ImposeWindowTest : public support::CityWindowFixture {
protected:
    // The window is found by its id after opening. EXPECT_NE records a failure but does not
    // return, so a null would still reach the caller.
    ImposeWindow* openImpose() {
        ImposeWindow::open();
        auto* impose = static_cast<ImposeWindow*>(window(ui::WINDOW_IMPOSE));
        EXPECT_NE(impose, nullptr);
        return impose;
    }
};

TEST_F(ImposeWindowTest, YieldAndCapacityFollowTheBuildings) {
    EXPECT_EQ(ImposeWindow::imposeGoldYield(), 0u);
    EXPECT_EQ(ImposeWindow::goldCapacity(), 150000u);
    tables.write("tpl/buildings.xml", R"(<buildings>
        <building type="0" level="10" cost="1" time="1" value="1" description=""/>
        <building type="3" level="5" cost="1" time="1" value="90000" description=""/></buildings>)");
    ASSERT_TRUE(tables.parse());
    buildings(R"({"type": 0, "level": 10})");
    EXPECT_EQ(ImposeWindow::imposeGoldYield(), 10000u);
    EXPECT_EQ(ImposeWindow::goldCapacity(), 150000u);  // no warehouse yet
    // This adds to the building already there: the yield is 1000 gold a level, so (10 + 5) * 1000
    // = 15000. Had it replaced the first, 5000 would be left.
    buildings(R"({"type": 3, "level": 5})");
    EXPECT_EQ(ImposeWindow::imposeGoldYield(), 15000u);
    EXPECT_EQ(ImposeWindow::goldCapacity(), 90000u);
}

TEST_F(ImposeWindowTest, CollectionIsRefusedAtTheCapacity) {
    buildings(R"({"type": 0, "level": 3}, {"type": 3, "level": 2})");  // 5000 a collection, 12000 held
    cooldowns(R"({"kind": 3, "count": 3, "limit": 5})");
    ImposeWindow* impose = openImpose();
    setCharacter(13, R"("gold": 0)");
    click(impose->getImposeButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Opens at level 14."});
    // 7000 + 5000 reaches the 12000 exactly and is already refused; the 6999 further down gives
    // 11999 and is sent.
    setCharacter(14, R"("gold": 7000)");
    click(impose->getImposeButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"The warehouse is full."});
    EXPECT_TRUE(sentOpcodes().empty());
    setCharacter(14, R"("gold": 6999)");
    click(impose->getImposeButton());
    EXPECT_EQ(sentOpcodes(), std::vector<int>{102});
    EXPECT_FALSE(impose->getImposeButton()->isEnabled());
}

// Mend: gold and yield are summed in 64 bits; in 32 a full purse would wrap below the capacity.
TEST_F(ImposeWindowTest, AFullPurseDoesNotWrapBelowTheCapacity) {
    buildings(R"({"type": 0, "level": 3}, {"type": 3, "level": 2})");
    cooldowns(R"({"kind": 3, "count": 3, "limit": 5})");
    // The largest 32-bit value. With the yield of 5000 added it would wrap to 4999, which is under
    // 12000 and would let the press through.
    setCharacter(20, R"("gold": 4294967295)");
    ImposeWindow* impose = openImpose();
    click(impose->getImposeButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"The warehouse is full."});
    EXPECT_TRUE(sentOpcodes().empty());
}

// Mend: only a tax entry with fewer collections than at the press shows the gain.
TEST_F(ImposeWindowTest, TheGainShowsOnceTheTaxEntryDrops) {
    buildings(R"({"type": 0, "level": 3}, {"type": 3, "level": 2})");
    cooldowns(R"({"kind": 3, "count": 2, "limit": 5})");
    setCharacter(20, R"("gold": 0)");
    ImposeWindow* impose = openImpose();
    click(impose->getImposeButton());
    cooldowns(R"({"kind": 4, "seconds": 60})");  // a build queue: no collection
    EXPECT_TRUE(toasts().empty());
    cooldowns(R"({"kind": 3, "count": 2, "limit": 5})");  // the collection was refused
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(impose->isCollectionPending());
    // The count falls from 2 to 1, so this entry answers the press, and the gain is the yield of
    // the levels 3 + 2. One collection is left, which keeps the window open.
    cooldowns(R"({"kind": 3, "seconds": 600, "count": 1, "limit": 5})");
    EXPECT_EQ(toasts(), std::vector<std::string>{"You collected 5000 gold."});
    EXPECT_FALSE(impose->isCollectionPending());
    EXPECT_EQ(window(ui::WINDOW_IMPOSE), impose);
    EXPECT_EQ(impose->getStateLabel()->getText(), "Waiting");
    EXPECT_TRUE(impose->getSpeedUpButton()->isVisible());
    EXPECT_EQ(impose->getCountLabel()->getText(), "1/5");
}

// Mend: pressed before any tax entry, the collection waited for ever.
TEST_F(ImposeWindowTest, WithoutATaxEntryTheFirstEntryAnswers) {
    buildings(R"({"type": 0, "level": 3}, {"type": 3, "level": 2})");
    setCharacter(20, R"("gold": 0)");
    ImposeWindow* impose = openImpose();
    click(impose->getImposeButton());
    ASSERT_EQ(sentOpcodes(), std::vector<int>{102});
    // No count was known at the press, so there is nothing to compare the 4 with, and the first
    // entry of kind 3 is taken as the answer.
    cooldowns(R"({"kind": 3, "seconds": 600, "count": 4, "limit": 5})");
    EXPECT_EQ(toasts(), std::vector<std::string>{"You collected 5000 gold."});
    EXPECT_FALSE(impose->isCollectionPending());
}

TEST_F(ImposeWindowTest, TheLastCollectionClosesTheWindow) {
    cooldowns(R"({"kind": 3, "count": 1, "limit": 5})");
    setCharacter(20, R"("gold": 0)");
    ImposeWindow* impose = openImpose();
    click(impose->getImposeButton());
    // With a count of 0 the toast still comes, but the window is gone from its id, so `impose`
    // must not be used after this.
    cooldowns(R"({"kind": 3, "seconds": 600, "count": 0, "limit": 5})");
    EXPECT_EQ(toasts().size(), 1u);
    EXPECT_EQ(window(ui::WINDOW_IMPOSE), nullptr);
}

TEST_F(ImposeWindowTest, ReadyOneSecondAfterTheEndWithoutAMessage) {
    cooldowns(R"({"kind": 3, "seconds": 5, "count": 2, "limit": 5})");
    resetClock();
    ImposeWindow* impose = openImpose();
    EXPECT_EQ(impose->getStateLabel()->getText(), "Waiting");
    // Half a second past the 5 seconds it still waits; at 6.5 seconds it is ready, with no new
    // entry delivered in between.
    wait(5.5f);
    EXPECT_EQ(impose->getStateLabel()->getText(), "Waiting");
    wait(1.0f);
    EXPECT_EQ(impose->getStateLabel()->getText(), "Ready");
    EXPECT_TRUE(impose->getImposeButton()->isVisible());
    EXPECT_FALSE(impose->getSpeedUpButton()->isVisible());
}

TEST_F(ImposeWindowTest, SpeedUpFinishesTheTax) {
    cooldowns(R"({"kind": 3, "seconds": 90, "count": 2, "limit": 5})");
    setCharacter(20, R"("diamonds": 11)");
    resetClock();
    ImposeWindow* impose = openImpose();
    click(impose->getSpeedUpButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough diamonds."});
    // Both sorts of diamonds add up: 6 + 6 = 12 covers the price that 11 did not. The request goes
    // out after the tip box is confirmed, and its body 03 is the kind of the tax entry.
    setCharacter(20, R"("diamonds": 6, "bound_diamonds": 6)");
    resetClock();
    click(impose->getSpeedUpButton());
    answerTipBox(true);
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"03"});
}

}  // namespace
