/*
 * Plays the warehouse guide against the loopback server and checks how it ends: by a touch on the
 * upgrade button, by the upgrade window closing, or at once because its quest is already done. The
 * tests that show the guide share one path, which lists quest 1026, waits out the reveal and taps
 * the building through the hole, so they start with the upgrade window open. The fixture keeps the
 * guide retained, which lets a test read it after it has left the scene.
 */
#include "ui/weaknovice/BuildingOpenWarehouse.h"

#include "ui/Button.h"
#include "ui/upgrade/UpgradeWindow.h"
#include "ui/weaknovice/BuildingRevealFixture.h"

namespace {

using engine::testing::TestClock;
using ui::weaknovice::BuildingOpenWarehouse;

constexpr int kWarehouse = 3;
constexpr int kQuest = 1026;

class BuildingOpenWarehouseTest : public support::BuildingRevealFixture {
protected:
    // Quest 1026 listed, the reveal over, the warehouse tapped through its hole.
    BuildingOpenWarehouse* reachUpgradeButton() {
        listQuest(kQuest);
        BuildingOpenWarehouse* guide = queuedGuide<BuildingOpenWarehouse>();
        if (!guide) return nullptr;
        TestClock::advance(RevealSeconds);
        EXPECT_TRUE(tapSwallowed(building(kWarehouse))) << "the building's middle lies outside the hole";
        // tapHole() also answers true when there is no clear rectangle, so false shows both that a
        // hole exists and that neither the guide nor its mask claimed the tap.
        EXPECT_FALSE(tapHole(guide));
        TestClock::advance(0.1f);
        return guide;
    }
};

TEST_F(BuildingOpenWarehouseTest, ATouchOnTheUpgradeButtonEndsTheGuideAndUpgrades) {
    BuildingOpenWarehouse* guide = reachUpgradeButton();
    ASSERT_NE(guide, nullptr);
    ui::upgrade::UpgradeWindow* window = guide->getUpgradeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getBuildingType(), entities::BuildingType(kWarehouse));
    EXPECT_TRUE(holeOver(guide, window->getUpgradeButton()));
    EXPECT_EQ(bubbleTexts(guide), std::vector<std::string>{"Tap Upgrade to raise the warehouse."});
    EXPECT_NE(guide->getRing(), nullptr);
    EXPECT_TRUE(tapSwallowed(engine::Point(10, 10)));
    EXPECT_FALSE(guide->isFinished());
    // Takes out the requests sent up to here, so that settle() below returns just what the touch
    // on the button caused.
    deliver("");

    EXPECT_FALSE(tapSwallowed(window->getUpgradeButton()));
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(guide->getParent(), nullptr);
    const std::vector<std::string> requests = settle();
    EXPECT_EQ(flagRequests(requests), std::vector<int>{8}) << "again at its end";
    // rfind from position 0 is a prefix test, and the blank after 101 keeps out longer opcodes
    // such as 1012.
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                            [](const std::string& r) { return r.rfind("opcode=101 ", 0) == 0; }))
        << "the touch reached the button";
}

class BuildingOpenWarehouseBusyTest : public BuildingOpenWarehouseTest {
protected:
    std::string cooldowns() const override { return R"({"kind": 4, "seconds": 600}, {"kind": 5, "seconds": 900})"; }
};

TEST_F(BuildingOpenWarehouseBusyTest, WithoutAFreeBuildQueueTheBubbleTellsToWait) {
    BuildingOpenWarehouse* guide = reachUpgradeButton();
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(guide->getUpgradeWindow(), nullptr);
    ASSERT_TRUE(guide->getUpgradeWindow()->isAllQueuesBusy());
    EXPECT_EQ(bubbleTexts(guide), (std::vector<std::string>{"Every build queue is busy.", "Speed up a queue",
                                                           "or wait for it,", "then upgrade the warehouse."}));
}

TEST_F(BuildingOpenWarehouseTest, ADoneQuestConsumesTheGuideWithoutShowingIt) {
    listQuest(kQuest, 1);
    // The 24 steps of 0.05 s make 1.2 s, longer than the queue's one-second look, so null means
    // the entry had its turn and showed no guide.
    EXPECT_EQ(queuedGuide<BuildingOpenWarehouse>(), nullptr);
    EXPECT_EQ(flagRequests(settle()), std::vector<int>{8});
    EXPECT_EQ(dal::gNovice->runningWeakNovice, dal::WEAK_NOVICE_NONE);
}

TEST_F(BuildingOpenWarehouseTest, AnyWindowClosingEndsTheGuide) {
    BuildingOpenWarehouse* guide = reachUpgradeButton();
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(guide->getUpgradeWindow(), nullptr);
    guide->getUpgradeWindow()->closeWindow(false);
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(guide->getParent(), nullptr);
}

}  // namespace
