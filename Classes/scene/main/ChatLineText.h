#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace entities {
class ChatInfo;
}

namespace scene::main {

// The latest chat lines as the menu and the chat ticker show them: format and colour by type.
class ChatLineText {
public:
    static std::string textOf(const entities::ChatInfo& line);
    static engine::Rgb colourOf(const entities::ChatInfo& line);
    // Label i shows line i of the chat service's latest lines (empty without one); each label
    // sits on the ones before it.
    static void fill(const std::vector<engine::Label*>& labels);
    // The new-chat glow: runs while the service holds an unseen line and the player is at the
    // chat's level, stops when the line was seen.
    static void updateGlow(engine::Sprite* glow);
};

}  // namespace scene::main
