/*
 * Covers the guide that has the player put a weapon on in the workshop and strengthen it three
 * times. Its step counter is 1 while an item slot is pointed at and 2 once the item is on, and
 * each workshop_strength reply then adds one until 5. The target is searched in the sorted item
 * list, so the bag contents decide both the slot and the page. The tests vary that bag, the item's
 * level and the windows on top, and check the counter, the target and the requests sent. Those
 * that go on to strengthening first need openWorkshop() and putOnThroughTheTip().
 */
#include "ui/weaknovice/StrengthWeapon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dal/Bag.h"
#include "dal/Workshop.h"
#include "engine/ColorLayer.h"
#include "engine/Sprite.h"
#include "entities/ItemInfo.h"
#include "shared/Retainer.h"
#include "testing/NodeQueries.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/PageView.h"
#include "ui/Scale9Button.h"
#include "ui/combatreport/CombatReportWindow.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/WeakNoviceGuider.h"
#include "ui/weaknovice/WorkshopGuideScreen.h"
#include "ui/workshop/ItemsPanel.h"
#include "ui/workshop/StrengthPanel.h"
#include "ui/workshop/WorkItemTip.h"
#include "ui/workshop/WorkshopItemCell.h"

namespace {

using engine::testing::TestClock;
using engine::testing::TouchInput;
using ui::weaknovice::StrengthWeapon;
using workshopguide::findIn;
using workshopguide::requestsOf;

constexpr std::uint64_t kCloth = 70;   // worn, so listed before the weapon
constexpr std::uint64_t kWeapon = 71;  // 1012, maximum level 10

class StrengthWeaponTest : public workshopguide::WorkshopGuideTest {
protected:
    std::uint64_t uid() const override { return 4320; }
    std::string bag() const override {
        // The cloth and the weapon are not strengthened yet and so are candidates; item 72 already
        // has strength 2 and is passed over.
        return R"([{"tplid": 1011, "grid": 3, "uid": 70, "bound": true},
                   {"tplid": 1012, "grid": 20, "uid": 71, "bound": true},
                   {"tplid": 1010, "grid": 21, "uid": 72, "strength": 2, "bound": true}])";
    }
    // Position in the sorted list the panel's slots follow, so it can be given to findSlot(); -1
    // if the item is not listed.
    static int listIndex(std::uint64_t uid) {
        const auto list = dal::gWorkshop->getSortItemsByType(0);
        for (unsigned i = 0; i < list.size(); ++i)
            if (list[i]->uid == uid) return static_cast<int>(i);
        return -1;
    }
    ui::Button* strengthButton() { return workshopWindow()->getStrengthPanel()->getStrengthButton(); }
    StrengthWeapon* showGuide() { return WorkshopGuideTest::showGuide<StrengthWeapon>(1012); }
};

