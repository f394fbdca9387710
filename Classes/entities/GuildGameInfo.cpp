/*
 * Decodes one guild member's state and builds the ranking from all of them. Each read advances the
 * packet, so the reads must keep their order.
 */
#include "entities/GuildGameInfo.h"

#include <algorithm>

#include "client/PacketIn.h"

namespace entities {

void GuildGameInfo::MemberStateInfo::readFromPacket(client::PacketIn& packet) {
    memberIndex = packet.ReadUShort();
    uid = packet.ReadUInt();
    value1 = packet.ReadUShort();
    byteValue1 = packet.ReadByte();
    byteValue2 = packet.ReadByte();
    name = packet.ReadString();
    value4 = packet.ReadUShort();
    value5 = packet.ReadUShort();
    rankingScore = packet.ReadUShort();
    state = packet.ReadByte();
}

void GuildGameInfo::updateTopRank() {
    // Sorting a copy keeps memberStates indexed by member; call again after scores change.
    topRank = memberStates;
    std::sort(topRank.begin(), topRank.end(),
              [](const MemberStateInfo& a, const MemberStateInfo& b) { return a.rankingScore > b.rankingScore; });
}

}  // namespace entities
