#pragma once

#include <cstdint>

#include "entities/GameCommandBase.h"

namespace entities {

class SpellTpl;

// A player's spell cast request as the server echoes it (read, never queued).
class GameCommandCastSpell : public GameCommandBase {
public:
    GameCommandCastSpell() : GameCommandBase(CAST_SPELL) {}

    // False unless the id names an active spell.
    bool readFromPacket(client::PacketIn& packet) override;

    const SpellTpl* spell = nullptr;
    uint16_t casterMask = 0;
    uint16_t targetMask = 0;
};

}  // namespace entities