TEST_F(StrengthWeaponTest, RaisedByItsQuestAndWalkedByTapsToItsEndThenNeverAgain) {
    StrengthWeapon* guide = raise<StrengthWeapon>(1012);
    ASSERT_NE(guide, nullptr) << "the newly listed quest raised the guide";
    shared::Retainer hold(guide);
    auto flags = requestsOf(settle(), 1203);
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_NE(flags[0].find("body=0300"), std::string::npos);

    TouchInput::tapNode(workshopButton());
    TestClock::advance(StrengthWeapon::StepDelay + 0.01f);
    ASSERT_NE(workshopWindow(), nullptr) << "the hole let the menu's button through";
    EXPECT_EQ(guide->getStep(), 1u);
    // The cloth stands earlier in the list and is a candidate too, so this also shows that the
    // weapon is preferred.
    EXPECT_EQ(guide->getTarget(), workshopWindow()->getItemsPanel()->findSlot(listIndex(kWeapon)));
    putOnThroughTheTip(guide);
    EXPECT_EQ(workshopWindow()->getStrengthPanel()->getEquipId(), kWeapon);
    EXPECT_EQ(guide->getTarget(), strengthButton());
    EXPECT_EQ(guide->getStep(), 2u);

    // Each round presses once and lets one reply in: the counter goes from 2 to 3, 4 and 5, and
    // the closing text is due after the third.
    for (std::uint8_t step = 3; step <= 5; ++step) {
        TouchInput::tapNode(strengthButton());
        EXPECT_EQ(requestsOf(settle(), 950).size(), 1u) << "the hole let the strengthen button through";
        EXPECT_EQ(guide->getStep(), step);
    }
    EXPECT_TRUE(guide->isFinishOnTouch()) << "the closing text after three strengthenings";
    // With no mask left, a tap anywhere will do, even in the corner.
    EXPECT_EQ(guide->getMask(), nullptr);
    EXPECT_FALSE(guide->isFinished());
    TouchInput::tap(engine::Point(10, 10));
    EXPECT_TRUE(guide->isFinished());
    flags = requestsOf(settle(), 1203);
    ASSERT_EQ(flags.size(), 1u) << "the flag again at the end";
    EXPECT_NE(flags[0].find("body=0300"), std::string::npos);
    EXPECT_FALSE(dal::gNovice->guideTargetFlag);

    restart();
    EXPECT_TRUE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_STRENGTH_WEAPON)) << "stored by the server";
    // A fresh listing of the quest after the restart raises nothing, and the check below sees that
    // no flag is sent either.
    EXPECT_EQ(raise<StrengthWeapon>(1012), nullptr);
    EXPECT_TRUE(requestsOf(settle(), 1203).empty());
}

TEST_F(StrengthWeaponTest, TheWeaponIsPreferredAndItsPageTurnedTo) {
    StrengthWeapon* guide = showGuide();
    ASSERT_GT(listIndex(kWeapon), listIndex(kCloth)) << "the cloth comes first in the list";
    std::string items;
    // Adds uids 80 to 93, all with strength 2. Together with item 72 they sort ahead of the weapon
    // and push it off the first page of twelve slots.
    for (int i = 0; i < 14; ++i)
        items += R"(, {"tplid": 1010, "grid": )" + std::to_string(22 + i) + R"(, "uid": )" + std::to_string(80 + i) +
                 R"(, "strength": 2, "bound": true})";
    deliver(R"({"message": "bag_update", "items": [{"tplid": 1010, "grid": 21, "uid": 72, "strength": 2})" + items +
            "]}");
    // Opened only after the bag has grown, because the target is searched for when the workshop
    // comes up.
    ASSERT_NE(openWorkshop(), nullptr);
    const int index = listIndex(kWeapon);
    ASSERT_GE(index, 12) << "past the first page";
    ui::workshop::ItemsPanel* panel = workshopWindow()->getItemsPanel();
    EXPECT_EQ(guide->getTarget(), panel->findSlot(static_cast<unsigned>(index)));
    // Pages count from 0 and hold twelve slots: index 11 is still on page 0, while 12 to 23 are on
    // page 1.
    EXPECT_EQ(panel->getPageView()->getCurrentPage(), index / 12) << "the page that shows the slot";
    EXPECT_EQ(guide->getMask()->touchPriority, -128);
    const engine::Point origin = engine::testing::worldOrigin(guide->getTarget());
    const engine::Size size = guide->getTarget()->getContentSize();
    const float s = guide->getScaleFactor();
    // Half the scaled size is taken off to centre the hole on the slot: for a slot of 80 by 80 at
    // factor 1, it starts 40 further left and 40 lower.
    EXPECT_EQ(guide->getMask()->getClearRect()->getPosition(),
              origin - engine::Point(size.width * s / 2, size.height * s / 2));
    EXPECT_EQ(guide->getArrow()->getRotation(), -90);
    putOnThroughTheTip(guide);
    EXPECT_EQ(workshopWindow()->getStrengthPanel()->getEquipId(), kWeapon) << "the pointed slot was the one pressed";
}

