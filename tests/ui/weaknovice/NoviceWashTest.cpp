/*
 * Takes the wash guide through the workshop: the wash tab, the armour's slot, the put-on button of
 * its tip, and the wash button. Most moves are real taps at screen positions, so they succeed only
 * if the mask's hole lies over the right node, and getTarget() tells which node is pointed at.
 * settle() lets the server answer and returns the requests sent, which requestsOf() filters by
 * number. A wash reply brings the closing text only after a touch, and the next tap then ends the
 * guide. The other tests cover too little gold, a window opened on top and a hidden tab.
 */
#include "ui/weaknovice/NoviceWash.h"

#include <gtest/gtest.h>

#include <string>

#include "dal/Character.h"
#include "dal/Workshop.h"
#include "engine/ColorLayer.h"
#include "engine/Sprite.h"
#include "shared/Retainer.h"
#include "testing/NodeQueries.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/TabItem.h"
#include "ui/Tabs.h"
#include "ui/combatreport/CombatReportWindow.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/WeakNoviceGuider.h"
#include "ui/weaknovice/WorkshopGuideScreen.h"
#include "ui/workshop/ItemsPanel.h"
#include "ui/workshop/ResetPanel.h"
#include "ui/workshop/WorkItemTip.h"
#include "ui/workshop/WorkshopItemCell.h"

namespace {

using engine::testing::TestClock;
using engine::testing::TouchInput;
using ui::weaknovice::NoviceWash;
using workshopguide::findIn;
using workshopguide::requestsOf;

// Has to match the uid in bag() and the item_id of the wash messages delivered below.
constexpr std::uint64_t kArmour = 100;

class NoviceWashTest : public workshopguide::WorkshopGuideTest {
protected:
    std::uint64_t uid() const override { return 4340; }
    std::string bag() const override {
        // The only item in the bag, which is why openTheArmoursTip() can expect it in slot 0.
        return R"([{"tplid": 1012, "grid": 20, "uid": 100, "bound": true, "attributes": [[24, 35], [7, 12]]}])";
    }
    ui::Button* washButton() { return workshopWindow()->getResetPanel()->getWashButton(); }
    // The reset tab pressed, the armour's tip opened; its put-on pointed 0.1 s later.
    ui::workshop::WorkItemTip* openTheArmoursTip(NoviceWash* guide) {
        // Needs an open workshop with the guide pointing at the wash tab; the press fills the
        // panel and moves the target on to the item.
        TouchInput::tapNode(workshopWindow()->getTabs()->getTabByIndex(NoviceWash::WashTab));
        EXPECT_EQ(guide->getTarget(), workshopWindow()->getItemsPanel()->findSlot(0));
        // EXPECT does not stop the helper, so a missing target has to be caught before its
        // position is asked for.
        if (!guide->getTarget()) return nullptr;
        TouchInput::tap(engine::testing::worldOrigin(guide->getTarget()));
        TestClock::advance(NoviceWash::TipDelay + 0.01f);
        auto* tip = findIn<ui::workshop::WorkItemTip>(scene);
        EXPECT_NE(tip, nullptr);
        return tip;
    }
    // As openTheArmoursTip, then put-on pressed: the wash button is pointed.
    void reachWashButton(NoviceWash* guide) {
        ui::workshop::WorkItemTip* tip = openTheArmoursTip(guide);
        ASSERT_NE(tip, nullptr);
        TouchInput::tap(engine::testing::worldOrigin(tip->getPutOnButton()));
        // Putting the item on makes the panel ask for a kept wash, and the answer has to be in
        // before the equipped id and the new target are checked.
        settle();
        ASSERT_EQ(workshopWindow()->getResetPanel()->getEquipId(), kArmour);
        ASSERT_EQ(guide->getTarget(), washButton());
    }

