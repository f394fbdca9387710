/*
 * Reads two single bytes, current wave before wave count, into wider 16-bit fields.
 */
#include "entities/GameCommandWaveUpdate.h"

#include "client/PacketIn.h"

namespace entities {

bool GameCommandWaveUpdate::readFromPacket(client::PacketIn& packet) {
    currentWave = packet.ReadByte();
    waveCount = packet.ReadByte();
    return true;
}

}  // namespace entities
