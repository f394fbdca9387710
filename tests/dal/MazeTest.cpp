/*
 * Checks the maze service: the bytes of its requests, the state it builds from server messages for
 * the two mazes, and which downloaded modules a floor needs. Messages go in through the fixture,
 * and the events and purchase callbacks they cause are written to one list of names. Unlike the
 * market, where each purchase has its own answer, one purchase result here ends all the purchases
 * that wait.
 */
#include "dal/Maze.h"

#include <string>
#include <vector>

#include "MissingModules.h"
#include "entities/ItemTpl.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"

namespace {

// Types and results are written as numbers, so "end:2" is the end of the second maze and "buy:3" a
// purchase result of 3. onBuy is passed to buyItem() as a callback, the others are attached to
// events.
struct Raised {
    void onInfo() { names.push_back("info"); }
    void onProgress(entities::MazeType type) { names.push_back("progress:" + std::to_string(type)); }
    void onSweep() { names.push_back("sweep"); }
    void onRank(entities::MazeType type) { names.push_back("rank:" + std::to_string(type)); }
    void onEnd(entities::MazeType type) { names.push_back("end:" + std::to_string(type)); }
    void onBuy(dal::Maze::RC_maze_buy result) { names.push_back("buy:" + std::to_string(result)); }
    std::vector<std::string> names;
};

class MazeTest : public support::ServiceFixture {
protected:
    // Level 12 is below 20, where the asset check begins to ask for a further module whatever the
    // floor.
    std::string character() const override { return R"({"level": 12, "profession": 1})"; }
    void SetUp() override {
        support::ServiceFixture::SetUp();
        maze = dal::gMaze;
        ASSERT_NE(maze, nullptr);
        maze->mazeInfoEvent.attach(shared::bind(&Raised::onInfo, &raised));
        maze->mazeProgressEvent.attach(shared::bind(&Raised::onProgress, &raised));
        maze->mazeSweepEvent.attach(shared::bind(&Raised::onSweep, &raised));
        maze->mazeRankEvent.attach(shared::bind(&Raised::onRank, &raised));
        maze->mazeEndEvent.attach(shared::bind(&Raised::onEnd, &raised));
    }
    void TearDown() override {
        // The loader is a single shared instance, so it is dropped here to keep one test's set of
        // missing modules from reaching the next.
        dal::AssetsLoader::destroyInstance();
        support::ServiceFixture::TearDown();
    }
    shared::function<void(dal::Maze::RC_maze_buy)> buyCallback() { return shared::bind(&Raised::onBuy, &raised); }

