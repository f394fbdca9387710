#include "ui/army/ArmyWindow.h"

#include <filesystem>

#include "ui/HeroWindowFixture.h"
#include "dal/MissingModules.h"
#include "dal/Novice.h"
#include "engine/Log.h"
#include "testing/TestClock.h"
#include "scene/Monitor.h"
#include "support/LogLines.h"
#include "testing/NodeQueries.h"
#include "testing/TempFolder.h"
#include "ui/Tabs.h"
#include "ui/TabItem.h"
#include "ui/army/BarrackPanel.h"
#include "ui/army/FormationPanel.h"
#include "ui/army/MercenaryPanel.h"
#include "ui/updateresource/UpdateResourceWindow.h"

namespace {

using ui::army::ArmyWindow;

class ArmyWindowTest : public support::HeroWindowTest {
protected:
    ArmyWindow* openWindow(ui::army::ArmyTabs tab = ui::army::ARMY_TAB_BARRACK) {
        ArmyWindow::open(tab);
        return engine::testing::findByType<ArmyWindow>(scene);
    }
};

TEST_F(ArmyWindowTest, OpensAsKindFourWithTabTitlesByLevel) {
    for (auto [level, tabs] : {std::pair{19u, 2u}, std::pair{20u, 3u}}) {
        SCOPED_TRACE(level);
        setLevel(level);
        ArmyWindow* window = openWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getWindowsType(), ui::WINDOW_ARMY);
        EXPECT_EQ(window->getTabs()->getTabItems().size(), tabs);
        EXPECT_TRUE(window->barrackPanel->isVisible());
        EXPECT_FALSE(window->formationPanel->isVisible());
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
    for (const Case& c : {Case{39, false, false}, Case{40, false, true}, Case{40, true, false}}) {
        SCOPED_TRACE(c.level);
        setLevel(c.level);
        dal::gNovice->flags.set(dal::WEAK_NOVICE_ARMY_CHANGE, c.guideDone);
        engine::logcapture::clear();
        ArmyWindow* window = openWindow();
        ASSERT_NE(window, nullptr);
        engine::testing::TestClock::step(0.02f);
        EXPECT_FALSE(support::loggedStartingWith("guide 13 shown"));
        wait(0.2f);
        EXPECT_EQ(countLogged("guide 13 shown"), c.shown ? 1u : 0u);
        window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(ArmyWindowTest, AnArmyOfTheLatePackInTheFormationOpensOnlyTheDownloadWindow) {
    engine::testing::TempFolder folder;
    missModules(folder.path() + "assets", {"res30-70"});
    deliver(R"({"message": "formation", "bytes": [255, 255, 7]})");
    ArmyWindow::open(ui::army::ARMY_TAB_BARRACK);
    EXPECT_EQ(engine::testing::findByType<ArmyWindow>(scene), nullptr);
    EXPECT_NE(engine::testing::findByType<ui::updateresource::UpdateResourceWindow>(scene), nullptr);
    dal::AssetsLoader::destroyInstance();
}

}  // namespace