    // The base class must be named, because this function hides the template of the same name.
    NoviceWash* showGuide() { return WorkshopGuideTest::showGuide<NoviceWash>(1507); }
};

TEST_F(NoviceWashTest, RaisedByItsQuestAndWalkedByTapsToTheWashResult) {
    NoviceWash* guide = raise<NoviceWash>(1507);
    ASSERT_NE(guide, nullptr);
    // The tap that ends the guide also takes it off the scene, yet isFinished() is asked
    // afterwards.
    shared::Retainer hold(guide);
    EXPECT_EQ(requestsOf(settle(), 1203).size(), 1u);
    EXPECT_EQ(guide->getGuider()->getPosition(), engine::Point(480 - 100, 320 - 100));
    TouchInput::tapNode(workshopButton());
    TestClock::advance(NoviceWash::StepDelay + 0.01f);
    ASSERT_NE(workshopWindow(), nullptr);
    EXPECT_EQ(guide->getTarget(), workshopWindow()->getTabs()->getTabByIndex(NoviceWash::WashTab));
    ui::workshop::WorkItemTip* tip = openTheArmoursTip(guide);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(guide->getTarget(), tip->getPutOnButton());
    EXPECT_TRUE(guide->getGuider()->isVisible()) << "the wash guide keeps its bubble at the tip";
    EXPECT_EQ(guide->getGuider()->getPosition(), engine::Point(480 - 360, 200));
    TouchInput::tap(engine::testing::worldOrigin(tip->getPutOnButton()));
    EXPECT_EQ(requestsOf(settle(), 958).size(), 1u) << "the panel asked for the kept wash: its 960 came untouched";
    EXPECT_EQ(guide->getTarget(), washButton());
    EXPECT_FALSE(guide->isFinishOnTouch());

    TouchInput::tapNode(washButton());
    EXPECT_EQ(requestsOf(settle(), 959).size(), 1u) << "the hole let the wash button through";
    // It was false before the press, so it is the reply to request 959 that brings the closing
    // text.
    EXPECT_TRUE(guide->isFinishOnTouch());
    ASSERT_NE(guide->getMask(), nullptr);
    EXPECT_EQ(guide->getMask()->touchPriority, 0);
    const float s = guide->getScaleFactor();
    // The closing frames an area instead of a button, and its size follows the guide's scale: at a
    // factor of 0.5 it would be 221 by 53.
    EXPECT_EQ(guide->getMask()->getClearRect()->getContentSize(), engine::Size(442 * s, 106 * s));
    EXPECT_EQ(guide->getRing(), nullptr);
    TouchInput::tap(engine::Point(5, 5));
    EXPECT_TRUE(guide->isFinished());
    // The flag goes out a second time: the earlier settle() already returned the one sent when the
    // guide was shown.
    const auto flags = requestsOf(settle(), 1203);
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_NE(flags[0].find("body=0C00"), std::string::npos);
    restart();
    EXPECT_TRUE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_WASH)) << "stored by the server";
}

TEST_F(NoviceWashTest, AWashReplyCountsOnlyAfterATouchOnTheMaskInsideOrOut) {
    NoviceWash* guide = showGuide();
    ASSERT_NE(openWorkshop(), nullptr);
    reachWashButton(guide);
    // Delivered without any request from the client, so that the reply arrives while the guide has
    // seen no touch. The same message is repeated after the tap, leaving the touch as the only
    // difference.
    deliver(R"({"message": "workshop_wash", "item_id": 100, "attributes": [[24, 40], [7, 19]]})");
    EXPECT_FALSE(guide->isFinishOnTouch()) << "no touch yet";
    EXPECT_FALSE(guide->isTapped());
    TouchInput::tap(engine::Point(5, 5));
    EXPECT_TRUE(guide->isTapped()) << "a touch outside the button counts";
    EXPECT_FALSE(guide->isFinished());
    deliver(R"({"message": "workshop_wash", "item_id": 100, "attributes": [[24, 40], [7, 19]]})");
    EXPECT_TRUE(guide->isFinishOnTouch());
}

TEST_F(NoviceWashTest, TooLittleGoldEndsItWhenTheTipCloses) {
    NoviceWash* guide = showGuide();
    ASSERT_NE(openWorkshop(), nullptr);
    ui::workshop::WorkItemTip* tip = openTheArmoursTip(guide);
    ASSERT_NE(tip, nullptr);
    // Lowered only once the tip is open, so the shortage is met when the tip closes and not at an
    // earlier step.
    dal::gCharacter->wallet.gold = 100;
    TouchInput::tap(engine::testing::worldOrigin(tip->getPutOnButton()));
    EXPECT_TRUE(guide->isFinished());
    EXPECT_FALSE(dal::gNovice->guideTargetFlag);
}

TEST_F(NoviceWashTest, AWindowOpenedOverTheWorkshopLeavesOneTabHandler) {
    NoviceWash* guide = showGuide();
    ASSERT_NE(openWorkshop(), nullptr);
    // Counted after the guide has hooked itself in. Going back to the tab step must not add a
    // second handler, or one tab press would be answered twice.
    const std::size_t tabHandlers = workshopWindow()->tabEvent.size();
    ui::combatreport::CombatReportWindow::open();
    TestClock::advance(NoviceWash::StepDelay + 0.01f);
    EXPECT_EQ(guide->getTarget(), workshopWindow()->getTabs()->getTabByIndex(NoviceWash::WashTab)) << "the tab step again";
    EXPECT_EQ(workshopWindow()->tabEvent.size(), tabHandlers);
}

// Below level 35 the workshop hides its wash tab.
class NoviceWashHiddenTabTest : public NoviceWashTest {
protected:
    // Kept equal to the uid in character() below, as both describe the same player.
    std::uint64_t uid() const override { return 4341; }
    std::string character() const override {
        // Level 30 falls short of 35 while the gold is ample, so the hidden tab is the only thing
        // that can end the guide.
        return R"({"uid": 4341, "nickname": "Smith", "level": 30, "profession": 1, "gold": 500000, "diamonds": 300})";
    }
};

TEST_F(NoviceWashHiddenTabTest, AWashTabTheLevelHidesEndsTheGuide) {
    NoviceWash* guide = showGuide();
    ASSERT_NE(openWorkshop(), nullptr);
    ASSERT_FALSE(workshopWindow()->getTabs()->getTabByIndex(NoviceWash::WashTab)->isVisible());
    EXPECT_TRUE(guide->isFinished()) << "not pointing at a tab no touch can reach";
    EXPECT_EQ(guide->getParent(), nullptr);
}

}  // namespace
