#pragma once

#include <cstdint>
#include <vector>

#include "entities/DropItem.h"
#include "entities/GameCommandBase.h"

namespace entities {

// The battle ends: the winner and what dropped.
class GameCommandStop : public GameCommandBase {
public:
    GameCommandStop() : GameCommandBase(STOP) {}

    // Drops whose item has no template are left out.
    bool readFromPacket(client::PacketIn& packet) override;

    int32_t winningTeam = 0;
    std::vector<DropItem> drops;
};

}  // namespace entities
