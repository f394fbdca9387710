#pragma once

#include <memory>

#include "entities/GameCommandBase.h"

namespace entities {

class GameActionInfo;
class GameSpellInfo;

// A creature casts a spell; holds one reference to the cast.
class GameCommandInvokeSpell : public GameCommandBase {
public:
    GameCommandInvokeSpell() : GameCommandBase(INVOKE_SPELL) {}
    ~GameCommandInvokeSpell() override;

    // False for an unknown spell. An action of unknown type ends the actions: its size is unknown.
    bool readFromPacket(client::PacketIn& packet) override;

    GameSpellInfo* spell = nullptr;

private:
    static std::unique_ptr<GameActionInfo> readAction(client::PacketIn& packet, uint16_t target, uint8_t type);
};

}  // namespace entities
