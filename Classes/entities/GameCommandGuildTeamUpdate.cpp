/*
 * Reads a 16-bit count and that many member states, appending them in packet order; a count of
 * zero is valid and adds nothing.
 */
#include "entities/GameCommandGuildTeamUpdate.h"

#include "client/PacketIn.h"

namespace entities {

bool GameCommandGuildTeamUpdate::readFromPacket(client::PacketIn& packet) {
    const uint16_t count = packet.ReadUShort();
    for (uint16_t i = 0; i < count; ++i) {
        GuildGameInfo::MemberStateInfo state;
        state.readFromPacket(packet);
        memberStates.push_back(std::move(state));
    }
    return true;
}

}  // namespace entities
