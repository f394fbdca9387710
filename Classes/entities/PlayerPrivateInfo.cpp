/*
 * Reads the five balances in wire order; swapping two lines would put amounts in the wrong
 * balance.
 */
#include "entities/PlayerPrivateInfo.h"

#include "client/PacketIn.h"

namespace entities {

void PlayerPrivateInfo::Wallet::readFromPacket(client::PacketIn& packet) {
    gold = packet.ReadUInt();
    soul = packet.ReadUInt();
    crystal = packet.ReadUInt();
    diamonds = packet.ReadUInt();
    boundDiamonds = packet.ReadUInt();
}

}  // namespace entities
