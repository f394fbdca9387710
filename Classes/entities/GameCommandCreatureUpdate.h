#pragma once

#include "entities/GameCommandBase.h"

namespace entities {

class GameCreatureInfo;
class GameCreaturePlayerInfo;

// A creature joins the field or changes; holds one reference to it.
class GameCommandCreatureUpdate : public GameCommandBase {
public:
    GameCommandCreatureUpdate() : GameCommandBase(CREATURE_UPDATE) {}
    ~GameCommandCreatureUpdate() override;

    // False for an unknown creature kind, army or monster: nothing is made and the rest is unread.
    bool readFromPacket(client::PacketIn& packet) override;

    GameCreatureInfo* creature = nullptr;

private:
    GameCreatureInfo* readCreature(uint8_t type, client::PacketIn& packet);
    static GameCreaturePlayerInfo* readPlayer(client::PacketIn& packet, uint32_t hp, uint32_t maxHp);
};

}  // namespace entities