    dal::Maze* maze = nullptr;
    Raised raised;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(MazeTest, RequestsMatchTheirWireLayout) {
    // The maze type and the flags take one byte, the floor and the ranking stamp two, the item id
    // and count four, all low byte first: floor 0x0102 goes out as 0201. A count of -1 is sent as
    // FFFFFFFF, neither refused nor clamped.
    support::expectGoldenRequests(server, {
        {"start", [&] { maze->start(entities::MAZE_TYPE_2, true); }, 1601, "02 01"},
        {"start without the check box", [&] { maze->start(entities::MAZE_TYPE_1, false); }, 1601, "01 00"},
        {"resetMaze", [&] { maze->resetMaze(entities::MAZE_TYPE_1); }, 1603, "01"},
        {"resume", [&] { maze->resume(entities::MAZE_TYPE_2); }, 1604, "02"},
        {"sweep", [&] { maze->sweep(entities::MAZE_TYPE_1, 0x0102, true); }, 1620, "01 0201 01"},
        {"sweep without the flag", [&] { maze->sweep(entities::MAZE_TYPE_2, 3, false); }, 1620, "02 0300 00"},
        {"sweepCancel", [&] { maze->sweepCancel(); }, 1622, ""},
        {"sweepFinish", [&] { maze->sweepFinish(); }, 1623, ""},
        {"getRanking", [&] { maze->getRanking(0x0304, entities::MAZE_TYPE_2); }, 1635, "0403 02"},
        {"buyItem", [&] { maze->buyItem(0x01020304, 3, buyCallback()); }, 1640, "04030201 03000000"},
        {"buyItem of count -1", [&] { maze->buyItem(7, -1, buyCallback()); }, 1640, "07000000 FFFFFFFF"},
    });
}

TEST_F(MazeTest, InfoFillsBothMazes) {
    EXPECT_EQ(maze->maze1->mazeType, entities::MAZE_TYPE_1);
    EXPECT_EQ(maze->maze2->mazeType, entities::MAZE_TYPE_2);
    // Entries are matched by position, the first to maze1 and the second to maze2. "value" ends up
    // as the ranking and "value8" as the runs left.
    deliver(R"({"message": "maze_info", "mazes": [{"value": 1, "best": 12, "value8": 2}, {"value": 5, "best": 3}]})");
    EXPECT_EQ(maze->maze1->bestFloor, 12);
    EXPECT_EQ(maze->maze1->ranking, 1);
    EXPECT_EQ(maze->maze1->runsLeft, 2);
    EXPECT_EQ(maze->maze2->bestFloor, 3);
    EXPECT_EQ(maze->maze2->ranking, 5);
    EXPECT_EQ(raised.names, (Names{"info"}));
}

TEST_F(MazeTest, DropsOfOneTemplateMergeAndTheEndEmptiesThemFirst) {
    const std::string progress = R"({"message": "maze_progress", "type": 2, "floor": 4, "rebirth": 1, "experience": 50,
        "drops": [{"tplid": 2001, "count": 5}, {"tplid": 9999, "count": 3}]})";
    // Sent twice on purpose: the drops add up, 5 + 5 = 10 in one entry, while the experience is
    // replaced and stays 50.
    deliver(progress);
    deliver(progress);
    // The reference stays in use over the next message as well, so it also shows that the record
    // is updated in place.
    const entities::MazeInfo& second = *maze->maze2;
    EXPECT_EQ(second.currentFloor, 4);
    EXPECT_EQ(second.rebirthCost, 1);
    EXPECT_EQ(second.experience, 50u);
    ASSERT_EQ(second.drops.size(), 1u);  // the unknown template is left out
    EXPECT_EQ(second.drops[0].tpl->tplid, 2001u);
    EXPECT_EQ(second.drops[0].count, 10u);
    // The message has only an id and a count; the profession is filled in by the service.
    EXPECT_EQ(second.drops[0].needProfession, 7);
    EXPECT_TRUE(maze->maze1->drops.empty());

    // Floor 65535 is the mark for not being inside. The drop in this same message does not stay in
    // the list either, and the end event comes before the progress event.
    deliver(R"({"message": "maze_progress", "type": 2, "floor": 65535, "drops": [{"tplid": 2003}]})");
    EXPECT_EQ(second.currentFloor, entities::MazeInfo::NOT_INSIDE);
    EXPECT_TRUE(second.drops.empty());
    EXPECT_EQ(raised.names, (Names{"progress:2", "progress:2", "end:2", "progress:2"}));
}

TEST_F(MazeTest, SweepFloorsGrowAndKeepTheirDrops) {
    // Run numbers start at 1, so run n sits at index n - 1. Run 3 makes the list three long, with
    // floor 0 in the places not yet filled, and run 0 has no place. 90000 seconds is more than 16
    // bits hold; cut to them it would be 24464.
    deliver(R"({"message": "maze_sweep", "value1": 3, "value2": 4, "value8": 1, "seconds": 90000, "floors": [
        {"floor": 3, "value": 7, "drops": [{"tplid": 2001, "count": 2}, {"tplid": 9999}]}, {"floor": 0, "drops": [{"tplid": 2003}]}]})");
    ASSERT_NE(maze->sweepResult, nullptr);
    const entities::MazeSweepResultInfo& sweep = *maze->sweepResult;
    EXPECT_EQ(sweep.value1, 3);
    EXPECT_EQ(sweep.value2, 4);
    EXPECT_EQ(sweep.value8, 1);
    EXPECT_EQ(sweep.endTime, Now + 90000);  // all 32 bits of the seconds left
    EXPECT_TRUE(support::logged("sweep run 0 is not in the list, its drops are skipped"));
    ASSERT_EQ(sweep.floors.size(), 3u);
    EXPECT_EQ(sweep.floors[0].floor, 0);
    EXPECT_EQ(sweep.floors[2].floor, 3);
    EXPECT_EQ(sweep.floors[2].value, 7u);
    // Only 2001 remains, since 9999 has no template.
    ASSERT_EQ(sweep.floors[2].drops.size(), 1u);
    // A later message fills run 1 and leaves run 3 as it was, so results can come in over several
    // messages.
    deliver(R"({"message": "maze_sweep", "floors": [{"floor": 1, "value": 2}]})");
    EXPECT_EQ(sweep.floors.size(), 3u);
    EXPECT_EQ(sweep.floors[0].floor, 1);
    EXPECT_EQ(sweep.floors[2].drops.size(), 1u);
    EXPECT_FALSE(sweep.isExpired());
    EXPECT_EQ(raised.names, (Names{"sweep", "sweep"}));
    // sweep refers to the result being cleared, so it must not be read after this call.
    maze->clearSweepResult();
    EXPECT_EQ(maze->sweepResult, nullptr);
}

