/*
 * Drives the inlay guide through the workshop window with simulated taps and checks, step by step,
 * which node it points at, when it ends and which requests go out. The bag fixture decides which
 * equipment and gemstone qualify, and slotOf turns an item's uid into the slot the guide should
 * target. The expected path is the tab, the equipment, the gemstone, then a state in which the
 * next touch ends the guide. The other cases cover a window opened on top, a gemstone on a later
 * page, no suitable equipment and a tab bar without the inlay tab.
 */
#include "ui/weaknovice/NoviceInlay.h"

#include <gtest/gtest.h>

#include <string>

#include "SpriteFrameMgr.h"
#include "dal/Workshop.h"
#include "engine/ColorLayer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "entities/ItemInfo.h"
#include "shared/Retainer.h"
#include "support/LogLines.h"
#include "testing/NodeQueries.h"
#include "testing/TouchInput.h"
#include "ui/PageView.h"
#include "ui/Scale9Button.h"
#include "ui/TabItem.h"
#include "ui/combatreport/CombatReportWindow.h"
#include "ui/Tabs.h"
#include "ui/weaknovice/HighlightMask.h"
#include "ui/weaknovice/NoviceWash.h"
#include "ui/weaknovice/WorkshopGuideScreen.h"
#include "ui/workshop/InlayPanel.h"
#include "ui/workshop/ItemsPanel.h"
#include "ui/workshop/WorkItemTip.h"
#include "ui/workshop/WorkshopItemCell.h"

namespace {

using engine::testing::TestClock;
using engine::testing::TouchInput;
using ui::weaknovice::NoviceInlay;
using ui::weaknovice::WorkshopTipGuide;
using workshopguide::findIn;
using workshopguide::requestsOf;

constexpr std::uint64_t kJade = 95;    // 2002, an HP gemstone
constexpr std::uint64_t kOpen = 92;    // 1012 with one open hole

// A workshop whose tab bar has only its first two tabs.
class ShortTabsWorkshop : public ui::workshop::WorkshopWindow {
public:
    using ui::workshop::WorkshopWindow::initWithTitle;
    // The caller's tab titles are dropped and two are passed instead, so the window is built as
    // usual but has no tab at InlayTab.
    bool initWithTitle(const char* title, const char*, int selected, const char* background) override {
        return WorkshopWindow::initWithTitle(title, "Strengthen,Make", selected, background);
    }
    static void open() {
        SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_WORKSHOP);
        SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
        auto* window = new ShortTabsWorkshop();
        // A failed ASSERT returns from open() only, not from the calling test, so the caller has
        // to check workshopWindow() itself.
        ASSERT_TRUE(window->initWithTab(0, -1));
        engine::Director::getInstance()->getRunningScene()->addChild(engine::autoreleased(window));
    }
};

class NoviceInlayTest : public workshopguide::WorkshopGuideTest {
protected:
    std::uint64_t uid() const override { return 4330; }
    std::string bag() const override {
        // In gems, 0 is an open hole and 4294967295 is one that is not open. 1010 has open holes
        // but already holds a 2002, and 1011 has no open hole, which leaves 1012 as the equipment
        // the guide should choose.
        return R"([{"tplid": 1010, "grid": 20, "uid": 90, "bound": true, "gems": [2002, 0, 4294967295, 0]},
                   {"tplid": 1011, "grid": 21, "uid": 91, "bound": true, "gems": [4294967295, 4294967295]},
                   {"tplid": 1012, "grid": 22, "uid": 92, "bound": true, "gems": [0, 4294967295]},
                   {"tplid": 2002, "grid": 23, "uid": 95, "bound": true, "count": 2},
                   {"tplid": 2001, "grid": 24, "uid": 96, "bound": true, "count": 3}])";
    }
    static unsigned listIndex(std::uint64_t uid) {
        const auto list = dal::gWorkshop->getSortItemsByType(2);
        for (unsigned i = 0; i < list.size(); ++i)
            if (list[i]->uid == uid) return i;
        // Far beyond the lists used here, so a missing item is not mistaken for a real index: the
        // page check below would get 1000 / 12 = 83 instead of 2.
        return 1000;
    }
    // The index is worked out on each call, so the slot follows the list as it is sorted at that
    // moment.
    engine::Node* slotOf(std::uint64_t uid) { return workshopWindow()->getItemsPanel()->findSlot(listIndex(uid)); }
};

