#pragma once

#include "engine/Node.h"

namespace scene::game {

// The damage rate of arena and guild fights; its text comes with the battle HUD.
class UIGlobalDamageRate : public engine::Node {
public:
    static UIGlobalDamageRate* create();
};

}  // namespace scene::game
