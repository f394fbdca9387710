/*
 * Plays one catch from end to end against the test server: an empty cage opens the capture list, a
 * catch starts a battle, and the battle runs to its settlement and leaves its scene. Two listeners
 * on the stack record what happens meanwhile, one counting slave windows that open and one noting
 * that the battle has stopped. The caught player is then looked up both in the service's data and
 * in a newly opened window.
 */
#include <gtest/gtest.h>

#include "dal/Game.h"
#include "dal/Slave.h"
#include "scene/Monitor.h"
#include "scene/SceneMgr.h"
#include "scene/SceneType.h"
#include "shared/function.h"
#include "ui/Scale9Button.h"
#include "ui/Button.h"
#include "ui/LayoutBox.h"
#include "ui/slave/CageItem.h"
#include "ui/slave/CaptureItem.h"
#include "ui/slave/CaptureWindow.h"
#include "ui/slave/SlaveCage.h"
#include "ui/slave/SlaveFixture.h"

namespace {

// Every opening of a slave window the monitor hears of.
struct Openings {
    // Closings and windows of other kinds are ignored, and so is the window pointer, since the
    // count is what matters.
    void onWindow(bool opened, ui::WindowsType kind, ui::BaseWindow*) {
        if (opened && kind == ui::WINDOW_SLAVE) ++slaveWindows;
    }
    int slaveWindows = 0;
};

class CaptureBattleTest : public support::SlaveFixture {
protected:
    template <class T>
    static std::vector<T*> all(engine::Node* root) {
        return engine::testing::findAll<T>(root);
    }
};

// Mend: the battle that a catch starts replaces the scene, and no slave window opens into the
// outgoing one; the player's next visit shows the catch.
TEST_F(CaptureBattleTest, ACatchFromAnEmptyCageIsFoughtToItsSettlement) {
    scene::Monitor::getInstance()->ensureStart();  // the session's monitor switches to the battle and back
    ui::slave::SlaveWindow* opened = openSlaveWindow();
    // The second cage is used, so the catch has to end up at index 1 and not simply in the first
    // place.
    click(all<ui::slave::CageItem>(opened->getCage()->getCageRow())[1]->getCaptureButton());
    auto* capture = engine::testing::findByType<ui::slave::CaptureWindow>(scene);
    ASSERT_NE(capture, nullptr);
    deliver("");
    Openings openings;
    // Attached after the test has opened its own slave window, so the count starts at zero with
    // that one left out.
    scene::Monitor::getInstance()->windowEvent.attach(shared::bind(&Openings::onWindow, &openings));
    bool stopped = false;
    struct Stop {
        bool* seen;
        void onStop(entities::TeamType, bool, const std::vector<entities::DropItem>&) { *seen = true; }
    } stop{&stopped};
    dal::gGame->gameStopEvent.attach(shared::bind(&Stop::onStop, &stop));

    click(all<ui::slave::CaptureItem>(capture->getGrid())[0]->getCatchButton());
    ASSERT_TRUE(server.runUntil([] { return scene::SceneMgr::currentScene == scene::SCENE_GAME; }, 10))
        << "the catch starts the battle";
    EXPECT_EQ(openings.slaveWindows, 0) << "no slave window during the scene change";
    // Both conditions are needed: the stop event tells that the battle was settled, the scene
    // tells that it has also been left.
    ASSERT_TRUE(server.runUntil([&] { return stopped && scene::SceneMgr::currentScene != scene::SCENE_GAME; }, 60))
        << "fought to its settlement and left";
    EXPECT_EQ(openings.slaveWindows, 0);
    deliver("");
    // 21 is the id of the player caught above, the first in the capture list.
    const entities::CageItem* cage = dal::gSlave->getCageSlaveInfo(21);
    ASSERT_NE(cage, nullptr) << "the server's cage update holds the caught player";
    EXPECT_EQ(cage->cageIndex, 1);

    // No slave window has opened by itself, so the test opens one as the player would and expects
    // the catch in the cage and in the log.
    ui::slave::SlaveWindow* again = ui::slave::SlaveWindow::open();
    ASSERT_NE(again, nullptr);
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(all<ui::slave::CageItem>(again->getCage()->getCageRow())[1]->getDisplayState(),
              ui::slave::CageItem::DISPLAY_OCCUPIED);
    EXPECT_NE(engine::testing::findLabel(again->getCage(), "Cid"), nullptr);
    EXPECT_NE(engine::testing::findLabel(again->getCage()->getLogContainer(), "You captured Cid."), nullptr);
}

}  // namespace