TEST_F(NoviceInlayTest, RaisedByItsQuestAndWalkedByTapsFromTheTabToTheGemstone) {
    NoviceInlay* guide = raise<NoviceInlay>(1503);
    ASSERT_NE(guide, nullptr);
    // The guide is still read after it has finished, so the test holds its own reference until the
    // end.
    shared::Retainer hold(guide);
    EXPECT_EQ(requestsOf(settle(), 1203).size(), 1u);
    TouchInput::tapNode(workshopButton());
    // The guide takes its first step only after StepDelay, so the clock goes just past it before
    // the target is read.
    TestClock::advance(NoviceInlay::StepDelay + 0.01f);
    ASSERT_NE(workshopWindow(), nullptr);
    ui::TabItem* tab = workshopWindow()->getTabs()->getTabByIndex(NoviceInlay::InlayTab);
    EXPECT_EQ(guide->getTarget(), tab);
    EXPECT_EQ(guide->getArrow()->getRotation(), -90);

    workshopWindow()->getTabs()->setSelectTab(0);
    EXPECT_EQ(guide->getTarget(), tab) << "another tab is ignored";
    TouchInput::tapNode(tab);
    EXPECT_EQ(guide->getTarget(), slotOf(kOpen)) << "the equipment holding an HP gemstone and the one without an "
                                                    "open hole are skipped";
    EXPECT_TRUE(guide->isPassThrough());
    putOnThroughTheTip(guide);
    EXPECT_EQ(workshopWindow()->getInlayPanel()->getEquipId(), kOpen);
    EXPECT_EQ(guide->getTipCount(), 1u);
    EXPECT_EQ(guide->getTarget(), slotOf(kJade));
    EXPECT_FALSE(guide->isPassThrough()) << "the touch filter stays on";

    // The point lies away from the gemstone slot. Either the guide or its mask may claim the
    // touch, since both keep it from the workshop below.
    const engine::DispatchReport off = TouchInput::tap(engine::Point(5, 5));
    EXPECT_TRUE(workshopguide::claimedBy(off, guide) || workshopguide::claimedBy(off, guide->getMask()))
        << "off the target";
    // Emptied here so that the line looked for next can only come from the taps on the gemstone.
    engine::logcapture::clear();
    putOnThroughTheTip(guide);
    EXPECT_TRUE(support::logged(">>>>>false")) << "the filter let the taps on the target through";
    EXPECT_EQ(guide->getTipCount(), 2u);
    EXPECT_EQ(requestsOf(settle(), 952).size(), 1u) << "the gemstone went into the hole";
    EXPECT_TRUE(guide->isFinishOnTouch());
    EXPECT_EQ(guide->getMask(), nullptr);
    TouchInput::tap(engine::Point(5, 5));
    EXPECT_TRUE(guide->isFinished());
    // One flag request was already counted when the guide was shown, so this one is the request
    // sent by finishing.
    const auto flags = requestsOf(settle(), 1203);
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_NE(flags[0].find("body=0700"), std::string::npos);
    restart();
    EXPECT_TRUE(dal::gNovice->checkWeakNovice(dal::WEAK_NOVICE_INLAY)) << "stored by the server";
}

