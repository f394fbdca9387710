#pragma once

#include <cstdint>

#include "entities/GameCommandBase.h"
#include "entities/GameEnums.h"

namespace entities {

// Damage of every hit is scaled from now on.
class GameCommandUpdateGlobalDamageRate : public GameCommandBase {
public:
    GameCommandUpdateGlobalDamageRate() : GameCommandBase(UPDATE_GLOBAL_DAMAGE_RATE) {}

    bool readFromPacket(client::PacketIn& packet) override;

    uint16_t globalDamageRate = 0;
};

}  // namespace entities
