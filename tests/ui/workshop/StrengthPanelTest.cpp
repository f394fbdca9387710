/*
 * Checks the strengthening panel in two ways: its rate and attribute formulas as plain static
 * calls, and the panel itself inside an open workshop window with a loopback server behind it. The
 * fixture tests open the strengthen tab, place items by instance id, press the button and then
 * read labels, state or the request with opcode 950. A sent request leaves the panel pending until
 * an answer arrives, so a test that presses again must first wait for that answer, unless the wait
 * is what it checks.
 */
#include "ui/workshop/StrengthPanel.h"

#include <gtest/gtest.h>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/Button.h"
#include "ui/workshop/StrengResultEff.h"
#include "ui/workshop/WorkshopScreen.h"

namespace {

using namespace workshoptest;
using bagtest::bodyOf;
using bagtest::countOf;
using ui::workshop::StrengthPanel;

class StrengthPanelTest : public WorkshopScreenTest {
protected:
    StrengthPanel* panel() { return openOn(ui::workshop::WORKSHOP_TAB_STRENGTHEN)->getStrengthPanel(); }
    // Runs one frame after the tap, so that a test looks for the box, toast or request once the
    // tap has been worked through.
    void press(StrengthPanel* on) {
        on->getStrengthButton()->activate(nullptr);
        frames(1);
    }
};

// The bonus is added to the level's base rate and the sum is cut at 100: level 3 with 5 gives 70 +
// 5 = 75, level 9 with 200 gives 210, so 100. The last case adds the largest signed 32-bit bonus
// to a base of 1, a sum that no longer fits 32 bits but must still come out as 100.
TEST(StrengthRate, ByLevelAndBonusNeverPast100) {
    struct Case {
        std::uint8_t level;
        std::int32_t bonus;
        unsigned rate;
    } cases[] = {{0, 0, 100}, {2, 0, 100}, {3, 0, 70}, {9, 0, 10}, {10, 0, 1}, {30, 0, 1},
                 {3, 5, 75}, {9, 200, 100}, {2, 200, 100}, {10, 2147483647, 100}};
    for (const Case& c : cases) EXPECT_EQ(StrengthPanel::rateOf(c.level, c.bonus), c.rate) << int(c.level) << "+" << c.bonus;
}

// The fraction is dropped from the final sum, not per level: 15 at level 3 is 15 + 19.5 = 34.5, so
// 34, while cutting 6.5 to 6 first would give 33.
TEST(StrengthAttribute, GrowsATenthOfItsBasePlusFivePerLevel) {
    EXPECT_EQ(StrengthPanel::attributeAt(80, 0), 80);
    EXPECT_EQ(StrengthPanel::attributeAt(80, 2), 106);
    EXPECT_EQ(StrengthPanel::attributeAt(15, 3), 34) << "15 + 3 x 6.5, toward zero";
}

TEST_F(StrengthPanelTest, ShowsRowsCostAndRateOfThePlacedEquipment) {
    StrengthPanel* strength = panel();
    strength->setItem(BLADE);
    EXPECT_EQ(strength->getNameLabel()->getText(), "Knight's blade+2");
    const auto& tpl = *entities::gTemplate->findItemTpl(1010)->toItemEquipTpl();
    // The price belongs to the level the blade has now, 2, not to the one it would reach.
    EXPECT_EQ(strength->getCost(), entities::ItemEquipInfo::calculateStrengthCost(tpl, 2));
    EXPECT_EQ(strength->getCostLabel()->getText(), std::to_string(strength->getCost()));
    EXPECT_EQ(strength->getRateLabel()->getText(), "100%");
    strength->setStone(GREAT_STONE);
    EXPECT_EQ(strength->getRateLabel()->getText(), "100%") << "100 + 200 stays 100";
    EXPECT_TRUE(strength->getStrengthButton()->isEnabled());

    strength->setItem(PLATE);
    EXPECT_EQ(strength->getRowLabel(false, 0)->getText().substr(strength->getRowLabel(false, 0)->getText().size() - 3), "+60");
    EXPECT_NE(strength->getRowLabel(false, 1)->getText().find("+20"), std::string::npos) << "the last row of three";
    EXPECT_NE(strength->getRowLabel(true, 1)->getText().find("+27"), std::string::npos) << "20 + 2 + 5 at level 1";
}

TEST_F(StrengthPanelTest, TheMaximumLevelHidesCostAndRate) {
    // Uid and grid are those of the bench's blade, so BLADE stands for a level 12 item from here
    // on.
    deliver(R"({"message": "bag_update", "items": [{"tplid": 1010, "grid": 20, "uid": 30, "strength": 12,
               "attributes": [], "gems": []}]})");
    StrengthPanel* strength = panel();
    strength->setItem(BLADE);
    EXPECT_TRUE(strength->getMaxSprite()->isVisible());
    EXPECT_EQ(strength->getCost(), 0u);
    EXPECT_EQ(strength->getRateLabel()->getText(), "");
    EXPECT_EQ(strength->getRowLabel(true, 0)->getText(), "") << "no next level";
    EXPECT_FALSE(strength->getStrengthButton()->isEnabled());
    EXPECT_TRUE(support::logged("ismax:true , strength:12, max:12"));
}