TEST_F(NoviceInlayTest, AWindowOpenedOverTheWorkshopLeavesOneTabHandler) {
    NoviceInlay* guide = showGuide<NoviceInlay>(1503);
    ASSERT_NE(openWorkshop(), nullptr);
    // Counted while the guide is already attached. The window opened next makes it take the tab
    // step again, and a handler added twice would show as a larger count.
    const std::size_t tabHandlers = workshopWindow()->tabEvent.size();
    ui::combatreport::CombatReportWindow::open();
    TestClock::advance(NoviceInlay::StepDelay + 0.01f);
    EXPECT_EQ(guide->getTarget(), workshopWindow()->getTabs()->getTabByIndex(NoviceInlay::InlayTab)) << "the tab step again";
    EXPECT_EQ(workshopWindow()->tabEvent.size(), tabHandlers);
    workshopWindow()->getTabs()->setSelectTab(NoviceInlay::InlayTab);
    EXPECT_EQ(guide->getTarget(), slotOf(kOpen));
}

TEST_F(NoviceInlayTest, TheHpGemstoneOnTheThirdPageTurnsThePanelThere) {
    // Garnets list before the jade.
    std::string items;
    // The 26 garnets fill indexes 0 to 25, so the jade comes at 26 or later. With 12 slots to a
    // page, 26 / 12 = 2, which is the third page counted from zero.
    for (int i = 0; i < 26; ++i)
        items += std::string(i ? ", " : "") + R"({"tplid": 2040071, "grid": )" + std::to_string(30 + i) +
                 R"(, "uid": )" + std::to_string(200 + i) + R"(, "count": 1})";
    deliver(R"({"message": "bag_update", "items": [)" + items + "]}");
    NoviceInlay* guide = showGuide<NoviceInlay>(1503);
    ASSERT_NE(openWorkshop(), nullptr);
    workshopWindow()->getTabs()->setSelectTab(NoviceInlay::InlayTab);
    putOnThroughTheTip(guide);
    const unsigned index = listIndex(kJade);
    ASSERT_EQ(index / 12, 2u) << "on the third page";
    EXPECT_EQ(workshopWindow()->getItemsPanel()->getPageView()->getCurrentPage(), 2);
    EXPECT_EQ(guide->getTarget(), slotOf(kJade));
    putOnThroughTheTip(guide);
    EXPECT_EQ(requestsOf(settle(), 952).size(), 1u) << "the pointed gemstone was the one pressed";
}

TEST_F(NoviceInlayTest, NoSuitableEquipmentEndsItAtTheTab) {
    // Uses the uid and grid of kOpen, so the update replaces that item. Its open hole now holds a
    // 2002, which leaves no equipment in the bag that suits the guide.
    deliver(R"({"message": "bag_update", "items": [{"tplid": 1012, "grid": 22, "uid": 92, "gems": [2002, 4294967295]}]})");
    NoviceInlay* guide = showGuide<NoviceInlay>(1503);
    ASSERT_NE(openWorkshop(), nullptr);
    workshopWindow()->getTabs()->setSelectTab(NoviceInlay::InlayTab);
    EXPECT_TRUE(guide->isFinished());
}

TEST_F(NoviceInlayTest, ATabBarShorterThanItsTabEndsTheInlayAndWashGuides) {
    for (const bool wash : {false, true}) {
        SCOPED_TRACE(wash ? "wash" : "inlay");
        // The two guide types are unrelated pointers to the conditional operator, so one branch is
        // cast to the shared base and the other then converts by itself.
        ui::weaknovice::WeakNoviceBase* guide = wash
                                                    ? static_cast<ui::weaknovice::WeakNoviceBase*>(
                                                          showGuide<ui::weaknovice::NoviceWash>(1507))
                                                    : showGuide<NoviceInlay>(1503);
        // Checked before the short window opens, so that the finish seen below is caused by the
        // absent tab and not by showing the guide.
        ASSERT_FALSE(guide->isFinished());
        ShortTabsWorkshop::open();
        ASSERT_NE(workshopWindow(), nullptr);
        ASSERT_EQ(workshopWindow()->getTabs()->getTabItems().size(), 2u);
        TestClock::advance(NoviceInlay::StepDelay + 0.01f);
        EXPECT_TRUE(guide->isFinished());
        // The window is closed and a frame run so that the wash round starts without the inlay
        // round's workshop.
        workshopWindow()->closeWindow(false);
        TestClock::runFrames(1);
    }
}

}  // namespace
