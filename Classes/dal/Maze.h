#pragma once

#include <cstdint>

#include "dal/ComponentBase.h"
#include "entities/MazeInfo.h"
#include "entities/MazeSweepResultInfo.h"
#include "entities/MazeType.h"
#include "shared/Event.h"
#include "shared/function.h"

namespace client {
class PacketIn;
}

namespace dal {

// The two mazes: progress and the drops of the current run, the running sweep, one ranking list
// each and the maze shop's purchase results.
class Maze : public ComponentBase {
public:
    // The result code of a maze-shop purchase.
    enum RC_maze_buy : std::uint8_t {};

    Maze();
    ~Maze() override;
    bool init() override;

    void start(entities::MazeType type, bool flag);
    void resetMaze(entities::MazeType type);
    // Continues a started maze.
    void resume(entities::MazeType type);
    void sweep(entities::MazeType type, std::uint16_t floors, bool flag);
    void sweepCancel();
    // Finishes the sweep at once.
    void sweepFinish();
    void getRanking(std::uint16_t stamp, entities::MazeType type);
    // The next purchase result calls the callback, together with every other one waiting.
    void buyItem(std::uint32_t goodsId, std::int16_t count, const shared::function<void(RC_maze_buy)>& callback);

    bool isAssetReady(entities::MazeType type, std::uint16_t floor) const;
    void clearSweepResult();

    shared::Event<void()> mazeInfoEvent;
    shared::Event<void(entities::MazeType)> mazeProgressEvent;
    shared::Event<void()> mazeSweepEvent;
    shared::Event<void(entities::MazeType)> mazeRankEvent;
    shared::Event<void(RC_maze_buy)> mazeBuyEvent;
    shared::Event<void(entities::MazeType)> mazeEndEvent;

    entities::MazeInfo* maze1 = nullptr;
    entities::MazeInfo* maze2 = nullptr;
    entities::MazeSweepResultInfo* sweepResult = nullptr;

private:
    void handleMazeInfoUpdate(client::PacketIn& packet);
    void handleMazeProgressUpdate(client::PacketIn& packet);
    void handleMazeSweepResultUpdate(client::PacketIn& packet);
    void handleMazeFetchRankResponse(client::PacketIn& packet);
    void handleMazeMarketBuyResponse(client::PacketIn& packet);

    entities::MazeInfo& mazeOf(entities::MazeType type) const { return type == entities::MAZE_TYPE_1 ? *maze1 : *maze2; }
};

extern Maze* gMaze;

}  // namespace dal
