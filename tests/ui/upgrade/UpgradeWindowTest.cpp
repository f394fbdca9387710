/*
 * Exercises the building upgrade window: which of its buttons and texts appear for a building's
 * level, the character's level and gold, and the state of the build queues. A test sets cooldowns
 * and character first, then opens the window through openUpgrade(), clicks, and reads the toasts,
 * the request bodies and the senders reported by clickEvent. Later changes to the character or the
 * cooldowns reach the open window without reopening it.
 */
#include "ui/upgrade/UpgradeWindow.h"

#include <algorithm>

#include "ui/CityWindowFixture.h"
#include "dal/Novice.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "testing/AudioRecord.h"
#include "ui/Button.h"

namespace {

using ui::upgrade::UpgradeWindow;

constexpr engine::Rgb kRed{255, 0, 0};

// Records the senders of clickEvent in order, so a test can tell which button was reported and how
// often.
struct Clicks {
    void onClick(engine::Node* node) { senders.push_back(node); }
    std::vector<engine::Node*> senders;
};

class UpgradeWindowTest : public support::CityWindowFixture {
protected:
    void SetUp() override {
        support::CityWindowFixture::SetUp();
        // A running tutorial would block the tabs; the test about that sets its own step later.
        dal::gNovice->step = entities::FORCE_NOVICE_DONE;
        // Types 1 and 0 can still rise from level 2, while type 2 at level 1 and type 3 at level 2
        // are already at the top.
        buildings(R"({"type": 0, "level": 2}, {"type": 1, "level": 2}, {"type": 2, "level": 1},
                     {"type": 3, "level": 2})");
    }
    // Opens the window on a building and attaches clicks to it. EXPECT is used since gtest's
    // ASSERT macros need a function that returns void; hence the null check after it.
    UpgradeWindow* openUpgrade(int type) {
        UpgradeWindow::open(entities::BuildingType(type));
        auto* upgrade = static_cast<UpgradeWindow*>(window(ui::WINDOW_UPGRADE));
        EXPECT_NE(upgrade, nullptr);
        if (upgrade) upgrade->clickEvent.attach(shared::bind(&Clicks::onClick, &clicks));
        return upgrade;
    }
    // A running total of the click sound. Tests compare it with an earlier value, as opening a
    // window may already have played one.
    static int clickSounds() {
        const auto effects = engine::testing::AudioRecord::callsOf("playEffect");
        return static_cast<int>(std::count_if(effects.begin(), effects.end(),
                                              [](const auto& call) { return call.file == "sound/btn_click.mp3"; }));
    }
    Clicks clicks;
};

TEST_F(UpgradeWindowTest, ALastLevelShowsTopLevelAndNoUpgrade) {
    cooldowns(R"({"kind": 4}, {"kind": 5})");
    // Level and gold are ample, so only the missing next level can be what disables the button.
    setCharacter(30, R"("gold": 100000)");
    UpgradeWindow* upgrade = openUpgrade(3);
    for (engine::Label* label : {upgrade->getTimeLabel(), upgrade->getCostLabel(), upgrade->getNextValueLabel()})
        EXPECT_EQ(label->getText(), "Top level");
    EXPECT_FALSE(upgrade->getGoldLabel()->isVisible());
    EXPECT_FALSE(upgrade->getUpgradeButton()->isEnabled());
    EXPECT_EQ(upgrade->getTab(3).state->getText(), "Top level");
    // The current value is still shown; just the fields about a next level give way to the text.
    EXPECT_EQ(upgrade->getCurrentValueLabel()->getText(), "12000");
}

// Level 3 of building 0 needs a character of level 3. At 2 the button stays visible but disabled,
// and gold is no obstacle.
TEST_F(UpgradeWindowTest, TheNextLevelWaitsForTheCharactersLevel) {
    cooldowns(R"({"kind": 4})");
    setCharacter(2, R"("gold": 100000)");
    UpgradeWindow* upgrade = openUpgrade(0);
    EXPECT_EQ(upgrade->getTab(0).state->getText(), "Needs level 3");
    EXPECT_EQ(upgrade->getTab(0).state->getColor(), kRed);
    EXPECT_TRUE(upgrade->getUpgradeButton()->isVisible());
    EXPECT_FALSE(upgrade->getUpgradeButton()->isEnabled());
    // The window is still open: the new level has to reach its tab and button by itself.
    setCharacter(3, R"("gold": 100000)");
    EXPECT_EQ(upgrade->getTab(0).state->getText(), "Ready");
    EXPECT_TRUE(upgrade->getUpgradeButton()->isEnabled());
}

// With 30 and 600 seconds left, the speed-up goes to the queue with 30, whichever of the two kinds
// that is. Swapping the times between the cases rules out a choice by position.
TEST_F(UpgradeWindowTest, BusyQueuesOfferTheShortestForItsPrice) {
    struct Case {
        const char* queues;
        const char* finished;
    } cases[] = {{R"({"kind": 4, "seconds": 30}, {"kind": 5, "seconds": 600})", "04"},
                 {R"({"kind": 4, "seconds": 600}, {"kind": 5, "seconds": 30})", "05"}};
    setCharacter(30, R"("gold": 100000, "diamonds": 5)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finished);
        // The tabs must read exactly 00:00:30, so time passed in the previous round must not
        // count.
        resetClock();
        cooldowns(c.queues);
        resetClock();
        UpgradeWindow* upgrade = openUpgrade(0);
        EXPECT_TRUE(upgrade->isAllQueuesBusy());
        for (int type : {0, 1}) EXPECT_EQ(upgrade->getTab(type).state->getText(), "00:00:30");  // the others are at the top
        EXPECT_FALSE(upgrade->getUpgradeButton()->isVisible());
        click(upgrade->getSpeedUpButton());
        answerTipBox(true);
        // The body is the kind of the queue being finished, 4 or 5, as one byte in hex.
        EXPECT_EQ(sentBodies(), std::vector<std::string>{c.finished});
        upgrade->closeWindow(false);
    }
}

// Queue 5 is not in the list at all. A queue the player lacks does not count as free, so one busy
// queue already means that all are busy.
TEST_F(UpgradeWindowTest, OnlyTheFirstQueueBusyLetsNothingBeFinished) {
    cooldowns(R"({"kind": 4, "seconds": 300})");
    setCharacter(30, R"("gold": 100000, "diamonds": 50)");
    UpgradeWindow* upgrade = openUpgrade(0);
    EXPECT_TRUE(upgrade->isAllQueuesBusy());
    click(upgrade->getSpeedUpButton());
    answerTipBox(true);
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"04"});
    // With no seconds left the queue is free, and the upgrade button takes the speed-up button's
    // place.
    cooldowns(R"({"kind": 4, "seconds": 0})");
    EXPECT_FALSE(upgrade->isAllQueuesBusy());
    EXPECT_TRUE(upgrade->getUpgradeButton()->isVisible());
    EXPECT_FALSE(upgrade->getSpeedUpButton()->isVisible());
}

