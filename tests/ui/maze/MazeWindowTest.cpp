/*
 * Checks the maze window with its two tabs, the first maze and the deep maze, against the state
 * the server sends. Helpers deliver records, progress and keys, and the buttons, labels and
 * refusals have to follow; type 1 is the first tab and type 2 the second. A floor of 0xFFFF means
 * no run and decides between the start and sweep buttons and the continue and reset ones. That
 * state outlives a window, so loops over cases close the window, run a frame and set the state
 * anew. Refusals are read as toasts, requests as raw bytes.
 */
#include "ui/maze/MazeWindow.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "entities/ItemTpl.h"
#include "entities/MarketGoodsInfo.h"
#include "testing/NodeQueries.h"
#include "ui/market/BuyWindow.h"

#include <string>
#include <vector>

#include "dal/Maze.h"
#include "engine/Label.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "ui/market/BuyWindow.h"
#include "engine/Log.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/CityWindowFixture.h"
#include "ui/TipInfo.h"
#include "ui/maze/FirstLevelPanel.h"
#include "ui/maze/LevelTips.h"
#include "ui/maze/MazeSweepWindow.h"
#include "ui/maze/SecondLevelPanel.h"
#include "ui/maze/ShopWindow.h"

namespace {

using ui::maze::MazeWindow;

class MazeWindowTest : public support::CityWindowFixture {
protected:
    // The market's buy dialog open on the maze key with that count, then closed.
    static void expectKeyDialog(unsigned count) {
        // A static helper cannot reach the fixture's scene, so the running scene is asked for
        // instead.
        auto* dialog = engine::testing::findByType<ui::market::BuyWindow>(engine::Director::getInstance()->getRunningScene());
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->getGoods().item, nullptr);
        EXPECT_EQ(dialog->getGoods().item->tplid, 2010501u);
        EXPECT_EQ(dialog->quantity(), count);
        dialog->closeWindow(false);
    }
    MazeWindow* openMaze() {
        MazeWindow* maze = MazeWindow::open();
        EXPECT_NE(maze, nullptr);
        engine::testing::TestClock::runFrames(1);
        return maze;
    }
    // Both mazes' records: ranking, best step, runs left.
    void mazeInfo(int best1, int runs1, int best2, int runs2, int ranking = 65535) {
        // The first maze's ranking can be chosen; the second stays at 65535, the value for no
        // ranking.
        deliver(R"({"message": "maze_info", "mazes": [{"value": )" + std::to_string(ranking) + R"(, "best": )" +
                std::to_string(best1) + R"(, "value8": )" + std::to_string(runs1) + R"(}, {"value": 65535, "best": )" +
                std::to_string(best2) + R"(, "value8": )" + std::to_string(runs2) + "}]}");
    }
    void progress(int type, int floor, int experience = 0) {
        deliver(R"({"message": "maze_progress", "type": )" + std::to_string(type) + R"(, "floor": )" +
                std::to_string(floor) + R"(, "experience": )" + std::to_string(experience) + "}");
    }
    void keys(int count) {
        // The count is the whole stack, not an addition: the same uid and grid are sent again, so
        // a second call replaces the first.
        deliver(R"({"message": "bag_update", "items": [{"tplid": 2010501, "grid": 21, "uid": 9, "count": )" +
                std::to_string(count) + "}]}");
    }
    // Null counts as not shown, so a node that does not exist passes the same check as a hidden
    // one.
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
    static void selectSecond(MazeWindow* maze) {
        maze->selectTab(1);
        engine::testing::TestClock::runFrames(1);
    }
};

