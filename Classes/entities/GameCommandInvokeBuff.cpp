/*
 * Reads one buff effect; the order of the reads is the packet's layout, and shownAmount keeps its
 * sign.
 */
#include "entities/GameCommandInvokeBuff.h"

#include "client/PacketIn.h"

namespace entities {

bool GameCommandInvokeBuff::readFromPacket(client::PacketIn& packet) {
    targetMask = packet.ReadUShort();
    buffType = GameBuffType(packet.ReadUShort());
    hpAmount = packet.ReadUInt();
    shownAmount = packet.Read<int32_t>();
    return true;
}

}  // namespace entities
