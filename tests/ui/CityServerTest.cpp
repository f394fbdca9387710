// The city's windows against the game server's own answers (devserver/replies/city.py): a press
// goes out over loopback and the window redraws from what comes back.

#include "dal/Building.h"
#include "dal/CDList.h"
#include "engine/Label.h"
#include "entities/CDListInfo.h"
#include "engine/CharMapLabel.h"
#include "ui/Button.h"
#include "ui/CityWindowFixture.h"
#include "ui/cdlist/CDListWindow.h"
#include "ui/impose/ImposeWindow.h"
#include "ui/tech/TechItem.h"
#include "ui/tech/TechWindow.h"
#include "ui/tech/UpgradeBox.h"
#include "ui/upgrade/UpgradeWindow.h"

namespace {

// A click only sends the request; deliver("") then brings in the answer, so the stored data and
// the window's labels are compared after it. The starting amounts below are the base of every sum
// in these tests.
class CityServerTest : public support::CityWindowFixture {
protected:
    std::string character() const override {
        return R"({"level": 30, "gold": 5000, "crystal": 700, "diamonds": 400, "bound_diamonds": 5})";
    }
    // There is an entry for one build queue only. A single upgrade therefore makes all queues
    // busy, and the second queue is still there to be opened.
    std::string startState() const override {
        return R"({"buildings": [{"type": 0, "level": 1}, {"type": 2, "level": 1}, {"type": 3, "level": 2}],
                   "cooldowns": [{"kind": 4}, {"kind": 3, "count": 2, "limit": 5}]})";
    }
    template <class W>
    static W* opened(ui::WindowsType kind) {
        return static_cast<W*>(window(kind));
    }
    // Looked up again for each check, so that no pointer into the list is kept across a delivery
    // that may change it.
    static const entities::CDListInfo* entry(entities::CDListType kind) { return dal::gCDList->findCDList(kind); }
};

TEST_F(CityServerTest, AnUpgradeTakesTheQueueAndTheGold) {
    ui::upgrade::UpgradeWindow::open(entities::BuildingType(0));
    auto* upgrade = opened<ui::upgrade::UpgradeWindow>(ui::WINDOW_UPGRADE);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_FALSE(upgrade->isAllQueuesBusy());
    click(upgrade->getUpgradeButton());
    deliver("");
    EXPECT_EQ(dal::gBuilding->findBuilding(entities::BuildingType(0))->level, 2);
    // The upgrade costs 400 of the 5000 gold.
    EXPECT_EQ(dal::gCharacter->wallet.gold, 4600u);
    ASSERT_NE(entry(entities::CDLIST_BUILDING1), nullptr);
    // A lower bound instead of an exact number, because the remaining time may already have run
    // down a little when it is read.
    EXPECT_GT(entry(entities::CDLIST_BUILDING1)->seconds, 290u);
    EXPECT_TRUE(upgrade->isAllQueuesBusy());
    EXPECT_TRUE(upgrade->getSpeedUpButton()->isVisible());
    // Finishing the queue for its price frees it again.
    click(upgrade->getSpeedUpButton());
    answerTipBox(true);
    deliver("");
    // A finished queue keeps its entry with zero seconds; it does not disappear from the list.
    EXPECT_EQ(entry(entities::CDLIST_BUILDING1)->seconds, 0u);
    // The two purses start at 400 + 5 = 405. Their sum is compared because the price may come out
    // of either one.
    EXPECT_LT(dal::gCharacter->wallet.diamonds + dal::gCharacter->wallet.boundDiamonds, 405u);
    EXPECT_FALSE(upgrade->isAllQueuesBusy());
}

TEST_F(CityServerTest, TaxCollectedThroughTheServerShowsTheGainOnce) {
    ui::impose::ImposeWindow::open();
    auto* impose = opened<ui::impose::ImposeWindow>(ui::WINDOW_IMPOSE);
    ASSERT_NE(impose, nullptr);
    click(impose->getImposeButton());
    deliver("");
    // Reading the toasts also clears their record, so the later check for an empty list sees only
    // what came after this point.
    EXPECT_EQ(toasts(), std::vector<std::string>{"You collected 3000 gold."});
    // 5000 gold plus the 3000 collected. The count below falls from the 2 of the start state to 1.
    EXPECT_EQ(dal::gCharacter->wallet.gold, 8000u);
    EXPECT_EQ(impose->getCountLabel()->getText(), "1/5");
    EXPECT_EQ(impose->getStateLabel()->getText(), "Waiting");
    // A refusal the script asks for changes nothing and shows nothing.
    server.command(R"({"cmd": "on", "opcode": 111, "packets": []})");
    click(impose->getSpeedUpButton());
    answerTipBox(true);
    deliver("");
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(impose->getStateLabel()->getText(), "Waiting");
}

