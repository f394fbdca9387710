/*
 * A game tagged GAME_STORY, pairing a text with a story pointer that starts null.
 */
#pragma once

#include <string>

#include "entities/GameInfo.h"

namespace entities {

struct StoryTpl;

class StoryGameInfo : public GameInfo {
public:
    StoryGameInfo() : GameInfo(GAME_STORY) {}

    const StoryTpl* story = nullptr;
    std::string text;
};

}  // namespace entities