TEST_F(MazeWindowTest, TheDeepMazeOpensAtBestStepOneHundred) {
    // 99 and 100 sit on either side of the limit. selectTab tells by its result whether the tab
    // was taken; when it is refused, the first maze's description stays.
    for (int best : {99, 100}) {
        SCOPED_TRACE(best);
        mazeInfo(best, 1, 0, 1);
        MazeWindow* maze = openMaze();
        const bool accepted = maze->selectTab(1);
        EXPECT_EQ(accepted, best == 100);
        EXPECT_EQ(toasts(), best == 100 ? std::vector<std::string>{} : std::vector<std::string>{"Reach step 100 of the maze first."});
        EXPECT_EQ(shown(maze->getSecondPanel()), best == 100);
        EXPECT_EQ(maze->getDescLabel()->getText(), best == 100 ? "The deep maze takes three keys a run." : "Climb as high as you can; the rewards grow every ten steps.");
        maze->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(MazeWindowTest, ButtonsFollowTheRunStateAndKind) {
    struct Case {
        int tab;
        int floor;
        // Without a run the start and sweep buttons and the runs label show; in a run the six
        // nodes listed below take their place. The key box belongs to the first tab outside a run.
        bool idleShown;
        bool keyShown;
        bool runShown;
    } cases[] = {{0, 0xFFFF, true, true, false}, {0, 11, false, false, true},
                 {1, 0xFFFF, true, false, false}, {1, 4, false, false, true}};
    mazeInfo(100, 1, 10, 1, 7);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + " at " + std::to_string(c.floor));
        progress(c.tab + 1, c.floor, 300);
        MazeWindow* maze = openMaze();
        if (c.tab == 1) selectSecond(maze);
        EXPECT_EQ(shown(maze->getStartBtn()), c.idleShown);
        EXPECT_EQ(shown(maze->getSweepBtn()), c.idleShown);
        EXPECT_EQ(shown(maze->getRunsLabel()), c.idleShown);
        EXPECT_EQ(shown(maze->getUseKeyBox()), c.keyShown);
        EXPECT_EQ(shown(maze->getUseKeyCaption()), c.keyShown);
        // The list type is spelled out because the getters return pointers to different node
        // types, from which a bare brace list could not be deduced.
        for (engine::Node* node : std::initializer_list<engine::Node*>{
                 maze->getContinueBtn(), maze->getContinueSweepBtn(), maze->getResetBtn(), maze->getShowItemsBtn(),
                 maze->getStepLabel(), maze->getExpLabel()})
            EXPECT_EQ(shown(node), c.runShown);
        if (c.runShown) {
            // The label is one above the floor in the message: 11 is shown as 12, and 4 as 5.
            EXPECT_EQ(maze->getStepLabel()->getText(), std::to_string(c.floor + 1));
            EXPECT_EQ(maze->getExpLabel()->getText(), "300");
        }
        EXPECT_EQ(maze->getRunsLabel()->getText(), "1 / 1");
        maze->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
        // Puts the maze back to no run, so that the run at 11 does not carry over into the deep
        // maze's cases.
        progress(c.tab + 1, 0xFFFF);
    }
}

TEST_F(MazeWindowTest, RecordAndRankingLabels) {
    mazeInfo(42, 1, 0, 1, 65535);
    MazeWindow* maze = openMaze();
    EXPECT_EQ(maze->getBestLabel()->getText(), "42");
    EXPECT_EQ(maze->getRankingLabel()->getText(), "Not ranked");
    // The window is still open, so the label has to change from these messages without a new
    // opening.
    mazeInfo(42, 1, 0, 1, 12);
    progress(1, 0xFFFF);
    EXPECT_EQ(maze->getRankingLabel()->getText(), "12");
}

