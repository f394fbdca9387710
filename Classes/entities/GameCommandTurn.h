#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "entities/GameCommandBase.h"
#include "entities/GameEnums.h"

namespace entities {

// A turn: collects the commands between its begin and end packets (filled by the battle service).
class GameCommandTurn : public GameCommandBase {
public:
    enum State : uint8_t { OPEN = 0, CLOSED = 1, PLAYING = 2 };

    GameCommandTurn(uint16_t turnNumber, TeamType actingTeam)
        : GameCommandBase(TURN), number(turnNumber), team(actingTeam) {}

    // Both forms agree, whichever one a caller reaches.
    bool isFinish() override { return spellsToPlay == 0; }
    virtual bool isFinish() const { return spellsToPlay == 0; }

    // One spell of the turn has played; stops at 0 (logged), so a late or loose spell end
    // cannot wrap the count and block the queue.
    void spellPlayed();

    State state = OPEN;
    const uint16_t number;
    const TeamType team;
    uint16_t spellsToPlay = 0;  // invoke-spell commands not yet played
    std::vector<std::unique_ptr<GameCommandBase>> commands;
};

}  // namespace entities
