#pragma once

#include <cstdint>

#include "entities/GameCommandBase.h"
#include "entities/GameEnums.h"

namespace entities {

// A buff ends on its targets.
class GameCommandRemoveBuff : public GameCommandBase {
public:
    GameCommandRemoveBuff() : GameCommandBase(REMOVE_BUFF) {}

    bool readFromPacket(client::PacketIn& packet) override;

    uint16_t targetMask = 0;
    GameBuffType buffType{};
};

}  // namespace entities
