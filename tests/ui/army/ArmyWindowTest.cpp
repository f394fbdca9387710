/*
 * Tests the army window as the frame around the barrack, formation and mercenary panels: which
 * tabs exist at which level, which panel shows, and what may keep the window from opening. The
 * first fixture starts from a plain hero and sets what each test needs; the second starts from a
 * state pushed after login and compares the panels with it. The last test closes the loop: a press
 * or a call on dal::gArmy queues a request, deliver carries it to the server, and the answer
 * reaches the model and the panels.
 */
#include "ui/army/ArmyWindow.h"

#include <filesystem>

#include "ui/HeroWindowFixture.h"
#include "dal/MissingModules.h"
#include "dal/Army.h"
#include "dal/Novice.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "testing/TestClock.h"
#include "scene/Monitor.h"
#include "support/LogLines.h"
#include "testing/NodeQueries.h"
#include "testing/TempFolder.h"
#include "ui/Button.h"
#include "ui/Tabs.h"
#include "ui/TabItem.h"
#include "ui/army/BarrackPanel.h"
#include "ui/army/FormationPanel.h"
#include "ui/army/AvatarItem.h"
#include "ui/army/MercenaryPanel.h"
#include "ui/army/mercenary/ItemSlot.h"
#include "ui/updateresource/UpdateResourceWindow.h"
#include "ui/weaknovice/ArmyCharacterchange.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

using ui::army::ArmyWindow;

class ArmyWindowTest : public support::HeroWindowTest {
protected:
    // Looks the window up in the scene, since opening may end without one. The result is null
    // then, so callers check it before use.
    ArmyWindow* openWindow(ui::army::ArmyTabs tab = ui::army::ARMY_TAB_BARRACK) {
        ArmyWindow::open(tab);
        return engine::testing::findByType<ArmyWindow>(scene);
    }
};

TEST_F(ArmyWindowTest, OpensAsKindFourWithTabTitlesByLevel) {
    // The third tab comes at level 20: 19 is the last level with two tabs.
    for (auto [level, tabs] : {std::pair{19u, 2u}, std::pair{20u, 3u}}) {
        SCOPED_TRACE(level);
        setLevel(level);
        ArmyWindow* window = openWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getWindowsType(), ui::WINDOW_ARMY);
        EXPECT_EQ(window->getTabs()->getTabItems().size(), tabs);
        EXPECT_TRUE(window->barrackPanel->isVisible());
        EXPECT_FALSE(window->formationPanel->isVisible());
        // The window is closed before the next level is tried, so that the next lookup by type
        // can't find the old one.
        window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(ArmyWindowTest, OpensOnTheAskedTabAndALockedWindowRefusesEveryChange) {
    setLevel(25);
    ArmyWindow* window = openWindow(ui::army::ARMY_TAB_MERCENARY);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->mercenaryPanel->isVisible());
    EXPECT_FALSE(window->barrackPanel->isVisible());
    // The lock is checked on a tab that could otherwise be chosen: selectTab answers false and the
    // mercenary panel stays. Once the lock is lifted, a change goes through again.
    window->tabLocked = true;
    EXPECT_FALSE(window->selectTab(0));
    EXPECT_TRUE(window->mercenaryPanel->isVisible());
    window->tabLocked = false;
    EXPECT_TRUE(window->selectTab(1));
    EXPECT_TRUE(window->formationPanel->isVisible());
}