TEST_F(MazeWindowTest, TheDeepMazeNeedsThreeKeys) {
    struct Case {
        // The dialog offers what is missing to three: with 2 keys in the bag it opens on 1, and
        // with 3 the run starts instead.
        int keys;
        unsigned bought;  // keys the buy dialog offers, 0: none
    } cases[] = {{0, 3}, {2, 1}, {3, 0}};
    mazeInfo(100, 1, 10, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // Nothing is sent for zero, so that case has to come first, while the bag still holds no
        // key.
        if (c.keys) keys(c.keys);
        MazeWindow* maze = openMaze();
        selectSecond(maze);
        sentOpcodes();
        engine::logcapture::clear();
        click(maze->getStartBtn());
        if (c.bought) {
            expectKeyDialog(c.bought);
            EXPECT_EQ(toasts(), std::vector<std::string>{"The deep maze needs three keys."});
            EXPECT_TRUE(sentOpcodes().empty());
        } else {
            EXPECT_EQ(sentBodies(), std::vector<std::string>{"0201"});
        }
        maze->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(MazeWindowTest, TheFirstMazeAsksForAKeyOnlyWhenTheBoxIsChecked) {
    mazeInfo(5, 1, 0, 1);
    MazeWindow* maze = openMaze();
    sentOpcodes();
    click(maze->getStartBtn());
    EXPECT_EQ(toasts(), std::vector<std::string>{"You have no key."});
    expectKeyDialog(1);
    EXPECT_TRUE(sentOpcodes().empty());
    // The box starts checked, so the click above wanted a key. Unchecked, the same click sends
    // kind 1 with the flag at 0 and starts without one.
    maze->getUseKeyBox()->setChecked(false);
    click(maze->getStartBtn());
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"0100"});
}