TEST_F(CityServerTest, ResearchStartsTheResearchCooldown) {
    ui::tech::TechWindow::open();
    auto* tech = opened<ui::tech::TechWindow>(ui::WINDOW_TECH);
    ASSERT_NE(tech, nullptr);
    click(tech->getGoldItem()->getButton());
    auto* box = opened<ui::tech::UpgradeBox>(ui::WINDOW_TECH_UPGRADE);
    ASSERT_NE(box, nullptr);
    click(box->getUpgradeButton());
    deliver("");
    // The box closes on the server's answer, while the technology window behind it stays open and
    // is read below.
    EXPECT_EQ(window(ui::WINDOW_TECH_UPGRADE), nullptr);
    // The research costs 200 of the 700 crystal.
    EXPECT_EQ(dal::gCharacter->wallet.crystal, 500u);
    EXPECT_EQ(tech->getGoldItem()->getLevelLabel()->getText(), "1");
    EXPECT_TRUE(tech->getFinishButton()->isVisible());
    EXPECT_EQ(tech->getCrystalLabel()->getText(), "700");  // not while research runs
}

TEST_F(CityServerTest, TheSecondQueueOpensFor395Diamonds) {
    ui::cdlist::CDListWindow::open();
    auto* list = opened<ui::cdlist::CDListWindow>(ui::WINDOW_CDLIST);
    ASSERT_NE(list, nullptr);
    click(list->getOpenButton());
    answerTipBox(true);
    deliver("");
    EXPECT_NE(entry(entities::CDLIST_BUILDING2), nullptr);
    // 405 diamonds in both purses less the 395 of the price.
    EXPECT_EQ(dal::gCharacter->wallet.diamonds + dal::gCharacter->wallet.boundDiamonds, 10u);
    EXPECT_FALSE(list->getOpenButton()->isVisible());
    // Row 3 of the list belongs to the second build queue.
    EXPECT_EQ(list->getRow(3).status->getText(), "Build queue 2: ready");
}

// The way a player gets there: touches on the list's go button and on the box's research button.
TEST_F(CityServerTest, TouchesLeadFromTheListToResearch) {
    ui::cdlist::CDListWindow::open();
    auto* list = opened<ui::cdlist::CDListWindow>(ui::WINDOW_CDLIST);
    ASSERT_NE(list, nullptr);
    // The taps go through touch input, whereas click() calls the button directly, so here a button
    // must really be reachable on the screen. The frame that click() would run is stepped by hand
    // around each tap.
    engine::testing::TestClock::runFrames(1);
    engine::testing::TouchInput::tapNode(list->getRow(0).go);
    engine::testing::TestClock::runFrames(1);
    // The go button of row 0 closes the list and opens the technology window in its place.
    EXPECT_EQ(window(ui::WINDOW_CDLIST), nullptr);
    auto* tech = opened<ui::tech::TechWindow>(ui::WINDOW_TECH);
    ASSERT_NE(tech, nullptr);
    engine::testing::TestClock::runFrames(1);
    engine::testing::TouchInput::tapNode(tech->getGoldItem()->getButton());
    engine::testing::TestClock::runFrames(1);
    auto* box = opened<ui::tech::UpgradeBox>(ui::WINDOW_TECH_UPGRADE);
    ASSERT_NE(box, nullptr);
    engine::testing::TestClock::runFrames(1);
    engine::testing::TouchInput::tapNode(box->getUpgradeButton());
    deliver("");
    EXPECT_EQ(window(ui::WINDOW_TECH_UPGRADE), nullptr);
    EXPECT_EQ(tech->getGoldItem()->getLevelLabel()->getText(), "1");
}

}  // namespace
