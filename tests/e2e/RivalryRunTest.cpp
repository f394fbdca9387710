// A long-war fight played against the game server's own standing: the go button of the rivalry
// window starts the fight, the battle plays on the battle scene to its stop, the window the battle
// queues reopens on the city, and it shows the standing the server settled: more waves, more time,
// a better place with its rewards, and the own row moved up the ranking.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dal/Rivalry.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/TableView.h"
#include "scene/MessageQueue.h"
#include "scene/game/GameScene.h"
#include "support/BattleStop.h"
#include "support/Taps.h"
#include "ui/CityWindowFixture.h"
#include "ui/LayoutBox.h"
#include "ui/activeext/ItemSlot.h"
#include "ui/activeext/PlayerCell.h"
#include "ui/activeext/RivalryWindow.h"

namespace {

using engine::testing::TestClock;
using ui::activeext::PlayerCell;
using ui::activeext::RivalryWindow;

constexpr double BattleSeconds = 20;
constexpr std::uint32_t OwnUid = 1001;

class RivalryRunTest : public support::CityWindowFixture {
protected:
    std::string character() const override { return R"({"uid": 1001, "nickname": "Demo", "level": 30})"; }

    // The event runs for the next hour.
    void openEvent() {
        deliver(R"({"message": "functions", "functions": [[1, 0, 3600]]})");
    }
    static RivalryWindow* shownWindow() {
        return engine::testing::findByType<RivalryWindow>(engine::Director::getInstance()->getRunningScene());
    }
    static std::vector<std::string> values(RivalryWindow* rivalry) {
        return {rivalry->getValueLabel(0)->getText(), rivalry->getValueLabel(1)->getText(),
                rivalry->getValueLabel(2)->getText()};
    }
    // The uids of the ranking's rows, top down.
    static std::vector<std::uint32_t> ranked(RivalryWindow* rivalry) {
        std::vector<std::uint32_t> uids;
        for (unsigned index = 0; index < rivalry->cellCount(rivalry->getTable()); ++index)
            if (auto* cell = static_cast<PlayerCell*>(rivalry->getTable()->visibleCellAt(index)))
                uids.push_back(cell->getUid());
        return uids;
    }
    static std::vector<std::uint32_t> rewards(RivalryWindow* rivalry) {
        std::vector<std::uint32_t> items;
        for (auto* slot : engine::testing::findAll<ui::activeext::ItemSlot>(rivalry->getRewardGrid()))
            items.push_back(slot->getTplId());
        return items;
    }
};

TEST_F(RivalryRunTest, AWonFightRaisesTheStandingTheReopenedWindowShows) {
    openEvent();
    RivalryWindow* rivalry = RivalryWindow::open();
    ASSERT_NE(rivalry, nullptr);
    TestClock::runFrames(1);
    deliver("");
    EXPECT_EQ(values(rivalry), (std::vector<std::string>{"4", "12", "02:05"}));
    EXPECT_EQ(ranked(rivalry), (std::vector<std::uint32_t>{2001, 2002, 2003, OwnUid}));
    EXPECT_EQ(rewards(rivalry), (std::vector<std::uint32_t>{2, 101})) << "the fourth place's rewards";
    rivalry->updateCountdown(1);
    ASSERT_TRUE(rivalry->getGoButton()->isEnabled()) << "the event is open";
    support::tap(rivalry->getGoButton());

    // What the monitor does at the start: the battle scene replaces the city.
    support::BattleStop stop;
    engine::Director::getInstance()->replaceScene(scene::GameScene::scene(1));
    scene::MessageQueue* queue = scene::MessageQueue::getInstance();
    ASSERT_TRUE(server.runUntil([&] { return stop.stopped && !queue->queuedMessages().empty(); }, BattleSeconds))
        << "the fight did not end with the window's reopening queued";
    EXPECT_TRUE(stop.win);

    // Back in the city the queued window reopens with what the server settled.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    TestClock::runFrames(1);
    queue->setContext(scene::MESSAGE_CONTEXT_MAIN);
    ASSERT_TRUE(server.runUntil([] { return shownWindow() != nullptr; }, BattleSeconds))
        << "the rivalry window did not reopen";
    rivalry = shownWindow();
    deliver("");
    EXPECT_EQ(values(rivalry), (std::vector<std::string>{"3", "19", "09:05"})) << "seven waves of a minute more";
    EXPECT_EQ(ranked(rivalry), (std::vector<std::uint32_t>{2001, 2002, OwnUid, 2003})) << "past Cyra's 18 waves";
    EXPECT_EQ(rewards(rivalry), (std::vector<std::uint32_t>{1, 2, 103, 101})) << "the third place's rewards";
}

}  // namespace
