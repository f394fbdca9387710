#pragma once

#include <cstdint>

#include "entities/GameCommandBase.h"
#include "entities/GameEnums.h"

namespace entities {

// The next wave of enemies comes in.
class GameCommandWaveUpdate : public GameCommandBase {
public:
    GameCommandWaveUpdate() : GameCommandBase(WAVE_UPDATE) {}

    bool readFromPacket(client::PacketIn& packet) override;

    uint16_t currentWave = 0;
    uint16_t waveCount = 0;
};

}  // namespace entities
