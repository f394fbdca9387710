/*
 * Reads a spell cast and resolves its spell id through gTemplate.
 */
#include "entities/GameCommandCastSpell.h"

#include "client/PacketIn.h"
#include "entities/TemplateLoader.h"

namespace entities {

bool GameCommandCastSpell::readFromPacket(client::PacketIn& packet) {
    const uint16_t spellId = packet.ReadUShort();
    casterMask = packet.ReadUShort();
    targetMask = packet.ReadUShort();
    spell = gTemplate == nullptr ? nullptr : gTemplate->findSpell(spellId);
    // A passive spell is treated like an unknown id, so spell is null whenever this returns false.
    if (spell != nullptr && spell->passive) {
        spell = nullptr;
    }
    return spell != nullptr;
}

}  // namespace entities
