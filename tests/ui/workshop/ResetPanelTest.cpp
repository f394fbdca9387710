/*
 * Tests the panel that rolls new attributes for an item. Placing an item asks the server for a
 * kept result; a wash then costs gold, or diamonds once attributes are locked, and its answer
 * fills the result rows, which accept turns into the present attributes. Rows 0 to 4 show the
 * present attributes and the result starts at row 5. Wash and accept each wait for their answer,
 * so some tests silence the server on an opcode to look at the time in between.
 */
#include "ui/workshop/ResetPanel.h"

#include <gtest/gtest.h>

#include "engine/Label.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/workshop/ResetItem.h"
#include "ui/workshop/WorkshopScreen.h"

namespace {

using namespace workshoptest;
using bagtest::bodyOf;
using bagtest::countOf;
using ui::workshop::ResetPanel;

class ResetPanelTest : public WorkshopScreenTest {
protected:
    ResetPanel* panel() { return openOn(ui::workshop::WORKSHOP_TAB_RESET)->getResetPanel(); }
    // Works as a toggle: a second call on the same attribute unlocks it.
    static void lock(ResetPanel* wash, int i) { wash->onMenuHandler(wash->getLockItem(static_cast<unsigned>(i))); }
    static void washNow(ResetPanel* wash) { wash->onMenuHandler(wash->getWashButton()); }
};

TEST(WashGold, ByNeedLevel) {
    // Each price step is tried on both sides: 29 and 30, 59 and 60, 79 and 80.
    struct Case {
        std::uint16_t level;
        std::uint32_t gold;
    } cases[] = {{1, 10000}, {29, 10000}, {30, 50000}, {59, 50000}, {60, 100000}, {79, 100000}, {80, 200000}};
    for (const Case& c : cases) EXPECT_EQ(ResetPanel::washGold(c.level), c.gold) << c.level;
}

TEST_F(ResetPanelTest, PlacingFetchesTheKeptResultAndShowsThePresentStars) {
    ResetPanel* wash = panel();
    wash->setItem(BLADE);
    EXPECT_EQ(bodyOf(sent(), 958), "1E00000000000000");
    EXPECT_EQ(wash->getGoldCost(), 50000u) << "need level 30";
    EXPECT_NE(wash->getRow(0)->getValueLabel()->getText().find("+80(2"), std::string::npos);
    EXPECT_TRUE(wash->getWashButton()->isEnabled());
    EXPECT_FALSE(wash->getAcceptButton()->isEnabled()) << "nothing kept yet";
}

TEST_F(ResetPanelTest, LocksCostDiamondsAndOnlyTheFirstAsks) {
    ResetPanel* wash = panel();
    wash->setItem(PLATE);
    lock(wash, 0);
    ASSERT_NE(box(), nullptr);
    answerBox(true);
    EXPECT_EQ(wash->getLockCost(), 45u);
    // A lock changes the currency: the gold cost falls to 0 and each lock costs 45 diamonds, so
    // three come to 135.
    EXPECT_EQ(wash->getGoldCost(), 0u);
    EXPECT_EQ(wash->getDiamondLabel()->getText(), "45");
    lock(wash, 1);
    EXPECT_EQ(box(), nullptr) << "later locks do not ask";
    EXPECT_TRUE(wash->getWashButton()->isEnabled());
    // The plate has three attributes, so the third lock leaves nothing to roll.
    lock(wash, 2);
    EXPECT_EQ(wash->getLockCost(), 135u);
    EXPECT_FALSE(wash->getWashButton()->isEnabled()) << "every attribute locked";
    washNow(wash);
    EXPECT_EQ(countOf(sent(), 959), 0);
    lock(wash, 4);
    EXPECT_FALSE(wash->isLocked(4)) << "no fifth attribute to lock";
    lock(wash, 2);
    EXPECT_EQ(box(), nullptr) << "nor do unlocks";
    EXPECT_TRUE(wash->getWashButton()->isEnabled());
}

TEST_F(ResetPanelTest, FiveLocksCost225AndTheAllLockedTestStopsAtTheFifth) {
    // Seven attributes are delivered but five are shown, so five locks, 5 x 45 = 225, must already
    // count as everything locked. A test against seven would leave the wash enabled.
    deliver(R"({"message": "bag_update", "items": [{"tplid": 1011, "grid": 21, "uid": 31, "bound": true,
               "attributes": [[2, 1], [6, 2], [8, 3], [24, 4], [7, 5], [26, 6], [27, 7]], "gems": []}]})");
    ResetPanel* wash = panel();
    wash->setItem(PLATE);
    lock(wash, 0);
    answerBox(true);
    for (int i = 1; i < 5; ++i) lock(wash, i);
    EXPECT_EQ(wash->getLockCost(), 225u);
    EXPECT_FALSE(wash->getWashButton()->isEnabled()) << "five shown, five locked";
    EXPECT_EQ(wash->getRow(4)->getNameLabel()->getText().empty(), false);
}

