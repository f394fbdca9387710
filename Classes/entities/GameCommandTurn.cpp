/*
 * Counts down the turn's unplayed spells; isFinish turns true once the count reaches 0.
 */
#include "entities/GameCommandTurn.h"

#include "engine/Log.h"

namespace entities {

void GameCommandTurn::spellPlayed() {
    if (spellsToPlay == 0) {
        engine::log("turn %u: a spell ended with none left to play", static_cast<unsigned>(number));
        return;
    }
    --spellsToPlay;
}

}  // namespace entities
