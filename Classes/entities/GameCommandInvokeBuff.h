#pragma once

#include <cstdint>

#include "entities/GameCommandBase.h"
#include "entities/GameEnums.h"

namespace entities {

// A buff acts on its targets at the turn start.
class GameCommandInvokeBuff : public GameCommandBase {
public:
    GameCommandInvokeBuff() : GameCommandBase(INVOKE_BUFF) {}

    bool readFromPacket(client::PacketIn& packet) override;

    uint16_t targetMask = 0;
    GameBuffType buffType{};
    uint32_t hpAmount = 0;
    int32_t shownAmount = 0;  // positive heals, otherwise damage
};

}  // namespace entities
