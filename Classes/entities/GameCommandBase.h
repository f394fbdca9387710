#pragma once

#include <cstdint>

namespace client {
class PacketIn;
}

namespace entities {

// One command of a battle as the server streams it; the reader takes the packet's payload.
class GameCommandBase {
public:
    enum Type : uint32_t {
        CREATURE_UPDATE = 0, CREATURE_CHANGE_POS = 1, WAVE_UPDATE = 2, INVOKE_SPELL = 3, CAST_SPELL = 4,
        UPDATE_GLOBAL_DAMAGE_RATE = 5, INVOKE_BUFF = 6, REMOVE_BUFF = 7, GUILD_TEAM_UPDATE = 9, TURN = 10, STOP = 11,
    };

    explicit GameCommandBase(uint32_t type) : commandType(type) {}
    virtual ~GameCommandBase() = default;
    GameCommandBase(const GameCommandBase&) = delete;
    GameCommandBase& operator=(const GameCommandBase&) = delete;

    virtual bool readFromPacket(client::PacketIn&) { return true; }
    virtual bool isFinish() { return true; }

    const uint32_t commandType;
};

}  // namespace entities
