#pragma once

#include <cstdint>
#include <string>

namespace entities {

// A piece of a chat line: plain text or a player name that links to the player.
struct ChatInfoContent {
    enum Kind : uint32_t { TEXT = 0, PLAYER_NAME = 1 };

    uint32_t kind = TEXT;
    std::string text;
};

}  // namespace entities
