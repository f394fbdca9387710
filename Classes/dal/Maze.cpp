/*
 * Sends the maze requests and turns the server's packets into two maze records, a sweep result and
 * events. Requests leave the records alone; these change when a packet arrives. The handlers that
 * store data read the whole packet into locals first, then store it and trigger their event last,
 * so listeners find complete records. The records are owned here through plain pointers and live
 * as long as the service, while the sweep result exists only from its first packet until it is
 * cleared.
 */
#include "dal/Maze.h"

#include <algorithm>
#include <array>

#include "client/PacketIn.h"
#include "dal/AssetsLoader.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "dal/SweepRuns.h"

namespace dal {

Maze* gMaze = nullptr;

namespace {

// The least size of a rank entry: a u16 place, a u32 value, a u16 name length and a u16 floor.
constexpr std::size_t MazeRankBytes = 3 * sizeof(std::uint16_t) + sizeof(std::uint32_t);

// The SC_ values get their handlers in init(); the CS_ values are sent by the request methods.
enum Opcode : std::uint16_t {
    SC_INFO = 1600,
    CS_START = 1601,
    SC_PROGRESS = 1602,
    CS_RESET = 1603,
    CS_RESUME = 1604,
    CS_SWEEP = 1620,
    SC_SWEEP_RESULT = 1621,
    CS_SWEEP_CANCEL = 1622,
    CS_SWEEP_FINISH = 1623,
    CS_RANKING = 1635,
    SC_RANKING = 1636,
    CS_BUY = 1640,
    SC_BUY = 1641,
};

// Gives exactly one byte, 0 or 1, for the packet.
std::uint8_t flag(bool value) { return value ? 1 : 0; }
std::uint8_t typeByte(entities::MazeType type) { return static_cast<std::uint8_t>(type); }

// Keeps one entry for each template: 3 held and 2 more of the same become one entry of 5. A drop
// without a template is left out, so the list never holds a null one.
void addDrop(std::vector<entities::DropItem>& drops, const entities::DropItem& drop) {
    auto held = std::find_if(drops.begin(), drops.end(), [&](const entities::DropItem& d) { return d.tpl == drop.tpl; });
    if (held != drops.end()) {
        held->count += drop.count;
    } else if (drop.tpl) {
        drops.push_back(drop);
    }
}

}  // namespace

Maze::Maze()
    : maze1(new entities::MazeInfo(entities::MAZE_TYPE_1)), maze2(new entities::MazeInfo(entities::MAZE_TYPE_2)) {
    gMaze = this;
}

Maze::~Maze() {
    clearSweepResult();
    delete maze1;
    delete maze2;
    gMaze = nullptr;
}

bool Maze::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_INFO, shared::bind(&Maze::handleMazeInfoUpdate, this));
    session->registerHandler(SC_PROGRESS, shared::bind(&Maze::handleMazeProgressUpdate, this));
    session->registerHandler(SC_SWEEP_RESULT, shared::bind(&Maze::handleMazeSweepResultUpdate, this));
    session->registerHandler(SC_RANKING, shared::bind(&Maze::handleMazeFetchRankResponse, this));
    session->registerHandler(SC_BUY, shared::bind(&Maze::handleMazeMarketBuyResponse, this));
    return true;
}

void Maze::start(entities::MazeType type, bool on) { sendRequest(CS_START, typeByte(type), flag(on)); }

void Maze::resetMaze(entities::MazeType type) { sendRequest(CS_RESET, typeByte(type)); }

void Maze::resume(entities::MazeType type) { sendRequest(CS_RESUME, typeByte(type)); }

void Maze::sweep(entities::MazeType type, std::uint16_t floors, bool on) {
    sendRequest(CS_SWEEP, typeByte(type), floors, flag(on));
}

void Maze::sweepCancel() { sendRequest(CS_SWEEP_CANCEL); }

void Maze::sweepFinish() { sendRequest(CS_SWEEP_FINISH); }

void Maze::getRanking(std::uint16_t stamp, entities::MazeType type) { sendRequest(CS_RANKING, stamp, typeByte(type)); }

// The callback is attached before the request goes out, so it is in place whenever the result
// comes. The count is widened to the four bytes the packet carries, keeping its sign.
void Maze::buyItem(std::uint32_t goodsId, std::int16_t count, const shared::function<void(RC_maze_buy)>& callback) {
    mazeBuyEvent.once(callback);
    sendRequest(CS_BUY, goodsId, static_cast<std::int32_t>(count));
}