TEST_F(UpgradeWindowTest, GoldShortOfTheCostIsRedAndSendsNothing) {
    cooldowns(R"({"kind": 4})");
    // One gold short of the price, the closest value that must still be refused.
    setCharacter(30, R"("gold": 1199)");
    UpgradeWindow* upgrade = openUpgrade(0);  // level 3 costs 1200
    EXPECT_EQ(upgrade->getCostLabel()->getText(), "1200");
    EXPECT_EQ(upgrade->getCostLabel()->getColor(), kRed);
    EXPECT_EQ(upgrade->getGoldLabel()->getText(), " / 1199");
    click(upgrade->getUpgradeButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough gold."});
    EXPECT_TRUE(sentOpcodes().empty());
    // A refused upgrade is not reported to listeners either.
    EXPECT_TRUE(clicks.senders.empty());
}

TEST_F(UpgradeWindowTest, TabsStayPutUntilTheTutorialPassesStep15) {
    cooldowns(R"({"kind": 4})");
    setCharacter(30, R"("gold": 100000)");
    UpgradeWindow* upgrade = openUpgrade(0);
    dal::gNovice->step = 15;
    // Taken after opening, so only the sounds of the tab clicks are counted.
    const int sounds = clickSounds();
    click(upgrade->getTab(1).button);
    EXPECT_EQ(upgrade->getBuildingType(), entities::BuildingType(0));
    // The ignored click is silent as well.
    EXPECT_EQ(clickSounds(), sounds);
    dal::gNovice->step = 16;
    click(upgrade->getTab(1).button);
    EXPECT_EQ(upgrade->getBuildingType(), entities::BuildingType(1));
    EXPECT_EQ(clickSounds(), sounds + 1);
    // The tab now selected cannot be clicked again.
    EXPECT_FALSE(upgrade->getTab(1).button->isEnabled());
}

TEST_F(UpgradeWindowTest, TheBarrackToastsTheArmyItOpensBeforeTheRequest) {
    cooldowns(R"({"kind": 4})");
    setCharacter(30, R"("gold": 100000)");
    engine::logcapture::clear();
    UpgradeWindow* upgrade = openUpgrade(1);
    click(upgrade->getUpgradeButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Swordsman can now be trained!"});
    // The body is the building type, 1.
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"01"});
    ASSERT_EQ(clicks.senders.size(), 1u);
    EXPECT_EQ(clicks.senders[0], upgrade->getUpgradeButton());
    // Mend: without its animation the upgrade plays no effect and says so once a run.
    const size_t children = upgrade->getTab(1).button->getChildren().size();
    // The second click would add a node to the tab if an effect were played.
    click(upgrade->getUpgradeButton());
    EXPECT_EQ(upgrade->getTab(1).button->getChildren().size(), children);
    const auto lines = engine::logcapture::lines();
    // At most one, not exactly one: an earlier test in the same run may have used up the single
    // log line.
    EXPECT_LE(std::count(lines.begin(), lines.end(), "upgrade effect animation missing: effect/ui/jzsj"), 1);
    // Fetched before closing, since the window may be gone afterwards; the pointer is only
    // compared.
    ui::Button* close = upgrade->getCloseButton();
    upgrade->closeWindow(true);
    // Two upgrade clicks and the close button, which closeWindow(true) reports like a click.
    ASSERT_EQ(clicks.senders.size(), 3u);
    EXPECT_EQ(clicks.senders[2], close);
}

}  // namespace