TEST_F(ResetPanelTest, AWashWaitsForItsResultWhateverTheLocksDo) {
    ResetPanel* wash = panel();
    wash->setItem(BLADE);
    sent();
    washNow(wash);
    washNow(wash);
    EXPECT_FALSE(wash->getWashButton()->isEnabled());
    lock(wash, 0);
    // no frame between the taps, so the wash's answer cannot land in between
    ASSERT_NE(box(), nullptr);
    box()->getConfirmButton()->activate(nullptr);
    // The lock confirmed above is taken off again here, so both changes are tried while the wash
    // is pending.
    lock(wash, 0);
    EXPECT_FALSE(wash->getWashButton()->isEnabled()) << "a lock change does not re-enable it";
    const auto requests = sent();
    EXPECT_EQ(countOf(requests, 959), 1);
    // Uid 30 in eight bytes, then a zero byte, as no attribute was locked when the wash was sent.
    EXPECT_EQ(bodyOf(requests, 959), "1E0000000000000000");
    awaitReply([&] { return wash->getAcceptButton()->isEnabled(); });
    EXPECT_TRUE(wash->getWashButton()->isEnabled());
    // One wash at need level 30 takes 50000 from 500000, so the second press was not charged.
    EXPECT_EQ(dal::gCharacter->wallet.gold, 450000u);
}

TEST_F(ResetPanelTest, AResultShowsBetterAndWorseAndAShortOneLeavesRowsEmpty) {
    ResetPanel* wash = panel();
    wash->setItem(BLADE);
    sent();
    // Attribute 24 at 87 rates 3 stars against the 2 of the present 80, hence the up arrow; at 40,
    // further down, it rates none and the arrow points down.
    deliver(R"({"message": "workshop_wash", "item_id": 30, "attributes": [[24, 87]]})");
    EXPECT_NE(wash->getRow(5)->getValueLabel()->getText().find("\u2191"), std::string::npos) << "3 stars against 2";
    EXPECT_EQ(wash->getRow(6)->getValueLabel()->getText(), "") << "one entry, one row";
    EXPECT_TRUE(wash->getAcceptButton()->isEnabled());
    deliver(R"({"message": "workshop_wash", "item_id": 30, "attributes": [[24, 40], [7, 24]]})");
    EXPECT_NE(wash->getRow(5)->getValueLabel()->getText().find("\u2193"), std::string::npos) << "no star against 2";
    EXPECT_NE(wash->getRow(6)->getValueLabel()->getText().find("\u2191"), std::string::npos);

    // Item 31 is the plate, while the blade, 30, is the one placed, so the row must keep the +40
    // of the blade's last result.
    deliver(R"({"message": "workshop_wash", "item_id": 31, "attributes": [[2, 99]]})");
    EXPECT_NE(wash->getRow(5)->getValueLabel()->getText().find("+40"), std::string::npos) << "another item's late result";
}

TEST_F(ResetPanelTest, AcceptingMakesTheResultThePresentAttributes) {
    ResetPanel* wash = panel();
    wash->setItem(BLADE);
    washNow(wash);
    awaitReply([&] { return wash->getAcceptButton()->isEnabled(); });
    wash->onMenuHandler(wash->getAcceptButton());
    awaitReply([] { return item(BLADE)->toItemEquipInfo()->attributes[0].value == 87; });
    frames(1);
    // Row 0 now shows the rolled 87 in place of 80, and the result row is emptied.
    EXPECT_NE(wash->getRow(0)->getValueLabel()->getText().find("+87"), std::string::npos);
    EXPECT_EQ(wash->getRow(5)->getValueLabel()->getText(), "");
}

// Mend: accept once took a result the player had not seen (a wash in flight) and sent twice.
TEST_F(ResetPanelTest, AcceptIsOffWhileAWashOrAnAcceptIsUnanswered) {
    ResetPanel* wash = panel();
    wash->setItem(BLADE);
    washNow(wash);
    awaitReply([&] { return wash->getAcceptButton()->isEnabled(); });
    sent();
    // A kept result is already there, so accept would be on but for this second wash, whose answer
    // is held back.
    server.command(R"({"cmd": "on", "opcode": 959, "packets": []})");
    washNow(wash);
    EXPECT_FALSE(wash->getAcceptButton()->isEnabled()) << "a new roll is on its way";
    wash->onMenuHandler(wash->getAcceptButton());
    EXPECT_EQ(countOf(sent(), 961), 0);
    deliver(R"({"message": "workshop_wash", "item_id": 30, "attributes": [[24, 87]]})");
    ASSERT_TRUE(wash->getAcceptButton()->isEnabled());
    // This time the accept goes unanswered, so the second tap falls within its wait.
    server.command(R"({"cmd": "on", "opcode": 961, "packets": []})");
    wash->onMenuHandler(wash->getAcceptButton());
    wash->onMenuHandler(wash->getAcceptButton());
    EXPECT_EQ(countOf(sent(), 961), 1) << "a double tap";
    EXPECT_FALSE(wash->getAcceptButton()->isEnabled());
}

TEST_F(ResetPanelTest, GoldAndDiamondShortfallsAlert) {
    deliver(R"({"message": "wallet", "gold": 10, "diamonds": 0, "bound_diamonds": 0})");
    ResetPanel* wash = panel();
    wash->setItem(BLADE);
    EXPECT_FALSE(wash->checkGoldEnough());
    washNow(wash);
    EXPECT_NE(engine::testing::findLabel(box(), "Not enough gold."), nullptr);
    answerBox(true);
    // The lock moves the price from 50000 gold to 45 diamonds, so the next wash is stopped by the
    // empty diamond wallet and not by the gold.
    lock(wash, 0);
    answerBox(true);
    washNow(wash);
    ASSERT_NE(box(), nullptr);
    answerBox(true);
    EXPECT_EQ(countOf(sent(), 959), 0);
}

}  // namespace