TEST_F(StrengthWeaponTest, NoCandidateOrOneBeyondThePanelsSlotsEndsIt) {
    struct Case {
        const char* what;
        std::string items;
    };
    // The weapon itself would qualify at strength 0, but the hundred strengthened items listed
    // ahead of it push it beyond the panel's 96 slots, leaving no slot to point at.
    std::string many = R"({"tplid": 1012, "grid": 20, "uid": 71, "strength": 0})";
    for (int i = 0; i < 100; ++i)
        many += R"(, {"tplid": 1010, "grid": )" + std::to_string(100 + i) +
                R"(, "uid": )" + std::to_string(500 + i) + R"(, "strength": 2})";
    const Case cases[] = {
        {"all strengthened", R"({"tplid": 1011, "grid": 3, "uid": 70, "strength": 1},
                                {"tplid": 1012, "grid": 20, "uid": 71, "strength": 4})"},
        {"the weapon past 96", many},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Showing the guide marks its flag, so each case begins with the flag cleared.
        dal::gNovice->flags.reset(dal::WEAK_NOVICE_STRENGTH_WEAPON);
        deliver(R"({"message": "bag_update", "items": [)" + c.items + "]}");
        StrengthWeapon* guide = showGuide();
        ASSERT_NE(openWorkshop(), nullptr);
        EXPECT_TRUE(guide->isFinished());
        EXPECT_EQ(guide->getParent(), nullptr);
        // The next case needs a newly opened workshop, since that is what starts the target
        // search.
        workshopWindow()->closeWindow(false);
        TestClock::runFrames(1);
    }
}

TEST_F(StrengthWeaponTest, TheMaximumLevelShowsTheClosingAtOnceAndLaterRepliesChangeNothing) {
    StrengthWeapon* guide = showGuide();
    ASSERT_NE(openWorkshop(), nullptr);
    putOnThroughTheTip(guide);
    ASSERT_EQ(guide->getStep(), 2u);
    // The bag update comes first, so the item is already at its maximum of 10 when the reply is
    // handled. The closing text then appears at step 3 instead of 5.
    deliver(R"({"message": "bag_update", "items": [{"tplid": 1012, "grid": 20, "uid": 71, "bound": true, "strength": 10}]},
               {"message": "workshop_strength", "result": 1})");
    EXPECT_TRUE(guide->isFinishOnTouch());
    EXPECT_EQ(guide->getStep(), 3u);
    EXPECT_EQ(guide->getGuider()->getPosition(), engine::Point(356, 310));
    // The first two replies take the counter from 3 to 4 and 5, and the third leaves it there.
    // They count although their result is 0.
    for (int i = 0; i < 3; ++i) deliver(R"({"message": "workshop_strength", "result": 0})");
    EXPECT_EQ(guide->getStep(), 5u) << "the closing until the counter passes 4, then nothing";
    EXPECT_FALSE(guide->isFinished());
}

TEST_F(StrengthWeaponTest, AnItemTakenOffBeforeTheReplyEndsIt) {
    StrengthWeapon* guide = showGuide();
    ASSERT_NE(openWorkshop(), nullptr);
    putOnThroughTheTip(guide);
    // With the item off the panel, the reply finds no level to go by, and the guide ends instead
    // of pointing on.
    workshopWindow()->takeoff(kWeapon, 0, 0);
    deliver(R"({"message": "workshop_strength", "result": 1})");
    EXPECT_TRUE(guide->isFinished());
}

TEST_F(StrengthWeaponTest, AWindowOpenedOverTheWorkshopLeavesOneReplyHandler) {
    StrengthWeapon* guide = showGuide();
    ASSERT_NE(openWorkshop(), nullptr);
    putOnThroughTheTip(guide);
    // A window on top sends the guide back to its target search, and the item has to be pointed at
    // anew once StepDelay is over.
    ui::combatreport::CombatReportWindow::open();
    TestClock::advance(StrengthWeapon::StepDelay + 0.01f);
    ASSERT_FALSE(guide->isFinished());
    EXPECT_EQ(guide->getStep(), 1u) << "the counter went back and the target search ran again";
    deliver(R"({"message": "workshop_strength", "result": 1})");
    // A handler left from the first pass would count the reply twice and give 3.
    EXPECT_EQ(guide->getStep(), 2u) << "one reply, one step";
}

}  // namespace
