/*
 * Fills the command from two consecutive 16-bit reads, the target mask first, then the buff type.
 */
#include "entities/GameCommandRemoveBuff.h"

#include "client/PacketIn.h"

namespace entities {

bool GameCommandRemoveBuff::readFromPacket(client::PacketIn& packet) {
    targetMask = packet.ReadUShort();
    buffType = GameBuffType(packet.ReadUShort());
    return true;
}

}  // namespace entities
