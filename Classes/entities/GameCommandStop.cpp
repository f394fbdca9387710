/*
 * Reads the winner, then a counted list of drops, looking up each item's template.
 */
#include "entities/GameCommandStop.h"

#include "client/PacketIn.h"
#include "entities/TemplateLoader.h"

namespace entities {

bool GameCommandStop::readFromPacket(client::PacketIn& packet) {
    winningTeam = packet.ReadByte();
    const uint16_t count = packet.ReadUShort();
    for (uint16_t i = 0; i < count; ++i) {
        // Both values are read before the lookup, so skipping an unknown item leaves the packet at
        // the next entry.
        const uint32_t tplid = packet.ReadUInt();
        const uint32_t itemCount = packet.ReadUInt();
        if (const ItemTpl* tpl = gTemplate == nullptr ? nullptr : gTemplate->findItemTpl(tplid)) {
            drops.push_back({tpl, itemCount, 7});
        }
    }
    return true;
}

}  // namespace entities
