#pragma once

#include <cstdint>
#include <vector>

#include "entities/DropItem.h"
#include "entities/MazeRankPlayerInfo.h"
#include "entities/MazeType.h"

namespace entities {

// The state of one maze: progress, the current run and its ranking list.
class MazeInfo {
public:
    static constexpr uint16_t NOT_INSIDE = 0xFFFF;

    explicit MazeInfo(MazeType type) : mazeType(type) {}

    const MazeType mazeType;
    uint16_t ranking = 0;  // the player's own place, NOT_INSIDE when unranked
    uint16_t bestFloor = 0;
    uint8_t runsLeft = 0;  // today
    uint16_t currentFloor = NOT_INSIDE;
    uint8_t rebirthCost = 0;  // set: a rebirth on the maze floor costs diamonds
    uint32_t experience = 0;  // gained in the current run
    std::vector<DropItem> drops;  // of the current run
    uint16_t rankStamp = 0;
    std::vector<MazeRankPlayerInfo> ranks;
};

}  // namespace entities