TEST_F(MazeWindowTest, RunsUsedUpAndLowStepsRefuseTheSweep) {
    struct Case {
        // 9 and 10 stand at the limit for sweeping. Best step 30 is high enough, so that row's
        // refusal comes from the used-up runs.
        int best;
        int runs;
        const char* toast;
    } cases[] = {{30, 0, "No runs left today."}, {9, 1, "Sweeping needs best step 10."}, {10, 1, nullptr}};
    keys(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.best);
        mazeInfo(c.best, c.runs, 0, 1);
        MazeWindow* maze = openMaze();
        engine::logcapture::clear();
        click(maze->getSweepBtn());
        EXPECT_EQ(toasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        auto* sweep = engine::testing::findByType<ui::maze::MazeSweepWindow>(scene);
        EXPECT_EQ(sweep != nullptr, c.toast == nullptr);
        if (sweep) sweep->closeWindow(false);
        maze->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(MazeWindowTest, ResetIsGuardedThenConfirmed) {
    mazeInfo(30, 0, 0, 1);
    progress(1, 11);
    MazeWindow* maze = openMaze();
    click(maze->getResetBtn());
    EXPECT_EQ(toasts(), std::vector<std::string>{"No runs left today."});
    // There is still no run left, yet the toast now names the sweep: that check goes before the
    // one for runs.
    deliver(R"({"message": "maze_sweep", "seconds": 600})");
    click(maze->getResetBtn());
    EXPECT_EQ(toasts(), std::vector<std::string>{"A sweep is running."});
    // The sweep is cleared straight in the data layer and a run is granted next, so both refusals
    // are out of the way and the question can come up.
    dal::gMaze->clearSweepResult();
    mazeInfo(30, 1, 0, 1);
    sentOpcodes();
    click(maze->getResetBtn());
    EXPECT_TRUE(sentOpcodes().empty());
    answerTipBox(true);
    EXPECT_EQ(sentBodies(), std::vector<std::string>{"01"});
}

// Mend: a progress event of the other maze leaves the selected tab's record on screen.
TEST_F(MazeWindowTest, ProgressOfTheOtherMazeKeepsTheSelectedTabsRecord) {
    mazeInfo(100, 1, 10, 1);
    MazeWindow* maze = openMaze();
    // Puts the deep maze in a run while the first tab is selected. The first tab stays as it was,
    // and the run shows up once the second tab is opened.
    progress(2, 4, 90);
    EXPECT_TRUE(shown(maze->getStartBtn()));
    EXPECT_FALSE(shown(maze->getContinueBtn()));
    EXPECT_EQ(maze->getBestLabel()->getText(), "100");
    selectSecond(maze);
    EXPECT_TRUE(shown(maze->getContinueBtn()));
    EXPECT_EQ(maze->getExpLabel()->getText(), "90");
}

TEST_F(MazeWindowTest, TierIconsOpenWithTheBestStep) {
    struct Case {
        int best1;
        int best2;
        bool firstStep20;
        bool secondStep10;
    } cases[] = {{9, 9, false, false}, {10, 10, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.best1);
        mazeInfo(c.best1, 1, c.best2, 1);
        MazeWindow* maze = openMaze();
        // The second icon of either panel opens when its own maze's best step goes from 9 to 10,
        // while the first icon here is open at both. The deep maze's panel can be read although
        // best step 10 would not open its tab.
        EXPECT_EQ(maze->getFirstPanel()->getButtons().at(1)->isEnabled(), c.firstStep20);
        EXPECT_TRUE(maze->getFirstPanel()->getButtons().at(0)->isEnabled());
        EXPECT_EQ(maze->getSecondPanel()->getButtons().at(1)->isEnabled(), c.secondStep10);
        maze->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
}

TEST_F(MazeWindowTest, RewardTipsColourByQuality) {
    ui::maze::LevelTips* tips = ui::maze::LevelTips::createWithType(0, 10);
    ASSERT_NE(tips, nullptr);
    ASSERT_EQ(tips->getRewards().size(), 3u);
    struct Row {
        const char* text;
        engine::Rgb colour;
    } rows[] = {{"Gold pouch X 3", engine::Rgb{255, 165, 0}}, {"Ruby", engine::Rgb{255, 0, 255}},
                {"Bread X 2", engine::Rgb{255, 255, 255}}};
    for (std::size_t i = 0; i < 3; ++i) {
        const engine::Label* label = tips->getRewards()[i];
        EXPECT_EQ(label->getText(), rows[i].text);
        // Red is 255 in all three rows, so green and blue are enough to tell the colours apart.
        EXPECT_EQ(label->getColor().g, rows[i].colour.g);
        EXPECT_EQ(label->getColor().b, rows[i].colour.b);
    }
    // The last entry lowest, the title on top.
    EXPECT_LT(tips->getRewards()[2]->getPositionY(), tips->getRewards()[0]->getPositionY());
    EXPECT_GT(tips->getTitle()->getPositionY(), tips->getRewards()[0]->getPositionY());
    // A step without rewards still gives a tips object with an empty list, not null.
    EXPECT_TRUE(ui::maze::LevelTips::createWithType(0, 77)->getRewards().empty());

    mazeInfo(30, 1, 0, 1);
    MazeWindow* maze = openMaze();
    click(maze->getFirstPanel()->getButtons().at(0));
    EXPECT_NE(engine::testing::findByType<ui::maze::LevelTips>(scene), nullptr);
}

TEST_F(MazeWindowTest, TheShopButtonHandsOverToTheShop) {
    click(openMaze()->getShopBtn());
    auto* shop = engine::testing::findByType<ui::maze::ShopWindow>(scene);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->getBackButton()->isVisible());
    EXPECT_EQ(window(ui::WINDOW_MAZE), nullptr);
}

TEST_F(MazeWindowTest, RequestsAsTheServerGotThem) {
    mazeInfo(100, 1, 10, 1);
    // With keys in the bag and a run left, the start goes through without the dialog for buying
    // keys.
    keys(3);
    support::expectGoldenRequests(server, {
        {"start the first maze with a key (u8 kind, u8 flag)", [this] { click(openMaze()->getStartBtn()); }, 1601, "01 01"},
        {"reset the first maze (u8 kind)",
         [this] {
             // Reset is offered in a run, so one is set at 11 before the window opens, and the
             // request leaves after the question is answered.
             progress(1, 11);
             click(openMaze()->getResetBtn());
             answerTipBox(true);
         },
         1603, "01"},
        {"go on in the first maze (u8 kind)", [this] { click(openMaze()->getContinueBtn()); }, 1604, "01"},
    });
}

}  // namespace
