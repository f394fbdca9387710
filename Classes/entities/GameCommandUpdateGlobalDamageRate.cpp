/*
 * Takes the new rate from a single 16-bit read and keeps it unscaled.
 */
#include "entities/GameCommandUpdateGlobalDamageRate.h"

#include "client/PacketIn.h"

namespace entities {

bool GameCommandUpdateGlobalDamageRate::readFromPacket(client::PacketIn& packet) {
    globalDamageRate = packet.ReadUShort();
    return true;
}

}  // namespace entities
