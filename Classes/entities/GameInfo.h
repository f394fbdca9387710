#pragma once

#include <cstdint>

#include "entities/GameEnums.h"

namespace entities {

class StoryGameInfo;
class NoviceGameInfo;
class GuildGameInfo;

// What kind of battle runs, with what its screens need (filled from the start packet).
class GameInfo {
public:
    explicit GameInfo(GameType type) : gameType(type) {}
    virtual ~GameInfo() = default;
    GameInfo(const GameInfo&) = delete;
    GameInfo& operator=(const GameInfo&) = delete;

    StoryGameInfo* toStory();
    NoviceGameInfo* toNovice();
    GuildGameInfo* toGuild();

    const GameType gameType;
};

}  // namespace entities
