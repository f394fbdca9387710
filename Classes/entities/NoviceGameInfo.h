/*
 * A game tagged GAME_NOVICE that adds one text to its base.
 */
#pragma once

#include <string>

#include "entities/GameInfo.h"

namespace entities {

class NoviceGameInfo : public GameInfo {
public:
    NoviceGameInfo() : GameInfo(GAME_NOVICE) {}

    std::string text;
};

}  // namespace entities
