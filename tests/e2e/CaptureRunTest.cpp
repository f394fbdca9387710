// The capture mode played against the game server's own capture state: a catch tapped in the
// capture window plays its battle to the stop and cages the beaten player, one catch fewer; an
// interaction with the caged player pays its currency into the wallet the server keeps; a release
// empties the cage; a cage the wallet cannot pay is refused with nothing spent.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dal/Character.h"
#include "dal/Game.h"
#include "dal/Slave.h"
#include "engine/Director.h"
#include "entities/CageItem.h"
#include "scene/game/GameScene.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"
#include "support/Taps.h"
#include "ui/Button.h"
#include "ui/LayoutBox.h"
#include "ui/slave/CageItem.h"
#include "ui/slave/CaptureItem.h"
#include "ui/slave/CaptureWindow.h"
#include "ui/slave/InteractPanle.h"
#include "ui/slave/InteractiveWindow.h"
#include "ui/slave/SlaveCage.h"
#include "support/BattleStop.h"
#include "ui/slave/SlaveFixture.h"
#include "ui/slave/SlaveWindow.h"

namespace {

using engine::testing::TestClock;
using support::tap;
using support::tapTipBoxConfirm;

constexpr double BattleSeconds = 20;
constexpr std::uint32_t Caught = 22;  // Dan, level 26, the second loser listed
constexpr std::size_t GoldInteraction = 0;

class CaptureRunTest : public support::SlaveFixture {
protected:
    static const entities::CageItem* cage(std::uint8_t index) {
        for (const auto& held : dal::gSlave->cages)
            if (held->cageIndex == index) return held.get();
        return nullptr;
    }
    std::string serverState() {
        server.command(R"({"cmd": "state"})");
        return server.waitFor("STATE ");
    }
    void backToTheCity() {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        TestClock::runFrames(1);
        deliver("");
    }
};

TEST_F(CaptureRunTest, ACatchIsFoughtCagedInteractedWithAndReleased) {
    auto* capture = ui::slave::CaptureWindow::open();
    ASSERT_NE(capture, nullptr);
    TestClock::runFrames(1);
    deliver("");
    const auto listed = engine::testing::findAll<ui::slave::CaptureItem>(capture->getGrid());
    ASSERT_EQ(listed.size(), 3u);
    tap(listed[1]->getCatchButton());

    // What the monitor does at the start: the battle scene replaces the city.
    support::BattleStop stop;
    engine::Director::getInstance()->replaceScene(scene::GameScene::scene(1));
    ASSERT_TRUE(server.runUntil([&] { return stop.stopped && cage(1) && cage(1)->state == 2; }, BattleSeconds))
        << "the catch's battle did not end with the player caged";
    deliver("");
    EXPECT_EQ(stop.listed, (support::BattleStop::Listed{{1, 200}, {2, 15}})) << "gold and soul";
    EXPECT_EQ(cage(1)->slave.uid, Caught);
    EXPECT_EQ(dal::gSlave->ownState.catchesLeft, 1) << "one of two catches used";
    EXPECT_EQ(dal::gSlave->ownState.identity, entities::SlaveItem::Master);
    backToTheCity();

    ui::slave::InteractiveWindow* interact = ui::slave::InteractiveWindow::open(Caught);
    ASSERT_NE(interact, nullptr);
    TestClock::runFrames(1);
    deliver("");
    ASSERT_NE(interact->getInteractPanel(), nullptr);
    tap(interact->getInteractPanel()->getInteractionButton(GoldInteraction));
    deliver("");
    EXPECT_EQ(dal::gCharacter->wallet.gold, 26u * 1000) << "the caged player's level times 1000";
    EXPECT_EQ(dal::gSlave->ownState.interactionsLeft, 2);
    EXPECT_EQ(toasts(), std::vector<std::string>{"You gained 26000 gold."});
    EXPECT_NE(serverState().find("\"gold\": 26000,"), std::string::npos) << "the server's wallet";

    tap(interact->getInteractPanel()->getReleaseButton());
    tapTipBoxConfirm();
    deliver("");
    EXPECT_EQ(cage(1)->state, 1) << "the cage is empty again";
    backToTheCity();

    // The third cage costs 175 diamonds; the wallet holds 12: refused, nothing spent.
    ui::slave::SlaveWindow* slaves = openSlaveWindow();
    ASSERT_NE(slaves, nullptr);
    deliver("");
    const auto cages = engine::testing::findAll<ui::slave::CageItem>(slaves->getCage()->getCageRow());
    ASSERT_EQ(cages.size(), 4u);
    tap(cages[2]->getCageButton());
    tapTipBoxConfirm();
    deliver("");
    EXPECT_EQ(cage(2)->state, 0) << "still locked";
    EXPECT_EQ(toasts().size(), 1u) << "the refusal is shown";
    EXPECT_EQ(dal::gCharacter->wallet.diamonds, 12u);
    EXPECT_NE(serverState().find("\"diamonds\": 12,"), std::string::npos) << "nothing spent on the server";
}

}  // namespace
