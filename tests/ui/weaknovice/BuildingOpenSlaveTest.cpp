/*
 * Follows the guide raised at level 32 through the slave building to the window's help button. The
 * helper stops at step 2, after a dimmed explanation without a hole has been touched away; from
 * there a touch beside the hole changes nothing, and one inside it ends the guide and opens the
 * help. The main menu is disabled during the reveal and has to be enabled again by the end.
 */
#include "ui/weaknovice/BuildingOpenSlave.h"

#include "scene/main/MainMenuLayer.h"
#include "ui/Button.h"
#include "ui/help/HelpWindow.h"
#include "ui/slave/SlaveWindow.h"
#include "ui/weaknovice/BuildingRevealFixture.h"

namespace {

using engine::testing::TestClock;
using ui::weaknovice::BuildingOpenSlave;

class BuildingOpenSlaveTest : public support::BuildingRevealFixture {
protected:
    // One level below the guide's, so that the notice for 32 raises it.
    int level() const override { return 31; }
    std::string moreStart() const override {
        return R"(, "slave": {"info": {"identity": 1}, "cages": [{"index": 0, "state": 1}, {"index": 1, "state": 0}]})";
    }
    // Level 32 with its notice: the guide queued and revealed, the building tapped through its
    // hole, the explanation touched away.
    BuildingOpenSlave* reachHelp() {
        raiseLevel(32);
        BuildingOpenSlave* guide = queuedGuide<BuildingOpenSlave>();
        if (!guide) return nullptr;
        TestClock::advance(RevealSeconds);
        EXPECT_FALSE(tapHole(guide)) << "the slave building";
        collect();
        TestClock::advance(0.1f);
        EXPECT_EQ(guide->getStep(), 1);
        EXPECT_EQ(guide->getMask()->getClearRect(), nullptr) << "the explanation dims everything";
        // With no hole to aim at, a touch in the open is enough; it moves the guide from step 1 to
        // step 2.
        EXPECT_TRUE(tapSwallowed(engine::Point(480, 320)));
        return guide;
    }
};

TEST_F(BuildingOpenSlaveTest, TheHelpHoleSwallowsTouchesBesideItAndATouchInsideEndsTheGuideAndOpensTheHelp) {
    BuildingOpenSlave* guide = reachHelp();
    ASSERT_NE(guide, nullptr);
    ui::slave::SlaveWindow* window = guide->getSlaveWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(guide->getStep(), 2);
    EXPECT_TRUE(holeOver(guide, window->getHelpButton()));
    EXPECT_EQ(guide->getMask()->touchPriority, -128);
    EXPECT_NE(guide->getRing(), nullptr);

    EXPECT_TRUE(tapSwallowed(engine::Point(10, 10))) << "beside the hole";
    EXPECT_FALSE(guide->isFinished());
    EXPECT_EQ(guide->getStep(), 2) << "nothing more to draw";

    // Near its left edge: the window's close button lies over its right half.
    ui::Button* help = window->getHelpButton();
    // A point 5 units in from the left edge at half height: on a button 40 high that is (5, 20) in
    // its own coordinates. Touches are given in world coordinates, hence the conversion.
    const engine::Point left = help->convertToWorldSpace(engine::Point(5, help->getContentSize().height / 2));
    EXPECT_TRUE(tapReaches(help, left)) << "inside the hole the help button is pressed";
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_NE(engine::testing::findByType<ui::help::HelpWindow>(running()), nullptr);
    EXPECT_TRUE(city->getMenuLayer()->isMenuEnabled()) << "the menu given back";
    EXPECT_EQ(flagRequests(collect()), (std::vector<int>{24, 24}));
}

TEST_F(BuildingOpenSlaveTest, TheRevealDisablesTheMainMenu) {
    raiseLevel(32);
    BuildingOpenSlave* guide = queuedGuide<BuildingOpenSlave>();
    ASSERT_NE(guide, nullptr);
    TestClock::advance(RevealSeconds);
    // The counterpart of the check at the end of the other test: without seeing the menu disabled
    // here, finding it enabled there would prove nothing.
    EXPECT_FALSE(city->getMenuLayer()->isMenuEnabled());
}

}  // namespace