// The body of request 950 is two 8-byte ids, low byte first: the equipment, then the stone or
// zero. 1E is 30, the blade; 1F is 31, the plate; 20 is 32, the stone.
TEST_F(StrengthPanelTest, AnUnboundItemAsksABoundOneSendsAndNoMaterialSendsZero) {
    StrengthPanel* strength = panel();
    strength->setItem(BLADE);
    press(strength);
    ASSERT_NE(box(), nullptr) << "strengthening binds";
    EXPECT_EQ(countOf(sent(), 950), 0);
    answerBox(true);
    EXPECT_EQ(bodyOf(sent(), 950), "1E000000000000000000000000000000");
    // Without this wait the panel would still be pending and its button disabled at the second
    // press.
    awaitReply([] { return item(BLADE)->toItemEquipInfo()->strengthLevel == 3; });

    strength->setItem(PLATE);
    strength->setStone(STONE);
    press(strength);
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(bodyOf(sent(), 950), "1F000000000000002000000000000000");
}

TEST_F(StrengthPanelTest, ADoubleTapStrengthensOnceUntilTheAnswer) {
    // Makes the server answer opcode 950 with no packets, so the wait lasts until the test
    // delivers the answer itself.
    server.command(R"({"cmd": "on", "opcode": 950, "packets": []})");
    StrengthPanel* strength = panel();
    strength->setItem(PLATE);
    press(strength);
    press(strength);
    EXPECT_EQ(countOf(sent(), 950), 1);
    EXPECT_TRUE(strength->isPending());
    EXPECT_FALSE(strength->getStrengthButton()->isEnabled());
    strength->setStone(STONE);
    strength->setItem(BLADE);
    EXPECT_FALSE(strength->getStrengthButton()->isEnabled()) << "placing items does not end the wait";
    deliver(R"({"message": "workshop_strength", "result": 0})");
    EXPECT_FALSE(strength->isPending());
    EXPECT_TRUE(strength->getStrengthButton()->isEnabled());
}

TEST_F(StrengthPanelTest, TooLittleGoldToastsAndSendsNothing) {
    // The plate is already bound, so no question box comes between the press and the gold check.
    deliver(R"({"message": "wallet", "gold": 10})");
    StrengthPanel* strength = panel();
    strength->setItem(PLATE);
    press(strength);
    EXPECT_EQ(countOf(sent(), 950), 0);
    EXPECT_EQ(bagtest::toasts(), std::vector<std::string>{"Not enough gold."});
}

TEST_F(StrengthPanelTest, SuccessAndFailurePlayTheirEffectAndSound) {
    struct Case {
        bool success;
        const char* sound;
    } cases[] = {{true, "sound/strength_ok.mp3"}, {false, "sound/strength_fail.mp3"}};
    StrengthPanel* strength = panel();
    for (const Case& c : cases) {
        engine::testing::AudioRecord::reset();
        // Calling refresh directly fixes the outcome, with no request and no chance involved.
        strength->refresh(c.success);
        ASSERT_NE(strength->getResultEffect(), nullptr);
        EXPECT_EQ(strength->getResultEffect()->isSuccess(), c.success);
        EXPECT_TRUE(played(c.sound)) << c.sound;
        engine::testing::TestClock::advance(2);
        frames(2);
        EXPECT_EQ(strength->getResultEffect()->getSprite(), nullptr) << "the word is gone";
    }
}

}  // namespace
