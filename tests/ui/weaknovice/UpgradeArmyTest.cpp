/*
 * Drives the UpgradeArmy guide through the army window. raise() starts it by its quest, openArmy()
 * opens the barrack tab and lets the step delay pass, and swallowed() touches a node or a point
 * and tells whether the guide claimed the touch. After an upgrade touch, settle() runs before the
 * step and the bubble text are read. The barrack level in the start state decides whether the
 * guide asks for a second upgrade or goes straight to its last bubble.
 */
#include "ui/weaknovice/UpgradeArmy.h"

#include <gtest/gtest.h>

#include <string>

#include "GameUtils.h"
#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "scene/main/MainMenuLayer.h"
#include "ui/Button.h"
#include "ui/army/ArmyWindow.h"
#include "ui/army/BarrackPanel.h"
#include "ui/weaknovice/GuideArmies.h"
#include "ui/weaknovice/GuideCity.h"
#include "ui/weaknovice/WeakNoviceGuider.h"

namespace {

using engine::testing::TestClock;
using ui::weaknovice::UpgradeArmy;

class UpgradeArmyTest : public weaknovicetest::GuideCityTest {
protected:
    // The army table is written first, so the base set-up already finds the three-level version.
    void SetUp() override {
        tables.write("tpl/army.xml", weaknovicetest::kThreeLevelArmies);
        GuideCityTest::SetUp();
    }
    std::string character() const override {
        return R"({"uid": 4350, "nickname": "Demo", "level": 26, "gold": 1000, "energy": 20, "soul": 5000})";
    }
    // The barrack level is spliced in from the field: with 3, the second building reads {"type":
    // 1, "level": 3}. The army starts at level 1.
    std::string startState() const override {
        return R"({"buildings": [{"type": 0, "level": 2}, {"type": 1, "level": )" + std::to_string(barrack) +
               R"(}], "armies": [{"type": 0, "level": 1}]})";
    }
    UpgradeArmy* raise() { return raiseByQuest<UpgradeArmy>(1008); }
    ui::army::ArmyWindow* openArmy() {
        ui::army::ArmyWindow::open(ui::army::ARMY_TAB_BARRACK);
        // Steps just past the guide's delay, so the step it put off has run by the time the window
        // is returned.
        TestClock::advance(UpgradeArmy::StepDelay + 0.01f);
        return onScene<ui::army::ArmyWindow>();
    }
    static void closeArmy(ui::army::ArmyWindow* window) {
        window->closeWindow(false);
        TestClock::runFrames(1);
    }
    // Whether the bubble opens with that text; runs wrap anywhere, so spaces are not compared.
    static bool bubbleStarts(UpgradeArmy* guide, const char* key) {
        std::string shown;
        // The text is spread over several labels, so they are joined before the comparison.
        for (engine::Label* run : engine::testing::findAll<engine::Label>(guide->getGuider())) shown += run->getText();
        const auto bare = [](std::string text) {
            std::erase(text, ' ');
            return text;
        };
        return bare(shown).starts_with(bare(GameUtils::getLocalizedString(key)));
    }

    // Has to be set before startState() is read, so a derived fixture changes it in its
    // constructor, which runs before SetUp().
    int barrack = 3;
};

TEST_F(UpgradeArmyTest, HolesTheArmyButtonThenTheUpgradeButtonAndAnyTouchEndsOnceDone) {
    UpgradeArmy* guide = raise();
    ASSERT_NE(guide, nullptr);
    ASSERT_FALSE(guide->isFinished());
    engine::Node* army = city->getMenuLayer()->getItem(scene::main::MainMenuLayer::ITEM_ARMY);
    ASSERT_NE(guide->getMask(), nullptr);
    EXPECT_EQ(guide->getMask()->getClearRect()->getPosition(), engine::testing::worldOrigin(army));
    EXPECT_TRUE(bubbleStarts(guide, "weaknovice_upgrade_army1_1"));

    ui::army::ArmyWindow* window = openArmy();
    ASSERT_NE(window, nullptr);
    ui::Button* upgrade = window->barrackPanel->getUpgradeBtn();
    EXPECT_EQ(guide->getMask()->getClearRect()->getPosition(), engine::testing::worldOrigin(upgrade));
    EXPECT_TRUE(bubbleStarts(guide, "weaknovice_upgrade_army2_1"));
    EXPECT_TRUE(swallowed(guide, window->getCloseButton())) << "only the upgrade button is free";
    EXPECT_FALSE(guide->isFinished());

    EXPECT_FALSE(swallowed(guide, upgrade));
    settle();
    // The army went from level 1 to 2 and the barrack is at 3, so one more upgrade is left.
    EXPECT_EQ(guide->getStep(), 1u) << "level 2 can still go up: the again bubble";
    EXPECT_TRUE(bubbleStarts(guide, "weaknovice_upgrade_army3_1"));
    EXPECT_FALSE(swallowed(guide, upgrade)) << "touches pass before the guide is done";
    settle();
    EXPECT_EQ(guide->getStep(), 2u);
    EXPECT_TRUE(bubbleStarts(guide, "weaknovice_upgrade_army4_1"));
    EXPECT_EQ(guide->getMask(), nullptr);
    // Holds both for no arrow and for a hidden one.
    EXPECT_EQ(guide->getArrow() && guide->getArrow()->isVisible(), false);
    EXPECT_FALSE(guide->isFinished());

    EXPECT_TRUE(swallowed(guide, engine::Point(20, 20))) << "a touch anywhere ends it and is claimed";
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(flagsSent(dal::WEAK_NOVICE_ARMY_UPGRADE), 1u);
}

TEST_F(UpgradeArmyTest, AnUpgradeCountsOnceHoweverOftenTheWindowOpened) {
    UpgradeArmy* guide = raise();
    ASSERT_NE(guide, nullptr);
    // Opening, closing and opening again gives a listener that was added twice the chance to count
    // one upgrade as two.
    closeArmy(openArmy());
    ui::army::ArmyWindow* window = openArmy();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(guide->getMask()->getClearRect()->getPosition(),
              engine::testing::worldOrigin(window->barrackPanel->getUpgradeBtn()))
        << "each opening points at the upgrade button again";

    EXPECT_FALSE(swallowed(guide, window->barrackPanel->getUpgradeBtn()));
    settle();
    EXPECT_EQ(guide->getStep(), 1u) << "one upgrade, one step";
    EXPECT_TRUE(bubbleStarts(guide, "weaknovice_upgrade_army3_1"));
}

class UpgradeArmyBarrackTwoTest : public UpgradeArmyTest {
protected:
    UpgradeArmyBarrackTwoTest() { barrack = 2; }
};

TEST_F(UpgradeArmyBarrackTwoTest, NoSecondUpgradeGoesStraightToTheDoneBubble) {
    UpgradeArmy* guide = raise();
    ASSERT_NE(guide, nullptr);
    ui::army::ArmyWindow* window = openArmy();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(swallowed(guide, window->barrackPanel->getUpgradeBtn()));
    settle();
    // The first upgrade already brings the army to the barrack's level of 2, so the step goes
    // straight to 2 and the again bubble is skipped.
    EXPECT_EQ(guide->getStep(), 2u);
    EXPECT_TRUE(bubbleStarts(guide, "weaknovice_upgrade_army4_1"));
}

}  // namespace
