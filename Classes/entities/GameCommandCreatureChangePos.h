/*
 * Carries one creature's move, from oldGrid to newGrid in the given team; the fields are 0 until
 * readFromPacket fills them.
 */
#pragma once

#include <cstdint>

#include "entities/GameCommandBase.h"
#include "entities/GameEnums.h"

namespace entities {

// A creature moves to another grid.
class GameCommandCreatureChangePos : public GameCommandBase {
public:
    GameCommandCreatureChangePos() : GameCommandBase(CREATURE_CHANGE_POS) {}

    bool readFromPacket(client::PacketIn& packet) override;

    int32_t team = 0;
    int32_t oldGrid = 0;
    int32_t newGrid = 0;
};

}  // namespace entities
