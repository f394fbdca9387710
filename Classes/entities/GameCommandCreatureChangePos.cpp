/*
 * Reads a creature's move as team, old grid and new grid, in that order.
 */
#include "entities/GameCommandCreatureChangePos.h"

#include "client/PacketIn.h"

namespace entities {

bool GameCommandCreatureChangePos::readFromPacket(client::PacketIn& packet) {
    team = packet.ReadByte();
    oldGrid = packet.ReadUShort();
    newGrid = packet.ReadUShort();
    return true;
}

}  // namespace entities