TEST_F(ArmyWindowTest, NatureGuideShowsOnceShortlyAfterEntryFromLevelForty) {
    struct Case {
        unsigned level;
        bool guideDone;
        bool shown;
    };
    // The guide needs both level 40 and an unset flag: level 39 fails the first condition, the
    // last case fails the second.
    for (const Case& c : {Case{39, false, false}, Case{40, false, true}, Case{40, true, false}}) {
        SCOPED_TRACE(c.level);
        setLevel(c.level);
        dal::gNovice->flags.set(dal::WEAK_NOVICE_ARMY_CHANGE, c.guideDone);
        engine::logcapture::clear();
        ArmyWindow* window = openWindow();
        ASSERT_NE(window, nullptr);
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        // The guide is searched for from the running scene, not from the window, and anew on each
        // call, so every check sees the present state.
        const auto guides = [running] { return engine::testing::findAll<ui::weaknovice::ArmyCharacterchange>(running); };
        // The guide comes with a delay. After 0.02 seconds there must be none yet; the further 0.2
        // seconds are enough for it to appear.
        engine::testing::TestClock::step(0.02f);
        EXPECT_TRUE(guides().empty());
        wait(0.2f);
        EXPECT_EQ(guides().size(), c.shown ? 1u : 0u);
        // A guide left standing could be counted in the next case, which expects none.
        for (ui::weaknovice::ArmyCharacterchange* guide : guides()) guide->removeFromParent();
        window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(ArmyWindowTest, AnArmyOfTheLatePackInTheFormationOpensOnlyTheDownloadWindow) {
    engine::testing::TempFolder folder;
    missModules(folder.path() + "assets", {"res30-70"});
    // 255 marks an empty place, so army type 7 stands alone in the third one. Its pictures belong
    // to the pack that was just declared missing.
    deliver(R"({"message": "formation", "bytes": [255, 255, 7]})");
    ArmyWindow::open(ui::army::ARMY_TAB_BARRACK);
    EXPECT_EQ(engine::testing::findByType<ArmyWindow>(scene), nullptr);
    EXPECT_NE(engine::testing::findByType<ui::updateresource::UpdateResourceWindow>(scene), nullptr);
    // The loader is a single shared instance; dropping it keeps the missing pack out of the tests
    // that follow.
    dal::AssetsLoader::destroyInstance();
}

}  // namespace

namespace {

// The state the server pushes after the login, as the demo account has it.
class ArmyWindowStartTest : public support::HeroWindowTest {
protected:
    std::string startState() const override {
        // The parts refer to each other: the formation's third place holds army type 1, and the
        // mercenary at grid 2 is the friend with uid 2001, whose nickname is found through the
        // friends list.
        return R"({"armies": [{"type": 0, "level": 2, "nature": 3}, {"type": 1, "level": 1, "nature": 5}],
                   "army_nature": {"level": 2, "experience": 7}, "formation": [255, 255, 1],
                   "friends": [{"uid": 2001, "nickname": "ally", "level": 30}],
                   "mercenaries": [{"grid": 8, "uid": 1001}, {"grid": 2, "uid": 2001}]})";
    }
};

TEST_F(ArmyWindowStartTest, TheWindowsShowTheStatePushedAfterLogin) {
    ArmyWindow::open(ui::army::ARMY_TAB_BARRACK);
    ArmyWindow* window = engine::testing::findByType<ArmyWindow>(scene);
    ASSERT_NE(window, nullptr);
    // Type 1 is the swordsman, the army that stands in the formation. Its nature 5 gives the name
    // below.
    EXPECT_EQ(window->barrackPanel->selectedType, entities::ARMY_SWORDSMAN);
    EXPECT_EQ(window->barrackPanel->natureName->getText(), "HP");
    EXPECT_TRUE(window->formationPanel->getPlacedAvatar()->isVisible());
    EXPECT_EQ(window->formationPanel->getPlacedAvatar()->getArmyType(), entities::ARMY_SWORDSMAN);
    EXPECT_EQ(window->mercenaryPanel->findPlace(8)->getUid(), Own);
    EXPECT_EQ(window->mercenaryPanel->findPlace(2)->getNickname()->getText(), "ally");
}

}  // namespace

namespace {

// The demo account's requests answered from its start state, as a server would.
TEST_F(ArmyWindowStartTest, TheServerAnswersTheWindowsRequestsWithTheNewState) {
    // The second number is the soul. Soul and barrack level have to suffice, or the press on
    // upgrade ends in a toast and no request goes out.
    support::HeroWindowTest::setWallet(0, 5000000, 0, 0);
    setLevel(40);
    deliver(R"({"message": "buildings", "buildings": [{"type": 1, "level": 6}]})");
    ArmyWindow::open(ui::army::ARMY_TAB_BARRACK);
    ArmyWindow* window = engine::testing::findByType<ArmyWindow>(scene);
    ASSERT_NE(window, nullptr);
    engine::testing::TestClock::runFrames(1);
    window->barrackPanel->getUpgradeBtn()->activate(nullptr);
    deliver("");
    // The swordsman started at level 1. The new level is read after deliver has taken the request
    // over and brought the answer back.
    EXPECT_EQ(window->barrackPanel->levelLabel->getText(), "2");
    dal::gArmy->formationAdjust(static_cast<entities::FormationType>(0), entities::ARMY_SENTRY);
    deliver("");
    // The sentry, type 0, takes the first place, and the swordsman has left the third: the
    // formation then holds one army.
    EXPECT_EQ(dal::gArmy->formation, (std::array<std::uint32_t, 3>{0, 255, 255}));
    dal::gArmy->mercenarySet(static_cast<entities::GameGridType>(16), 2001);
    deliver("");
    // The friend stood at place 2. Setting the same uid at 16 moves it, so the old place must be
    // empty afterwards.
    EXPECT_EQ(window->mercenaryPanel->findPlace(16)->getUid(), 2001u);
    EXPECT_FALSE(window->mercenaryPanel->findPlace(2)->hasPlayer());
}

}  // namespace
