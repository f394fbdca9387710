// An arena fight played by touches against the game server's own arena: the challenge goes out
// from the window, the battle plays on the battle scene to its stop, and what the server settles
// (the ranking taken over, one challenge fewer, the cooldown, the log line and the report) is what
// the arena window, its log and the combat reports show afterwards.

#include <gtest/gtest.h>

#include <string>

#include "dal/Arena.h"
#include "dal/CDList.h"
#include "dal/CombatReport.h"
#include "dal/Game.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/TableView.h"
#include "entities/CDListInfo.h"
#include "scene/game/GameScene.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"
#include "support/UiResources.h"
#include "testing/WidgetHooks.h"
#include "support/BattleStop.h"
#include "support/Taps.h"
#include "ui/CityWindowFixture.h"
#include "ui/arena/ArenaWindow.h"
#include "ui/arena/ChallengeLogPanel.h"
#include "ui/arena/ChallengeOpponentCell.h"
#include "ui/arena/LogCell.h"
#include "ui/arena/LogListPanel.h"

namespace {

using engine::testing::TestClock;
using support::tap;
using support::tapTipBoxConfirm;
using ui::arena::ArenaWindow;

constexpr double BattleSeconds = 20;

class ArenaRunTest : public support::CityWindowFixture {
protected:
    std::string character() const override { return R"({"level": 30, "diamonds": 100})"; }
    std::string startState() const override { return R"({"arena": {"ranking": 20, "left": 15}})"; }

    ArenaWindow* openArena() {
        ArenaWindow* arena = ArenaWindow::open(false);
        EXPECT_NE(arena, nullptr);
        TestClock::runFrames(1);
        deliver("");
        return arena;
    }
    static bool cooling() {
        const entities::CDListInfo* entry = dal::gCDList->findCDList(entities::CDListType(2));
        return entry && entry->seconds > 0;
    }
};

TEST_F(ArenaRunTest, AWonChallengeIsSettledAndEveryWindowShowsTheSettlement) {
    ArenaWindow* arena = openArena();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->getFightCountLabel()->getText(), "15") << "the count came with the login";
    EXPECT_EQ(arena->getRankingLabel()->getText(), "20");
    tap(arena->getChallengeOpponentCellByIndex(0)->getChallengeButton());

    // What the monitor does at the start: the battle scene replaces the city.
    support::BattleStop stop;
    engine::Director::getInstance()->replaceScene(scene::GameScene::scene(1));
    ASSERT_TRUE(server.runUntil([&] { return stop.stopped && !dal::gCombatReport->reports.empty(); }, BattleSeconds))
        << "the fight did not end with its report";
    deliver("");
    EXPECT_TRUE(stop.win);
    EXPECT_EQ(stop.listed, (support::BattleStop::Listed{{1, 300}, {101, 2}})) << "gold and arena tokens";

    EXPECT_EQ(dal::gArena->fightCount, 14);
    EXPECT_EQ(dal::gArena->ranking, 4) << "rival2001's place taken over";
    EXPECT_TRUE(cooling()) << "the arena cooldown runs";
    ASSERT_EQ(dal::gCombatReport->reports.count(2), 1u);
    EXPECT_NE(dal::gCombatReport->reports[2].find("rival2001"), std::string::npos) << dal::gCombatReport->reports[2];

    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    TestClock::runFrames(1);
    arena = openArena();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->getFightCountLabel()->getText(), "14");
    EXPECT_EQ(arena->getRankingLabel()->getText(), "4");
    EXPECT_TRUE(arena->getCdTimeLabel()->isVisible());
    EXPECT_EQ(arena->getChallengeOpponentCellByIndex(0)->getRankingLabel()->getText(), "Rank 20")
        << "the beaten rival took the old place";

    // Within the cooldown a challenge is refused at once, and nothing is sent.
    tap(arena->getChallengeOpponentCellByIndex(1)->getChallengeButton());
    EXPECT_EQ(toasts().size(), 1u);
    EXPECT_TRUE(sentOpcodes().empty());

    ui::arena::ChallengeLogPanel* log = ui::arena::ChallengeLogPanel::open();
    ASSERT_NE(log, nullptr);
    deliver("");
    TestClock::runFrames(1);
    engine::TableView* table = log->getList()->getTableView();
    ASSERT_EQ(log->getList()->cellCount(table), 3u) << "the fight before the two earlier lines";
    auto* first = static_cast<ui::arena::LogCell*>(engine::testing::cellAt(table, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTextLabel()->getText(), "You challenged [rival2001] and won; you rose to place 4.");
}

}  // namespace
