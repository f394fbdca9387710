/*
 * Walks the guide raised by quest 1300 and checks it by two signs: where the mask's clear
 * rectangle lies, and whether a touch on a node is swallowed. The first test follows it from the
 * army button to a tab of the army window, whose help ends it; the second ends it early with an
 * unrelated window. A touch the mask lets through also presses what lies under it, so an
 * EXPECT_FALSE(swallowed(...)) is both a check and the move to the next step.
 */
#include "ui/weaknovice/NoviceMercenary.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ColorLayer.h"
#include "scene/main/MainMenuLayer.h"
#include "ui/TabItem.h"
#include "ui/Tabs.h"
#include "ui/army/ArmyWindow.h"
#include "ui/army/mercenary/HelpLayer.h"
#include "ui/tech/TechWindow.h"
#include "ui/weaknovice/GuideCity.h"

namespace {

using engine::testing::TestClock;
using ui::weaknovice::NoviceMercenary;

class NoviceMercenaryTest : public weaknovicetest::GuideCityTest {
protected:
    std::string character() const override {
        return R"({"uid": 4351, "nickname": "Demo", "level": 26, "gold": 1000, "energy": 20})";
    }
    NoviceMercenary* raise() { return raiseByQuest<NoviceMercenary>(1300); }
};

TEST_F(NoviceMercenaryTest, TheArmyButtonThenTheMercenaryTabWhoseHelpEndsIt) {
    NoviceMercenary* guide = raise();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(flagsSent(dal::WEAK_NOVICE_MERCENARY), 1u);
    engine::Node* army = city->getMenuLayer()->getItem(scene::main::MainMenuLayer::ITEM_ARMY);
    EXPECT_EQ(guide->getMask()->getClearRect()->getPosition(), engine::testing::worldOrigin(army));
    EXPECT_FALSE(swallowed(guide, army));
    // The step in the new window is set up only after StepDelay, hence the extra hundredth of a
    // second before the mask is read again.
    TestClock::advance(NoviceMercenary::StepDelay + 0.01f);
    auto* window = onScene<ui::army::ArmyWindow>();
    ASSERT_NE(window, nullptr);
    ui::TabItem* tab = window->getTabs()->getTabByIndex(NoviceMercenary::MercenaryTab);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(guide->getMask()->getClearRect()->getPosition(), engine::testing::worldOrigin(tab));
    EXPECT_EQ(guide->getArrow()->getRotation(), -90);
    // Tried before the free tab, because that one's touch ends the guide and would leave nothing
    // to swallow this touch.
    EXPECT_TRUE(swallowed(guide, window->getTabs()->getTabByIndex(1))) << "only the mercenary tab is free";
    EXPECT_FALSE(guide->isFinished());

    EXPECT_FALSE(swallowed(guide, tab));
    EXPECT_EQ(window->getSelectedTab(), static_cast<int>(NoviceMercenary::MercenaryTab));
    EXPECT_NE(onScene<ui::army::mercenary::HelpLayer>(), nullptr) << "the panel's help comes up";
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(flagsSent(dal::WEAK_NOVICE_MERCENARY), 1u);
}

TEST_F(NoviceMercenaryTest, AnyOtherWindowOpeningEndsIt) {
    NoviceMercenary* guide = raise();
    ASSERT_NE(guide, nullptr);
    // Opened by a direct call, so no touch meets the mask: the opening alone ends the guide and
    // takes it off its parent.
    ui::tech::TechWindow::open();
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(guide->getParent(), nullptr);
}

}  // namespace