TEST_F(MazeTest, RankingReplacesTheListAndItsStamp) {
    deliver(R"({"message": "maze_rank", "stamp": 4, "type": 2, "ranks": [
        {"place": 1, "value": 74565, "name": "ann", "floor": 9}, {"place": 2, "name": "bo", "floor": 7}]})");
    const entities::MazeInfo& second = *maze->maze2;
    EXPECT_EQ(second.rankStamp, 4);
    ASSERT_EQ(second.ranks.size(), 2u);
    EXPECT_EQ(second.ranks[0].value, 0x2345);  // the low 16 bits of 0x12345
    EXPECT_EQ(second.ranks[0].name, "ann");
    EXPECT_EQ(second.ranks[1].floor, 7);
    // The shorter list replaces the longer one: "bo" from the first message must be gone. Stamps
    // are kept per maze, so maze1 still has 0.
    deliver(R"({"message": "maze_rank", "stamp": 5, "type": 2, "ranks": [{"place": 1, "name": "cy"}]})");
    ASSERT_EQ(second.ranks.size(), 1u);
    EXPECT_EQ(second.rankStamp, 5);
    EXPECT_EQ(maze->maze1->rankStamp, 0);
    EXPECT_EQ(raised.names, (Names{"rank:2", "rank:2"}));
}

TEST_F(MazeTest, OnePurchaseResultAnswersEveryWaitingCaller) {
    // Two callers wait when the single result arrives, and both receive the 3.
    maze->buyItem(1, 1, buyCallback());
    maze->buyItem(2, 1, buyCallback());
    deliver(R"({"message": "maze_buy_result", "result": 3})");
    EXPECT_EQ(raised.names, (Names{"buy:3", "buy:3"}));
    // The first result emptied the queue, so this one finds nobody and the list stays at two
    // entries.
    deliver(R"({"message": "maze_buy_result", "result": 0})");
    EXPECT_EQ(raised.names.size(), 2u);
}

TEST_F(MazeTest, AssetGatesByMazeAndFloor) {
    // Each row names the one module that its floor needs, or null for none. In the first maze the
    // rows step from none at floor 10 to res20-24 at 11, to res25-29 by 15 and to res30-70 at 31.
    // A type outside the two mazes is not held back.
    const struct {
        entities::MazeType type;
        std::uint16_t floor;
        const char* module;
    } cases[] = {{entities::MAZE_TYPE_1, 10, nullptr},    {entities::MAZE_TYPE_1, 11, "res20-24"},
                 {entities::MAZE_TYPE_1, 12, "res20-24"}, {entities::MAZE_TYPE_1, 15, "res25-29"},
                 {entities::MAZE_TYPE_1, 30, "res25-29"}, {entities::MAZE_TYPE_1, 31, "res30-70"},
                 {entities::MAZE_TYPE_2, 5, "res30-70"},  {entities::MazeType(3), 30, nullptr}};
    for (const auto& c : cases) {
        // Each row is tried with each module missing in turn. Floor 31 is still ready without
        // res20-24 but not without res30-70, so a floor asks for its own module and not for the
        // lower ones.
        for (const std::string missing : {"res20-24", "res25-29", "res30-70"}) {
            missModules(tables.root() / "save", {missing});
            EXPECT_EQ(maze->isAssetReady(c.type, c.floor), !c.module || missing != c.module)
                << c.type << "/" << c.floor << " without " << missing;
        }
    }
    // From level 20 nothing goes without the skill effects.
    deliver(R"({"message": "level", "level": 20})");
    // Floor 1 lies below the first floor that needs a module in the table, so the refusal comes
    // from the level alone.
    missModules(tables.root() / "save", {"res20-24"});
    EXPECT_FALSE(maze->isAssetReady(entities::MAZE_TYPE_1, 1));
}
