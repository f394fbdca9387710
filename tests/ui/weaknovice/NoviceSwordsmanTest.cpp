/*
 * Follows the guide of quest 1028 from the army button to the swordsman in the barrack panel,
 * through two upgrades, and on to the formation tab, where it waits for a swordsman to be placed.
 * Each stage is checked by comparing the mask's hole with the node that should be free, then
 * touching that node to move on. Upgrades and formation changes reach the guide through server
 * messages, so settle() or deliver() has to come before the next check. The last test makes sure a
 * swordsman already placed keeps the guide from starting.
 */
#include "ui/weaknovice/NoviceSwordsman.h"

#include <gtest/gtest.h>

#include <string>

#include "dal/Army.h"
#include "engine/ColorLayer.h"
#include "engine/Sprite.h"
#include "scene/main/MainMenuLayer.h"
#include "ui/Button.h"
#include "ui/TabItem.h"
#include "ui/Tabs.h"
#include "ui/army/ArmyWindow.h"
#include "ui/army/BarrackPanel.h"
#include "ui/army/barrack/ArmyItem.h"
#include "ui/weaknovice/GuideArmies.h"
#include "ui/weaknovice/GuideCity.h"

namespace {

using engine::testing::TestClock;
using ui::weaknovice::NoviceSwordsman;

// Barrack 3 and soul for both upgrades of the swordsman at level 1; the formation as its three
// bytes in wire order (last slot first).
class NoviceSwordsmanTest : public weaknovicetest::GuideCityTest {
protected:
    void SetUp() override {
        // Written first so that the three-level table is in place when the base class sets up; the
        // number of levels decides how often the upgrade button is pointed at.
        tables.write("tpl/army.xml", weaknovicetest::kThreeLevelArmies);
        GuideCityTest::SetUp();
    }
    std::string character() const override {
        return R"({"uid": 4352, "nickname": "Demo", "level": 26, "gold": 1000, "energy": 20, "soul": 5000})";
    }
    std::string startState() const override {
        return R"({"buildings": [{"type": 0, "level": 2}, {"type": 1, "level": 3}],
                   "armies": [{"type": 0, "level": 1}, {"type": 1, "level": 1}], "formation": [255, 255, 0]})";
    }
    NoviceSwordsman* raise() { return raiseByQuest<NoviceSwordsman>(1028); }
    static engine::Point hole(NoviceSwordsman* guide) { return guide->getMask()->getClearRect()->getPosition(); }

};

TEST_F(NoviceSwordsmanTest, LeadsFromTheArmyButtonThroughBothUpgradesAndTheDragIntoTheFormation) {
    NoviceSwordsman* guide = raise();
    ASSERT_NE(guide, nullptr);
    engine::Node* army = city->getMenuLayer()->getItem(scene::main::MainMenuLayer::ITEM_ARMY);
    const engine::Size button = army->getContentSize();
    EXPECT_EQ(hole(guide), engine::testing::worldOrigin(army));
    // Centred over the button and 60 above its top edge: for a button 100 wide and 80 high, that
    // is 50 right of and 140 above its lower left corner.
    EXPECT_EQ(guide->getArrow()->getPosition(),
              engine::testing::worldOrigin(army) + engine::Point(button.width / 2, button.height + 60));

    EXPECT_FALSE(swallowed(guide, army));
    TestClock::advance(NoviceSwordsman::StepDelay + 0.01f);
    auto* window = onScene<ui::army::ArmyWindow>();
    ASSERT_NE(window, nullptr);
    ui::army::barrack::ArmyItem* swordsman = window->barrackPanel->getArmyItemByType(entities::ARMY_SWORDSMAN);
    ASSERT_NE(swordsman, nullptr);
    const engine::Size item = swordsman->getContentSize();
    // The item's position is its centre, so half its size is taken off to get the corner where the
    // hole starts.
    EXPECT_EQ(hole(guide), swordsman->getParent()->convertToWorldSpace(swordsman->getPosition()) -
                               engine::Point(item.width / 2, item.height / 2));

    EXPECT_FALSE(swallowed(guide, swordsman->getButton()));
    ui::Button* upgrade = window->barrackPanel->getUpgradeBtn();
    EXPECT_EQ(hole(guide), engine::testing::worldOrigin(upgrade));
    EXPECT_FALSE(swallowed(guide, upgrade));
    // The level rises only with the server's reply. After the first one the swordsman is at 2 of 3
    // and the hole stays; after the second he is at 3 and it moves to the tab.
    settle();
    EXPECT_EQ(hole(guide), engine::testing::worldOrigin(upgrade)) << "level 2 can still go up";
    EXPECT_FALSE(swallowed(guide, upgrade));
    settle();
    ui::TabItem* formationTab = window->getTabs()->getTabByIndex(NoviceSwordsman::FormationTab);
    EXPECT_EQ(hole(guide), engine::testing::worldOrigin(formationTab)) << "level 3 is the last";

    EXPECT_FALSE(swallowed(guide, formationTab));
    EXPECT_NE(guide->getDrag(), nullptr);
    // The tabs stay locked while the drag is shown, and the end of the guide has to release them,
    // as checked below.
    EXPECT_TRUE(window->tabLocked);
    // The same bytes as in startState(): a formation message alone is not enough, its slots must
    // hold type 1.
    deliver(R"({"message": "formation", "bytes": [255, 255, 0]})");
    EXPECT_FALSE(guide->isFinished()) << "the sentry is no swordsman";
    deliver(R"({"message": "formation", "bytes": [255, 255, 1]})");
    EXPECT_TRUE(guide->isFinished());
    EXPECT_FALSE(window->tabLocked);
    EXPECT_TRUE(window->getCloseButton()->isEnabled());
}

TEST_F(NoviceSwordsmanTest, ASwordsmanInTheFormationKeepsItFromStarting) {
    // The swordsman stands once in the last byte, the first slot, and once in the first byte, the
    // last slot, so a check of one end only would miss a case.
    for (const std::string slots : {"[255, 255, 1]", "[1, 255, 0]"}) {
        SCOPED_TRACE(slots);
        deliver(R"({"message": "formation", "bytes": )" + slots + "}");
        EXPECT_EQ(raise(), nullptr);
        EXPECT_EQ(onScene<ui::weaknovice::HighlightMask>(), nullptr);
    }
}

}  // namespace
