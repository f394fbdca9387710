#pragma once

#include <cstdint>

#include "entities/GameCommandBase.h"

namespace entities {

// A turn: collects the commands between its begin and end packets (filled by the battle service).
class GameCommandTurn : public GameCommandBase {
public:
    GameCommandTurn() : GameCommandBase(TURN) {}

    using GameCommandBase::isFinish;
    virtual bool isFinish() const { return spellsToPlay == 0; }

    uint16_t spellsToPlay = 0;  // invoke-spell commands not yet played
};

}  // namespace entities