// Skill assets are needed on every floor. Beyond them, maze 1 needs nothing up to floor 10,
// "res20-24" for 11 to 14, "res25-29" for 15 to 30 and "res30-70" above; maze 2 needs "res30-70"
// throughout. The first test must stay ahead of the others, as they do not look for floors above
// 30.
bool Maze::isAssetReady(entities::MazeType type, std::uint16_t floor) const {
    const AssetsLoader* loader = AssetsLoader::getInstance();
    if (!loader->isSkillSourceReady()) return false;
    if (type == entities::MAZE_TYPE_2 || floor > 30) return loader->isModAssetsReady("res30-70");
    if (type != entities::MAZE_TYPE_1 || floor < 11) return true;
    return loader->isModAssetsReady(floor < 15 ? "res20-24" : "res25-29");
}

// The null makes a repeated call harmless and lets the next packet start from a blank result.
void Maze::clearSweepResult() {
    delete sweepResult;
    sweepResult = nullptr;
}

void Maze::handleMazeInfoUpdate(client::PacketIn& packet) {
    struct Standing {
        std::uint16_t ranking;
        std::uint16_t bestFloor;
        std::uint8_t runsLeft;
    };
    // Two entries of 5 bytes each, maze 1 before maze 2.
    std::array<Standing, 2> read{};
    for (Standing& standing : read) {
        standing.ranking = packet.ReadUShort();
        standing.bestFloor = packet.ReadUShort();
        standing.runsLeft = packet.ReadByte();
    }
    for (std::size_t i = 0; i < read.size(); ++i) {
        entities::MazeInfo* maze = i == 0 ? maze1 : maze2;
        maze->ranking = read[i].ranking;
        maze->bestFloor = read[i].bestFloor;
        maze->runsLeft = read[i].runsLeft;
    }
    mazeInfoEvent.trigger();
}

void Maze::handleMazeProgressUpdate(client::PacketIn& packet) {
    const auto type = static_cast<entities::MazeType>(packet.ReadByte());
    const std::uint16_t floor = packet.ReadUShort();
    const std::uint8_t rebirthCost = packet.ReadByte();
    const std::uint32_t experience = packet.ReadUInt();
    std::vector<entities::DropItem> drops;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) drops.push_back(readDrop(packet));
    entities::MazeInfo& maze = mazeOf(type);
    maze.currentFloor = floor;
    maze.rebirthCost = rebirthCost;
    maze.experience = experience;
    // The packet's drops add to those held, so one that repeated earlier drops would count them
    // twice.
    for (const entities::DropItem& drop : drops) addDrop(maze.drops, drop);
    // Leaving clears the drops, those of this packet included, before the end event; its listeners
    // find an empty list. The progress event still follows.
    if (maze.currentFloor == entities::MazeInfo::NOT_INSIDE) {
        maze.drops.clear();
        mazeEndEvent.trigger(type);
    }
    mazeProgressEvent.trigger(type);
}

void Maze::handleMazeSweepResultUpdate(client::PacketIn& packet) {
    // Works on a copy of the held result, so the reads build on what came before while the held
    // one stays whole until they are done.
    entities::MazeSweepResultInfo result = sweepResult ? *sweepResult : entities::MazeSweepResultInfo{};
    result.value1 = packet.ReadUShort();
    result.value2 = packet.ReadUShort();
    result.value8 = packet.ReadByte();
    readSweepRest(packet, result, result.floors, &entities::MazeSweepItemInfo::floor);
    // Created once and then assigned in place, so the pointer stays the same until
    // clearSweepResult().
    if (!sweepResult) sweepResult = new entities::MazeSweepResultInfo();
    *sweepResult = std::move(result);
    mazeSweepEvent.trigger();
}

void Maze::handleMazeFetchRankResponse(client::PacketIn& packet) {
    const std::uint16_t stamp = packet.ReadUShort();
    const auto type = static_cast<entities::MazeType>(packet.ReadByte());
    std::vector<entities::MazeRankPlayerInfo> ranks(packet.ReadCount(MazeRankBytes));
    for (entities::MazeRankPlayerInfo& rank : ranks) {
        rank.place = packet.ReadUShort();
        rank.value = static_cast<std::uint16_t>(packet.ReadUInt());
        rank.name = packet.ReadString();
        rank.floor = packet.ReadUShort();
    }
    // Any type other than MAZE_TYPE_1 lands in maze 2. The stamp is stored together with the list
    // it belongs to.
    entities::MazeInfo& maze = mazeOf(type);
    maze.rankStamp = stamp;
    maze.ranks = std::move(ranks);
    mazeRankEvent.trigger(type);
}

void Maze::handleMazeMarketBuyResponse(client::PacketIn& packet) {
    mazeBuyEvent.trigger(static_cast<RC_maze_buy>(packet.ReadByte()));
}

}  // namespace dal
